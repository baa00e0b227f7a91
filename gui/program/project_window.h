#pragma once
// The project window: the positions of one quote as a table (name, series, flow, media, part
// number, element number, drops, status), the customer's details and the revision list. Positions
// come from the selection windows (the application one of them shows) and go back to them to be
// changed; the project is sized again, saved as a project file (each save a revision) and exported
// as the results' CSV or as one PDF of the summary and each orderable position's order form. The
// project, its file and its sizing are core's (engine/project*.h); the window shows them.

#include "engine/project.h"
#include "engine/project_sizing.h"
#include "orderform/report.h"
#include "units.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

#include <vector>

class QAction;
class QPrinter;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TReportPrinter;
class TSelectionForm;

class TProjectWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `highPressure` and `returnLine` give the selection windows positions are taken from and
  // opened in (the program makes each the first time it is asked).
  TProjectWindow(UnitSystem units, std::function<TSelectionForm*()> highPressure,
                 std::function<TSelectionForm*()> returnLine, QWidget* parent = nullptr);

  [[nodiscard]] const Project& CurrentProject() const { return project_; }
  [[nodiscard]] const QString& FilePath() const { return path_; }
  [[nodiscard]] const QVector<PositionSizing>& Sizings() const { return sizings_; }
  // Whether the project differs from what its file holds (or, untitled, has anything in it).
  [[nodiscard]] bool IsModified() const;

  // Opens a project file (or a file of one application, as a project of one position); a refused
  // file is named in an error box and nothing changes. True when opened.
  bool OpenProjectFile(const QString& path);
  // "Save" (as "Save As..." without a file) and "Save As...": a revision is added; true when written.
  bool SaveProject();
  bool SaveProjectAs();
  bool SaveProjectTo(const QString& path);
  // Before the project would be lost: with unsaved changes, asks Save, Discard or Cancel. False
  // when the user cancels or the file could not be saved.
  [[nodiscard]] bool MayDiscardProject();
  // "New": an empty, untitled project once the old one may go.
  bool NewProject();

  // The position actions, on the selected row where they take one.
  bool AddFromWindow(Series series);
  bool DuplicateSelected();
  bool RemoveSelected();
  bool MoveSelected(int step);
  bool OpenSelectedInWindow();
  bool TakeBackFromWindow();
  void SizeAllAgain();
  // The six sizes of the selected position side by side and, when none suits, what would fit
  // (engine/size_comparison.h), in a dialog.
  bool CompareSelected();
  // Exports to a file chosen with the save dialog, or to `path` when given.
  bool ExportCsv(const QString& path = QString());
  bool ExportPdf(const QString& path = QString());
  // "Print Order Forms...": the same pages as the PDF, through the print dialog; PrintTo prints on
  // a printer set up already (a queue, or a file). A job on a queue is watched for a few seconds,
  // with Print disabled meanwhile; PrintTo is false then.
  void PrintProject();
  bool PrintTo(QPrinter& printer);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  // The summary pages and the order form of each orderable position, every position sized again.
  [[nodiscard]] std::vector<OrderReport> Pages();
  void Refresh();
  void RefreshRevisions();
  void UpdateTitle();
  void ReadCustomer();
  void PositionEdited(int row, int column);
  [[nodiscard]] int SelectedRow() const;
  void Select(int row);
  [[nodiscard]] TSelectionForm* WindowOf(Series series) const;
  [[nodiscard]] QString AskSaveName(const QString& caption, const QString& filter, const QString& suffix);

  const UnitSystem units_;
  const std::function<TSelectionForm*()> highPressure_;
  const std::function<TSelectionForm*()> returnLine_;

  QLineEdit* companyEdit_;
  QLineEdit* applicationEdit_;
  QLineEdit* referenceEdit_;
  QTableWidget* positions_;
  QTableWidget* revisions_;
  TReportPrinter* printing_ = nullptr;  // made with the menus

  Project project_;
  Project saved_;  // what the file holds (an empty project when untitled)
  QVector<PositionSizing> sizings_;
  QString path_;
  // The name of the position each series window shows, for Take Back; empty for none.
  QString openedIn_[2];
  bool refreshing_ = false;
};
