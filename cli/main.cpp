#include "size_command.h"

#include <QString>
#include <QStringList>

#include <iostream>

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return RunSizeCommand(arguments, std::cin, std::cout, std::cerr);
}
