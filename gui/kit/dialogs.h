#pragma once
// Every message box and every modal dialog of the program goes through this one seam, so that
// tests can read the exact sequence of messages and answer dialogs without a modal loop.

#include "core/engine/message.h"

#include <QString>

class QDialog;
class QWidget;

// Results of a modal dialog, as the selection windows read them.
enum DialogResult {
  ResultCancel = 0,  // QDialog::Rejected: Cancel, Esc, title-bar close
  ResultOk = 1,      // QDialog::Accepted
  ResultAll = 2,     // the pressure-limit dialogs' "Standard"
};

// The answer to the question before unsaved changes would be lost.
enum class UnsavedAnswer { Save, Discard, Cancel };

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  // A box with one OK button: warning, information or error by kind.
  virtual void ShowMessage(QWidget* parent, const Message& message) = 0;
  // A plain box with no icon and one OK button.
  virtual void ShowPlain(QWidget* parent, const QString& text) = 0;
  // Shows the dialog modally and returns its result code (DialogResult).
  virtual int Exec(QDialog* dialog) = 0;
  // The standard beep of a refused key.
  virtual void Beep() = 0;
  // The file dialogs: the chosen file's path, or an empty text when cancelled. `start` is the
  // folder or file the dialog starts at; `filter` a name filter ("Text (*.txt)").
  virtual QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& start,
                                  const QString& filter) = 0;
  virtual QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& start,
                                  const QString& filter) = 0;
  // A question with the buttons Save, Discard and Cancel (Esc and the title bar's close: Cancel).
  virtual UnsavedAnswer AskUnsaved(QWidget* parent, const QString& text) = 0;
  // A question with the buttons Yes and No, No the default (Esc and the title bar's close: No):
  // whether an existing file may be replaced. True for Yes.
  virtual bool AskReplace(QWidget* parent, const QString& text) = 0;
};

// The seam in force; the real message boxes and QDialog::exec unless a test has installed its own.
UserDialogs& Dialogs();
// Installs a replacement (nullptr restores the real one). The caller keeps ownership.
void SetDialogs(UserDialogs* dialogs);

// Shorthands.
void ShowWarning(QWidget* parent, const QString& text);
void ShowInformation(QWidget* parent, const QString& text);
void ShowError(QWidget* parent, const QString& text);
