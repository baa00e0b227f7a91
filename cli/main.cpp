#include "file_writer.h"
#include "size_command.h"

#include <QString>
#include <QStringList>

#include <iostream>

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  QStringList arguments;
  // An argument that is not valid UTF-8 keeps its stray bytes apart (FileNameFromBytes), so that a
  // file name of such bytes is refused rather than written under another name.
  for (int i = 1; i < argc; ++i) arguments << FileNameFromBytes(argv[i]);
  return RunSizeCommand(arguments, std::cin, std::cout, std::cerr);
}
