#pragma once
// A recording replacement of the dialog seam for window tests. Messages and beeps are recorded;
// each modal dialog is shown without a modal loop and handed to the next scripted answer, which
// may click, type and check inside it and returns the dialog's result.

#include "gui/kit/dialogs.h"

#include <QStringList>
#include <QVector>

#include <deque>
#include <functional>

class FakeDialogs : public UserDialogs {
 public:
  using Answer = std::function<int(QDialog*)>;

  FakeDialogs();            // installs itself
  ~FakeDialogs() override;  // restores the real seam; a queued answer left unused fails the test

  void ShowMessage(QWidget* parent, const Message& message) override;
  void ShowPlain(QWidget* parent, const QString& text) override;
  int Exec(QDialog* dialog) override;
  void Beep() override;
  // The file dialogs take the next queued name (none queued: cancelled, counted in
  // UnansweredDialogs); the Save/Discard/Cancel question the next queued answer (none: Cancel).
  QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& start,
                          const QString& filter) override;
  QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& start,
                          const QString& filter) override;
  UnsavedAnswer AskUnsaved(QWidget* parent, const QString& text) override;
  // The replace question takes the next queued answer (none: No).
  bool AskReplace(QWidget* parent, const QString& text) override;

  // Queues the answer of the next modal dialog. Without a queued answer a dialog is answered
  // with ResultCancel (and counted in UnansweredDialogs).
  void QueueAnswer(Answer answer) { answers.push_back(std::move(answer)); }
  // Drops the answers no dialog has taken and says how many there were, for a test whose point
  // is that a dialog does not open.
  [[nodiscard]] int TakeUnusedAnswers();

  // Texts of all messages in order (any kind).
  [[nodiscard]] QStringList Texts() const;
  void Clear();

  // Called as each message is shown, while the message box would be open.
  std::function<void(const Message&)> onMessage;
  QVector<Message> messages;
  QStringList plainMessages;
  QStringList dialogTitles;  // window titles of the dialogs shown, in order
  std::deque<Answer> answers;
  std::deque<QString> fileNames;  // answers of the file dialogs, in order
  std::deque<UnsavedAnswer> unsavedAnswers;
  QStringList fileDialogCaptions;  // captions of the file dialogs shown, in order
  QStringList unsavedQuestions;    // texts of the Save/Discard/Cancel questions, in order
  std::deque<bool> replaceAnswers;
  QStringList replaceQuestions;  // texts of the replace questions, in order
  int beeps = 0;
  int unansweredDialogs = 0;
};

// Answers: close with a fixed result, or click a button (found by its object name) and return
// the result the dialog then has (ResultCancel when it stays open).
FakeDialogs::Answer AnswerWith(int result);
FakeDialogs::Answer ClickButton(const QString& objectName);
