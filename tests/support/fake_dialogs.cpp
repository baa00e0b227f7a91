/*
 * Replaces the program's dialogs during a test, so that nobody has to answer them. The object
 * registers itself through SetDialogs for its lifetime. Messages are just recorded, while dialogs
 * and questions take the front entry of a queue the test filled beforehand. An empty queue counts
 * as an unanswered dialog and yields the cancelling reply instead of waiting.
 */
#include "tests/support/fake_dialogs.h"

#include <QAbstractButton>
#include <QDialog>

#include <gtest/gtest.h>

FakeDialogs::FakeDialogs() {
  SetDialogs(this);
}
FakeDialogs::~FakeDialogs() {
  SetDialogs(nullptr);
  // A dialog the test scripted never opened: the test did not drive what it meant to.
  if (!answers.empty())
    ADD_FAILURE() << answers.size() << " queued dialog answer(s) left unused: the dialog(s) never opened";
  if (!fileNames.empty() || !unsavedAnswers.empty())
    ADD_FAILURE() << fileNames.size() + unsavedAnswers.size()
                  << " queued file name(s) or question answer(s) left unused";
}

// Empties the queue, so the destructor no longer fails the test for these answers; the caller
// judges the count itself.
int FakeDialogs::TakeUnusedAnswers() {
  const int left = static_cast<int>(answers.size());
  answers.clear();
  return left;
}

void FakeDialogs::ShowMessage(QWidget*, const Message& message) {
  messages.push_back(message);
  if (onMessage) onMessage(message);
}

void FakeDialogs::ShowPlain(QWidget*, const QString& text) {
  plainMessages.push_back(text);
}

int FakeDialogs::Exec(QDialog* dialog) {
  dialogTitles.push_back(dialog->windowTitle());
  dialog->setResult(ResultCancel);
  // Shown without an event loop of its own: the answer function runs straight away and works on
  // visible controls.
  dialog->show();
  int result = ResultCancel;
  if (answers.empty()) {
    ++unansweredDialogs;
    dialog->reject();
  } else {
    // Taken off the queue before it runs, because the answer may open another dialog, which then
    // gets the next entry.
    Answer answer = std::move(answers.front());
    answers.pop_front();
    result = answer(dialog);
  }
  dialog->hide();
  return result;
}

QString FakeDialogs::AskOpenFileName(QWidget*, const QString& caption, const QString&, const QString&) {
  fileDialogCaptions << caption;
  if (fileNames.empty()) {
    ++unansweredDialogs;
    return {};
  }
  QString name = fileNames.front();
  fileNames.pop_front();
  return name;
}

QString FakeDialogs::AskSaveFileName(QWidget* parent, const QString& caption, const QString& start,
                                     const QString& filter) {
  // Open and save requests share one queue of names, so queue them in the order the program asks.
  return AskOpenFileName(parent, caption, start, filter);
}

bool FakeDialogs::AskReplace(QWidget*, const QString& text) {
  replaceQuestions << text;
  if (replaceAnswers.empty()) {
    ++unansweredDialogs;
    return false;
  }
  const bool answer = replaceAnswers.front();
  replaceAnswers.pop_front();
  return answer;
}

UnsavedAnswer FakeDialogs::AskUnsaved(QWidget*, const QString& text) {
  unsavedQuestions << text;
  if (unsavedAnswers.empty()) {
    ++unansweredDialogs;
    return UnsavedAnswer::Cancel;
  }
  const UnsavedAnswer answer = unsavedAnswers.front();
  unsavedAnswers.pop_front();
  return answer;
}

void FakeDialogs::Beep() {
  ++beeps;
}

QStringList FakeDialogs::Texts() const {
  QStringList texts;
  for (const Message& m : messages) texts << m.Text;
  return texts;
}

// Forgets part of the record but keeps the queued answers, so a script can continue after it.
void FakeDialogs::Clear() {
  messages.clear();
  plainMessages.clear();
  dialogTitles.clear();
  beeps = 0;
  unansweredDialogs = 0;
}

FakeDialogs::Answer AnswerWith(int result) {
  return [result](QDialog* dialog) {
    dialog->done(result);
    return result;
  };
}

FakeDialogs::Answer ClickButton(const QString& objectName) {
  return [objectName](QDialog* dialog) {
    auto* button = dialog->findChild<QAbstractButton*>(objectName);
    if (!button) return static_cast<int>(ResultCancel);
    // Replaces the cancel result preset by Exec, so a dialog that closes without setting a result
    // returns -1 and not a cancel.
    dialog->setResult(-1);
    button->click();
    // A dialog that closed itself reports its result; one that stayed open is still visible.
    return dialog->isVisible() ? static_cast<int>(ResultCancel) : dialog->result();
  };
}
