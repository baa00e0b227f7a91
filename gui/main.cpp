/*
 * Runs the Qt event loop while program lives; program is destroyed before app.
 */
#include "shell/application.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TProgram program;
  return QApplication::exec();
}
