// setup: copies Tarnwick from its own folder into a chosen folder and adds a menu entry for it.
#include "installer/desktop_entry.h"
#include "installer/install_steps.h"
#include "installer/setup_dialogs.h"
#include "installer/setup_form.h"
#include "installer/setup_language.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const SetupTranslation translation;
  const SetupPlaces places = CurrentSetupPlaces();
  RealSetupDialogs dialogs;
  DesktopEntryShortcuts shortcuts(UserApplicationsFolder());
  TSetupForm form(dialogs, shortcuts, places.InstallerFolder, places.TargetFolder);
  form.show();
  return QApplication::exec();
}
