/*
 * Sends message boxes, file dialogs and modal dialogs through one replaceable object. Dialogs()
 * returns the installed replacement, or realDialogs while current is null. The ShowWarning,
 * ShowInformation and ShowError helpers ask for it at each call, so a replacement takes effect at
 * once.
 */
#include "gui/kit/dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {

class RealDialogs : public UserDialogs {
  // The box titles are the seam's own texts, one translation for every window.
  Q_DECLARE_TR_FUNCTIONS(UserDialogs)

 public:
  void ShowMessage(QWidget* parent, const Message& message) override {
    // There is no default case: a kind added to MessageKind shows nothing until it gets a case
    // here.
    switch (message.Kind) {
      case MessageKind::Warning:
        QMessageBox::warning(parent, tr("Warning"), message.Text);
        break;
      case MessageKind::Information:
        QMessageBox::information(parent, tr("Information"), message.Text);
        break;
      case MessageKind::Error:
        QMessageBox::critical(parent, tr("Error"), message.Text);
        break;
    }
  }

  void ShowPlain(QWidget* parent, const QString& text) override {
    // Built by hand, because the warning, information and critical functions of QMessageBox each
    // bring their own icon.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    parent);
    box.exec();
  }

  // The number the dialog passes to done() comes back unchanged, so ResultAll (2) arrives as well
  // as 0 and 1.
  int Exec(QDialog* dialog) override { return dialog->exec(); }

  void Beep() override { QApplication::beep(); }

  QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& start,
                          const QString& filter) override {
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
  }

  QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& start,
                          const QString& filter) override {
    return QFileDialog::getSaveFileName(parent, caption, start, filter);
  }

  bool AskReplace(QWidget* parent, const QString& text) override {
    return QMessageBox::question(parent, QApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
  }

  UnsavedAnswer AskUnsaved(QWidget* parent, const QString& text) override {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
      case QMessageBox::Save:
        return UnsavedAnswer::Save;
      case QMessageBox::Discard:
        return UnsavedAnswer::Discard;
      // Reached by the Cancel button, and by Esc or the title bar, which the escape button above
      // turns into Cancel. Closing the box therefore never counts as Discard.
      default:
        return UnsavedAnswer::Cancel;
    }
  }
};

// Holds no data, so it can be constructed before QApplication exists; titles are translated at
// each call.
RealDialogs realDialogs;
// Not owned: a replacement must be uninstalled before it is destroyed, or Dialogs() would return a
// dangling reference.
UserDialogs* current = nullptr;

}  // namespace

UserDialogs& Dialogs() {
  return current ? *current : realDialogs;
}

void SetDialogs(UserDialogs* dialogs) {
  current = dialogs;
}

void ShowWarning(QWidget* parent, const QString& text) {
  Dialogs().ShowMessage(parent, Message{MessageKind::Warning, text});
}

void ShowInformation(QWidget* parent, const QString& text) {
  Dialogs().ShowMessage(parent, Message{MessageKind::Information, text});
}

void ShowError(QWidget* parent, const QString& text) {
  Dialogs().ShowMessage(parent, Message{MessageKind::Error, text});
}
