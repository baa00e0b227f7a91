#include "core/file_writer.h"
#include "core/program_language.h"

#include "cli/language_option.h"
#include "cli/size_command.h"

#include <QString>
#include <QStringList>

#include <malloc.h>

#include <csignal>
#include <cstddef>
#include <iostream>
#include <optional>

namespace {

// Under a limit of the address space (ulimit -v) the batch's threads and buffers can take all
// that is left. The main thread's stack grows on demand, and a growth the limit refuses ends the
// process with SIGSEGV: that happens when the main thread first goes deeper than before at just
// that moment, as it does when it unwinds the std::bad_alloc it reports as "out of memory". So the
// stack it will need is made part of the process before anything else is allocated.
[[gnu::noinline]] void GrowMainStack() {
  constexpr std::size_t bytes = 512 * 1024;
  constexpr std::size_t page = 4096;
  [[maybe_unused]] volatile char stack[bytes];
  for (std::size_t end = bytes; end >= page; end -= page) stack[end - page] = 0;  // top down
}

// The allocator's own bound on the memory the batch's threads hold. By default every thread gets
// an arena of its own (up to eight per core), and a block freed in an arena stays there for that
// thread; from a freed block of more than 128 KiB on, even blocks of 32 MiB come from the arenas.
// So 64 threads on rows near 1 MiB held 500 MB and more of freed rows. With at most eight arenas
// and every block of 1 MiB or more straight from the system and back to it when freed, the
// memory follows the work under way (parallel_batch.h), whatever --jobs says.
void BoundAllocatorRetention() {
  mallopt(M_ARENA_MAX, 8);
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

}  // namespace

int main(int argc, char** argv) {
  GrowMainStack();
  BoundAllocatorRetention();
  // A reader that goes away (`tarnwick-size ... | head`) makes a write fail with EPIPE, which the
  // command reports with status 3, removing the files it prepared; the signal would end it at
  // once and leave them behind.
  std::signal(SIGPIPE, SIG_IGN);
  std::ios::sync_with_stdio(false);
  QStringList arguments;
  // An argument that is not valid UTF-8 keeps its stray bytes apart (FileNameFromBytes), so that a
  // file name of such bytes is refused rather than written under another name.
  for (int i = 1; i < argc; ++i) arguments << FileNameFromBytes(argv[i]);
  std::optional<ProgramLanguage> chosen;
  if (const std::optional<QString> refusal = TakeLanguageOption(arguments, chosen)) {
    std::cerr << "tarnwick-size: " << refusal->toStdString() << '\n';
    return ExitRejected;
  }
  // English is the source: no application and no translation for it.
  const ProgramLanguage language = chosen.value_or(LanguageOfLocale());
  std::optional<ProgramTranslation> translation;
  if (language != ProgramLanguage::English) {
    StartTranslatedApplication();
    translation.emplace(language);
  }
  return RunSizeCommand(arguments, std::cin, std::cout, std::cerr);
}
