#pragma once
// The installer's dialog seam for window tests: records every message box in order, lets a test
// look at the window while a box is up, and answers the folder picker from a script. An answer
// left unused fails the test.

#include "installer/setup_dialogs.h"

#include <QString>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

struct ShownMessage {
  MessageIcon Icon;
  QString Title;
  QString Text;
};

class FakeSetupDialogs : public SetupDialogs {
 public:
  ~FakeSetupDialogs() override {
    EXPECT_TRUE(FolderAnswers.empty()) << FolderAnswers.size() << " folder picker answers left unused";
  }

  void ShowMessage(QWidget*, MessageIcon icon, const QString& title, const QString& text) override {
    Messages.push_back({icon, title, text});
    if (WhileShown) WhileShown(Messages.back());
  }

  std::optional<QString> ChooseFolder(QWidget*, const QString& folder) override {
    PickerFolders.push_back(folder);
    if (FolderAnswers.empty()) {
      ADD_FAILURE() << "folder picker opened with no scripted answer";
      return std::nullopt;
    }
    const std::optional<QString> answer = FolderAnswers.front();
    FolderAnswers.pop_front();
    return answer;
  }

  std::vector<ShownMessage> Messages;
  // Runs while each box is up, before it is closed.
  std::function<void(const ShownMessage&)> WhileShown;
  // The picker's answers in order: a folder for OK, nullopt for Cancel.
  std::deque<std::optional<QString>> FolderAnswers;
  // The folders the picker was opened on.
  std::vector<QString> PickerFolders;
};
