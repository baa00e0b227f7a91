#include "installer/setup_dialogs.h"

#include "installer/folder_picker.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The window shows the busy cursor while it installs; a box shown meanwhile gets the arrow.
class ArrowCursorWhileShown {
 public:
  ArrowCursorWhileShown() : active_(QApplication::overrideCursor() != nullptr) {
    if (active_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ArrowCursorWhileShown(const ArrowCursorWhileShown&) = delete;
  ArrowCursorWhileShown& operator=(const ArrowCursorWhileShown&) = delete;
  ~ArrowCursorWhileShown() {
    if (active_) QApplication::restoreOverrideCursor();
  }

 private:
  const bool active_;
};

}  // namespace

void RealSetupDialogs::ShowMessage(QWidget* parent, MessageIcon icon, const QString& title,
                                   const QString& text) {
  const ArrowCursorWhileShown arrow;
  QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information, title, text,
                  QMessageBox::Ok, parent);
  box.exec();
}

std::optional<QString> RealSetupDialogs::ChooseFolder(QWidget* parent, const QString& folder) {
  const ArrowCursorWhileShown arrow;
  TFolderPicker picker(parent, folder);
  if (picker.exec() != QDialog::Accepted) return std::nullopt;
  return picker.ChosenFolder();
}
