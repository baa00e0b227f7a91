#pragma once
// The folder picker of "Change Installation Path...": Qt's own directory dialog (not the
// desktop's, so that the name of a folder that does not exist yet can be typed), which asks
// before it creates such a folder and then creates it with its parents.

#include <QFileDialog>

class TFolderPicker : public QFileDialog {
  // For tr() under its own context rather than QFileDialog's.
  Q_OBJECT

 public:
  // Opens on `folder`, or on its nearest existing parent with the rest typed into the name field.
  TFolderPicker(QWidget* parent, const QString& folder);

  // The folder chosen with OK.
  [[nodiscard]] QString ChosenFolder() const;

  void accept() override;

 protected:
  // Asks whether to create the missing `folder`; true creates it.
  virtual bool ConfirmCreate(const QString& folder);
  // Tells that `folder` could not be created; the picker stays open.
  virtual void ReportCreateFailure(const QString& folder);
  // Tells that `folder` cannot be used: its name is not UTF-8, or lost its bytes on the way (Qt's
  // dialog shows such bytes as U+FFFD); the picker stays open.
  virtual void ReportUnusableName(const QString& folder);
};
