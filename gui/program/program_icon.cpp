/*
 * Builds one icon from seven square pictures, each named by its side.
 */
#include "gui/program/program_icon.h"

QIcon ProgramIcon() {
  QIcon icon;
  for (int side : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/%1x%1/apps/brennmoor.png").arg(side), QSize(side, side));
  }
  return icon;
}
