#include "core/kept_text.h"

#include <forward_list>
#include <mutex>
#include <string>

// The characters live in a store that is never destroyed: the tables that hold the texts are
// destroyed at exit, and the store keeps the characters reachable to the end (so that a leak
// checker sees them in use, not lost).
QString Kept(const QString& text) {
  static std::mutex mutex;  // the tables are made on first use, possibly by two threads at once
  static auto* const store = new std::forward_list<std::u16string>;
  const std::lock_guard lock(mutex);
  const std::u16string& characters = store->emplace_front(text.toStdU16String());
  return QString::fromRawData(reinterpret_cast<const QChar*>(characters.c_str()), text.size());
}
