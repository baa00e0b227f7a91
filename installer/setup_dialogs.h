#pragma once
// The installer's message boxes and its folder picker go through this seam, so that window tests
// read the messages in their order and answer the picker without a modal loop.

#include <QString>

#include <optional>

class QWidget;

enum class MessageIcon { Information, Error };

class SetupDialogs {
 public:
  virtual ~SetupDialogs() = default;
  // A modal box with the icon, the title, the text and one OK button.
  virtual void ShowMessage(QWidget* parent, MessageIcon icon, const QString& title, const QString& text) = 0;
  // The modal folder picker opened on `folder`: the chosen folder, nothing on cancel.
  virtual std::optional<QString> ChooseFolder(QWidget* parent, const QString& folder) = 0;
};

// The real boxes and the real picker (folder_picker.h).
class RealSetupDialogs : public SetupDialogs {
 public:
  void ShowMessage(QWidget* parent, MessageIcon icon, const QString& title, const QString& text) override;
  std::optional<QString> ChooseFolder(QWidget* parent, const QString& folder) override;
};
