/*
 * Lends out the cells of a row as strings, without allocating for ASCII once the buffer is large
 * enough. Begin opens a row, Cell lays its fields end to end in the current buffer, and End closes
 * it. Texts that must outlive the row go through Keep before End, since a checked End overwrites
 * the characters the views show.
 */
#include "cli/row_text.h"

#include <algorithm>
#include <cassert>
#include <functional>

#if defined(__SANITIZE_ADDRESS__)
#define ROW_TEXT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROW_TEXT_ASAN 1
#endif
#endif

#ifdef ROW_TEXT_ASAN
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace {

#ifdef ROW_TEXT_ASAN
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif

}  // namespace

const bool RowText::Poisons = AddressSanitizer;

RowText::RowText(Checks checks) : checked_(checks == Checks::On || AddressSanitizer) {}

RowText::~RowText() {
  // The allocator may reuse the storage for anything.
  for (const Buffer& buffer : buffers_)
    ASAN_UNPOISON_MEMORY_REGION(buffer.Chars.get(), buffer.Size * sizeof(QChar));
}

// Room is counted as one QChar per byte, which ASCII fills exactly. Growth at least doubles: a
// first row of 300 bytes gets 512, a later one of 600 in that buffer gets 1024.
void RowText::Begin(std::size_t bytes) {
  if (open_) End();
  if (checked_) current_ = 1 - current_;
  Buffer& buffer = buffers_[current_];
  if (buffer.Size < bytes) {
    // A larger buffer; the smaller one's texts are gone with the row that used it.
    const std::size_t size = std::max<std::size_t>(bytes, 2 * (buffer.Size == 0 ? 256 : buffer.Size));
    ASAN_UNPOISON_MEMORY_REGION(buffer.Chars.get(), buffer.Size * sizeof(QChar));
    buffer.Chars = std::make_unique_for_overwrite<QChar[]>(size);
    buffer.Size = size;
  }
  ASAN_UNPOISON_MEMORY_REGION(buffer.Chars.get(), bytes * sizeof(QChar));
  used_ = 0;
  keptUsed_ = 0;
  open_ = true;
}

QString RowText::Cell(std::string_view field, bool decimalComma) {
  assert(open_ && used_ + field.size() <= buffers_[current_].Size);
  QChar* out = buffers_[current_].Chars.get() + used_;
  unsigned char high = 0;  // a byte with its top bit set: not ASCII
  for (std::size_t k = 0; k < field.size(); ++k) {
    high |= static_cast<unsigned char>(field[k]);
    out[k] = QChar(static_cast<char16_t>(static_cast<unsigned char>(field[k])));
  }
  // A cell that is not ASCII uses up its share as well, though its text is decoded into storage of
  // its own.
  used_ += field.size();
  const auto size = static_cast<qsizetype>(field.size());
  if (high & 0x80) {
    QString text = QString::fromUtf8(field.data(), size);
    if (decimalComma) text.replace(u',', u'.');
    return text;
  }
  if (decimalComma) std::replace(out, out + size, QChar(u','), QChar(u'.'));
  return QString::fromRawData(out, size);
}

void RowText::End() {
  if (!open_) return;
  open_ = false;
  if (!checked_) return;
  Buffer& buffer = buffers_[current_];
  // The marker has to be written before the poisoning, after which this write would itself be
  // reported.
  std::fill_n(buffer.Chars.get(), used_, QChar(Marker));
  ASAN_POISON_MEMORY_REGION(buffer.Chars.get(), buffer.Size * sizeof(QChar));
}

bool RowText::Holds(QStringView text) const {
  // std::less orders pointers into unrelated arrays, which a plain < does not promise.
  const std::less<const QChar*> before;
  for (const Buffer& buffer : buffers_) {
    const QChar* begin = buffer.Chars.get();
    if (begin && !before(text.data(), begin) && before(text.data(), begin + buffer.Size)) return true;
  }
  return false;
}

void RowText::Keep(QString& text) {
  if (!Holds(text)) return;
  // Storage longer than this is given back rather than kept for the next rows.
  constexpr qsizetype Reused = 256;
  if (keptUsed_ == kept_.size()) kept_.emplace_back();
  QString& copy = kept_[keptUsed_++];
  // A slot is rewritten in place only when no other string shares it; otherwise the assignment
  // below gives the slot new characters and the earlier holder keeps the old ones.
  if (copy.isDetached() && copy.capacity() <= Reused && text.size() <= Reused) {
    copy.resize(text.size());
    std::copy_n(text.constData(), text.size(), copy.data());
  } else {
    copy = QString(text.constData(), text.size());
  }
  text = copy;
}

void RowText::Release() {
  if (open_) End();
  for (Buffer& buffer : buffers_) {
    ASAN_UNPOISON_MEMORY_REGION(buffer.Chars.get(), buffer.Size * sizeof(QChar));
    buffer = Buffer();
  }
  // Assigning a new vector frees its capacity too; a copy still held elsewhere lives on through
  // its own reference.
  kept_ = std::vector<QString>();
  keptUsed_ = 0;
}

void RowText::Keep(std::optional<QString>& text) {
  if (text) Keep(*text);
}
