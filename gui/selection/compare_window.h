#pragma once
// Options > "Compare Sizes...": all six sizes of the selection window's series side by side for
// the inputs as they stand (the suggestion's checks run first; their messages stand in the
// window when they refuse the inputs), and, when no size is suitable, the changes that would
// fit. An alternative can be taken into the selection window, which then suggests again as if
// "Suggest Filter" were pressed. The tables copy to the clipboard as tab-separated text and
// export as CSV. The window follows every change of the selection window's inputs.

#include "core/engine/size_comparison.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;
class TSelectionForm;

class TCompareWindow : public QWidget {
  Q_OBJECT
 public:
  // A window of its own, owned by `form` and destroyed with it.
  explicit TCompareWindow(TSelectionForm& form);

  // The comparison on display.
  [[nodiscard]] const SizeComparison& Comparison() const { return comparison; }
  // Compares again when the selection window's application has changed since the last time.
  void Refresh();
  // "Take Alternative": the selected alternative into the selection window.
  void TakeBtnClick();
  // "Copy": the tables as tab-separated text.
  void CopyBtnClick();
  // "Export CSV...": the tables as a CSV file, written whole or not at all.
  void ExportBtnClick();
  // The tables as the clipboard and the CSV file get them: the sizes, then, after an empty line,
  // the alternatives when there are any.
  [[nodiscard]] QString TablesAsTabSeparated() const;
  [[nodiscard]] QByteArray TablesAsCsv() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Fill();
  void UpdateButtons();

  TSelectionForm& form;
  std::optional<FilterApplication> shown;  // the application compared last
  SizeComparison comparison;
  QLabel* const Verdict;
  QTableWidget* const SizesGrid;
  QLabel* const AlternativesLabel;
  QTableWidget* const AlternativesGrid;
  QPushButton* const TakeBtn;
  QPushButton* const CopyBtn;
  QPushButton* const ExportBtn;
  QPushButton* const CloseBtn;
};
