#pragma once
// The project window: the positions of one quote as a table (name, series, flow, media, part
// number, element number, drops, status, then the user's own columns), the customer's details and
// the revision list. Positions come from the selection windows (the application one of them shows) or
// from an enquiry list (a CSV file or a workbook), and go back to the selection windows to be
// changed: a position opened in its series window takes every change made there. The project is
// sized again, saved as a project file (each save a revision) and exported as the results' CSV or
// workbook or as one PDF of the summary and each orderable position's order form. The project, its
// file and its sizing are core's (engine/project*.h); the window shows them.
//
// The window's parts: project_window.cpp (the controls, the table, the PDF and printing),
// project_window_positions.cpp (the position actions and the series windows),
// project_window_files.cpp (the project file and the results' exports), project_window_import.cpp
// (an enquiry list read into positions).

#include "core/engine/project.h"
#include "core/engine/project_sizing.h"
#include "core/orderform/report.h"
#include "core/units.h"

#include <QMainWindow>
#include <QMetaObject>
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
  // Shows the position in its series window, which from then on hands every change back to it
  // (sized again), until the window shows another application or another position.
  bool OpenSelectedInWindow();
  // The name of the position the series window shows for the project, or an empty text.
  [[nodiscard]] QString OpenedIn(Series series) const;
  void SizeAllAgain();
  // The six sizes of the selected position side by side and, when none suits, what would fit
  // (engine/size_comparison.h), in a dialog.
  bool CompareSelected();
  // "Import Enquiry List...": the rows of a CSV file or a workbook, each accepted one a position
  // added to the project; one message says how many and lists the rows refused. From the file
  // chosen with the open dialog, or `path` when given. True when a position was added.
  bool ImportEnquiryList(const QString& path = QString());
  // Exports to a file chosen with the save dialog, or to `path` when given.
  bool ExportCsv(const QString& path = QString());
  bool ExportXlsx(const QString& path = QString());
  bool ExportPdf(const QString& path = QString());
  // "Print Order Forms...": the same pages as the PDF, through the print dialog; PrintTo prints on
  // a printer set up already (a queue, or a file). A job on a queue is watched for a few seconds,
  // with Print disabled meanwhile; PrintTo is false then.
  void PrintProject();
  bool PrintTo(QPrinter& printer);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  static constexpr int NameColumn = 0;  // of the positions table, the one that may be edited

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
  // An export of the results to `given` (asked for when empty) through `write`; a failure is
  // said, naming the file.
  bool ExportResults(const QString& given, const QString& filter, const QString& suffix,
                     const std::function<FileWriteResult(const QString&)>& write);

  // A series window showing a position of the project: the position's name, and the application
  // the window showed when it last handed it over (or opened it).
  struct WindowLink {
    QString Position;
    FilterApplication Taken;
    QMetaObject::Connection Changes, Leaving;
  };
  // Takes what the series window shows into its position, when it differs from what was taken.
  void TakeFromWindow(Series series);
  // Both windows: before the project is saved, sized, exported or looked at again (typing in the
  // oil field tells the window of no change).
  void TakeFromWindows();
  void Unlink(Series series);
  void UnlinkAll();
  void LinkRenamed(const QString& old, const QString& name);
  void LinkRemoved(const QString& name);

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
  WindowLink links_[2];  // by series: high pressure, return line
  bool refreshing_ = false;
};
