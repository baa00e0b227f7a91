// Test helper: starts writers of the order details file on request and tells how they ended.
//
//   order_info_writer <file beside the program> <user's file> [<folder taken as read-only>]
//
// For each "w" read on standard input it forks a writer, a process that writes the order details
// again and again, alternating between two sets of texts, until it is killed; it prints the
// writer's process id on a line as the writer starts. For each "e" it waits for the last writer to
// end and prints "killed" or "failed" (a write failed) on a line. It ends at the end of its input.
// Forking the started helper costs a fraction of a millisecond where starting a program costs
// many, so that hundreds of writers can be killed within a few seconds.
//
//   order_info_writer --running
//
// writes the first set of texts once to the order details file of the running program (the file
// beside this helper, or the user's file) and exits 0, or 1 when the write fails.
//
// The optional folder is reported as not writable by the writability check (the tests run as
// root, for whom permission bits grant everything).

#include "tests/core/orderform/order_info_writer.h"

#include <QFileInfo>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

[[noreturn]] void WriteForever(const OrderInfoPlaces& places, const ReplaceCheck& canReplace) {
  for (unsigned n = 0;; ++n) {
    TIniFile file = OrderInfoFile(places, canReplace);
    if (!WriteOrderInfo(file, n % 2 == 0 ? WriterFirst : WriterSecond)) ::_exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--running") == 0) {
    TIniFile file = OrderInfoFile(RunningOrderInfoPlaces());
    return WriteOrderInfo(file, WriterFirst) ? 0 : 1;
  }
  if (argc < 3) return 2;
  const OrderInfoPlaces places{QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])};
  const QString readOnlyFolder =
      argc > 3 ? QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath() : QString();
  const ReplaceCheck canReplace = [&](const QString& path) {
    return QFileInfo(path).absolutePath() != readOnlyFolder && CanReplaceFile(path);
  };

  pid_t writer = -1;
  for (int command = std::getchar(); command != EOF; command = std::getchar()) {
    if (command == 'w') {
      std::fflush(stdout);
      writer = ::fork();
      if (writer == 0) WriteForever(places, canReplace);
      std::printf("%d\n", static_cast<int>(writer));
    } else if (command == 'e') {
      int status = 0;
      const bool ended = writer > 0 && ::waitpid(writer, &status, 0) == writer;
      std::printf("%s\n", ended && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? "killed" : "failed");
      writer = -1;
    }
    std::fflush(stdout);
  }
  return 0;
}
