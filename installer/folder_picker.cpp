#include "installer/folder_picker.h"

#include "installer/native_names.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString NearestExistingFolder(const QString& folder) {
  QString existing = QDir::cleanPath(folder);
  while (!QFileInfo(existing).isDir()) {
    const QString parent = QFileInfo(existing).path();
    if (parent == existing) return QDir::rootPath();
    existing = parent;
  }
  return existing;
}

}  // namespace

TFolderPicker::TFolderPicker(QWidget* parent, const QString& folder) : QFileDialog(parent) {
  setWindowTitle(tr("Change Installation Path"));
  setOption(QFileDialog::DontUseNativeDialog);
  setOption(QFileDialog::ShowDirsOnly);
  setFileMode(QFileDialog::Directory);
  setAcceptMode(QFileDialog::AcceptOpen);
  setLabelText(QFileDialog::Accept, tr("OK"));
  // Qt's dialog enables OK only for a folder that exists; here OK also takes a new name, which
  // accept() then offers to create. This runs after the dialog's own update of the button.
  auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  if (name && buttons) {
    connect(name, &QLineEdit::textChanged, this, [this, buttons](const QString& text) {
      QPushButton* ok = buttons->button(QDialogButtonBox::Open);
      if (ok && !text.isEmpty() && !QFileInfo::exists(ChosenFolder())) ok->setEnabled(true);
    });
  }

  const QString existing = NearestExistingFolder(folder);
  setDirectory(existing);
  const QString rest = QDir(existing).relativeFilePath(QDir::cleanPath(folder));
  if (!rest.isEmpty() && rest != u'.') selectFile(rest);
}

QString TFolderPicker::ChosenFolder() const {
  // A typed name is taken as it stands: Qt's own reading of the name field takes quotes as a
  // list of names ("a" "b") and would install into another folder than the one typed.
  const auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  const QString typed = name ? name->text() : QString();
  if (!typed.isEmpty()) {
    return QDir::cleanPath(QDir::isAbsolutePath(typed) ? typed : directory().absoluteFilePath(typed));
  }
  const QStringList files = selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

void TFolderPicker::accept() {
  const QString folder = ChosenFolder();
  // A folder whose name is not UTF-8 cannot hold the menu entry's program, and a name that Qt's
  // dialog shows with U+FFFD for such bytes leads to no folder at all: creating it would make a new
  // folder of another name.
  if (!folder.isEmpty() &&
      (!IsTextName(folder) || (folder.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(folder)))) {
    ReportUnusableName(folder);
    return;
  }
  if (!folder.isEmpty() && !QFileInfo::exists(folder)) {
    if (!ConfirmCreate(folder)) return;
    if (!QDir().mkpath(folder)) {
      ReportCreateFailure(folder);
      return;
    }
  }
  // Not QFileDialog::accept(): it reads the name field again, quotes and all.
  if (!folder.isEmpty()) QDialog::accept();
}

bool TFolderPicker::ConfirmCreate(const QString& folder) {
  return QMessageBox::question(this, windowTitle(),
                               tr("The folder %1 does not exist.\nDo you want to create it?").arg(folder),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void TFolderPicker::ReportCreateFailure(const QString& folder) {
  QMessageBox::warning(this, windowTitle(), tr("The folder %1 could not be created.").arg(folder));
}

void TFolderPicker::ReportUnusableName(const QString& folder) {
  QMessageBox::warning(this, windowTitle(),
                       tr("The folder %1 cannot be used: its name is not valid UTF-8. Choose another folder.")
                           .arg(ShownName(folder)));
}
