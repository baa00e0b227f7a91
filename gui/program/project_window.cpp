/*
 * Shows a project in the project window: builds the controls and menus, fills the tables and turns
 * the positions into pages for PDF and print. The data lives in project_, with sizings_ holding
 * one result per position at the same index; Refresh writes both into the widgets. Edits in the
 * customer fields go straight back into project_ through ReadCustomer, and the title's unsaved
 * mark comes from comparing project_ with saved_. Changes made in a series window are fetched when
 * this window becomes active again. PDF and print share Pages, which sizes the positions anew
 * before it reads their results.
 */
#include "gui/program/project_window.h"

#include "core/number_format.h"
#include "core/orderform/project_summary.h"
#include "core/orderform/report.h"

#include "render/report_pdf.h"

#include "gui/kit/dialogs.h"
#include "gui/orderform/report_printer.h"
#include "gui/selection/selection_form.h"

#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The positions table lets a double click or the edit key open a cell, so a cell that must not be
// typed in needs its editable flag cleared one by one. The table that the item is set in takes
// ownership of it.
QTableWidgetItem* ReadOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

}  // namespace

TProjectWindow::TProjectWindow(UnitSystem units, std::function<TSelectionForm*()> highPressure,
                               std::function<TSelectionForm*()> returnLine, QWidget* parent)
    : QMainWindow(parent),
      units_(units),
      highPressure_(std::move(highPressure)),
      returnLine_(std::move(returnLine)),
      companyEdit_(new QLineEdit),
      applicationEdit_(new QLineEdit),
      referenceEdit_(new QLineEdit),
      positions_(new QTableWidget),
      revisions_(new QTableWidget(0, 4)) {
  // The widgets are created without a parent; they get their owner when the layout that holds them
  // is installed on the central widget and that widget on the window.
  setObjectName(QStringLiteral("ProjectWindow"));
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);

  auto* customer = new QFormLayout;
  companyEdit_->setObjectName(QStringLiteral("CompanyEdit"));
  applicationEdit_->setObjectName(QStringLiteral("ApplicationEdit"));
  referenceEdit_->setObjectName(QStringLiteral("ReferenceEdit"));
  customer->addRow(tr("&Customer Name"), companyEdit_);
  customer->addRow(tr("Filter &Application"), applicationEdit_);
  customer->addRow(tr("Order &Reference"), referenceEdit_);
  layout->addLayout(customer);
  // textEdited reports typing only, not setText, so filling these fields in Refresh does not run
  // ReadCustomer while project_ is being shown.
  for (QLineEdit* edit : {companyEdit_, applicationEdit_, referenceEdit_})
    connect(edit, &QLineEdit::textEdited, this, [this] {
      ReadCustomer();
      UpdateTitle();
    });

  auto* positionsLabel = new QLabel(tr("&Positions"));
  positionsLabel->setBuddy(positions_);
  layout->addWidget(positionsLabel);
  positions_->setObjectName(QStringLiteral("Positions"));
  positions_->setSelectionBehavior(QAbstractItemView::SelectRows);
  positions_->setSelectionMode(QAbstractItemView::SingleSelection);
  positions_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  positions_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  positions_->horizontalHeader()->setStretchLastSection(true);
  positions_->verticalHeader()->setVisible(true);
  // cellChanged also fires for cells set by code, so the signal arrives while Refresh fills the
  // table; refreshing_ is true during that time.
  connect(positions_, &QTableWidget::cellChanged, this, &TProjectWindow::PositionEdited);
  // Spare height is shared 3 to 1 between this table and the revisions below.
  layout->addWidget(positions_, 3);

  // Two rows, the position edits above what is done with a position: in one row the buttons
  // would make the window wider than a screen of 1280 pixels in German.
  auto* edits = new QHBoxLayout;
  auto* uses = new QHBoxLayout;
  QHBoxLayout* buttons = edits;
  // Captures `buttons` by reference, so the row a button lands in is the one the pointer names at
  // the time of the call: six go into `edits`, then the pointer is switched and the last three go
  // into `uses`.
  const auto button = [&](const char* name, const QString& text, auto slot) {
    auto* b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    connect(b, &QPushButton::clicked, this, slot);
    buttons->addWidget(b);
    return b;
  };
  button("AddHighPressure", tr("Add from &HK Window"), [this] { AddFromWindow(Series::HighPressure); });
  button("AddReturnLine", tr("Add from &LK Window"), [this] { AddFromWindow(Series::ReturnLine); });
  button("Duplicate", tr("&Duplicate"), [this] { DuplicateSelected(); });
  button("Remove", tr("Re&move"), [this] { RemoveSelected(); });
  button("MoveUp", tr("&Up"), [this] { MoveSelected(-1); });
  button("MoveDown", tr("Do&wn"), [this] { MoveSelected(1); });
  buttons = uses;
  button("OpenInWindow", tr("&Open in Series Window"), [this] { OpenSelectedInWindow(); });
  button("SizeAll", tr("&Size All Again"), [this] { SizeAllAgain(); });
  button("Compare", tr("&Compare Sizes"), [this] { CompareSelected(); });
  for (QHBoxLayout* row : {edits, uses}) {
    row->addStretch();
    layout->addLayout(row);
  }

  auto* revisionsLabel = new QLabel(tr("Re&visions"));
  revisionsLabel->setBuddy(revisions_);
  layout->addWidget(revisionsLabel);
  revisions_->setObjectName(QStringLiteral("Revisions"));
  revisions_->setHorizontalHeaderLabels({tr("No."), tr("Date"), tr("Saved by"), tr("Outcome changed")});
  revisions_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  revisions_->verticalHeader()->setVisible(false);
  revisions_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  revisions_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(revisions_, 1);

  setCentralWidget(central);
  BuildMenus();
  resize(1100, 560);
  // Last, since it writes into both tables and the customer fields; for the empty project it sets
  // the column headings and the "Untitled" title.
  Refresh();
}

void TProjectWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("ProjectFile1"));
  // Adds to the File menu in the order of the calls. An empty key sequence means the action gets
  // no shortcut.
  const auto action = [&](const char* name, const QString& text, QKeySequence keys, auto slot) {
    QAction* a = file->addAction(text);
    a->setObjectName(QLatin1String(name));
    if (!keys.isEmpty()) a->setShortcut(keys);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  action("ProjectNew", tr("&New Project"), QKeySequence::New, [this] { NewProject(); });
  action("ProjectOpen", tr("&Open Project..."), QKeySequence::Open, [this] {
    const QString path = Dialogs().AskOpenFileName(this, tr("Open Project"), QFileInfo(path_).path(),
                                                   tr("Brennmoor files (*.brennmoor)"));
    // The file is chosen before the question about unsaved changes, so cancelling the file dialog
    // asks nothing more. The question has to be put here, because OpenProjectFile replaces the
    // project without asking.
    if (!path.isEmpty() && MayDiscardProject()) OpenProjectFile(path);
  });
  action("ProjectSave", tr("&Save Project"), QKeySequence::Save, [this] { SaveProject(); });
  action("ProjectSaveAs", tr("Save Project &As..."), QKeySequence(), [this] { SaveProjectAs(); });
  file->addSeparator();
  action("ImportEnquiryList", tr("&Import Enquiry List..."), QKeySequence(), [this] { ImportEnquiryList(); });
  file->addSeparator();
  action("ExportCsv", tr("Export Results as &CSV..."), QKeySequence(), [this] { ExportCsv(); });
  action("ExportXlsx", tr("Export Results as &Workbook (XLSX)..."), QKeySequence(), [this] { ExportXlsx(); });
  action("ExportPdf", tr("Export Order Forms as &PDF..."), QKeySequence(), [this] { ExportPdf(); });
  // The action comes first because the report printer is given it. Its slot reads printing_ only
  // when triggered, by which time the pointer is set.
  QAction* print =
      action("ProjectPrint", tr("&Print Order Forms..."), QKeySequence::Print, [this] { PrintProject(); });
  // The pages are not built here: the callback runs Pages when it is called, so what is painted is
  // the project as it stands then.
  printing_ = new TReportPrinter(
      this, print,
      {tr("The project cannot be printed: %1. \"Export Order Forms as PDF...\" keeps it as a file."),
       tr("The project could not be printed on \"%1\"."),
       tr("The project could not be printed on \"%1\": %2.")},
      [this](QPrinter& printer, QString* error) { return PaintReportPages(Pages(), printer, error); });
  file->addSeparator();
  action("ProjectClose", tr("&Close"), QKeySequence::Close, [this] { close(); });
}

// The revision lists are made equal on a copy, so a difference in them alone does not count as a
// change. Since this compares contents and keeps no flag, typing a letter into a customer field
// and deleting it again brings the project back to unmodified.
bool TProjectWindow::IsModified() const {
  Project now = project_;
  now.Revisions = saved_.Revisions;
  return now != saved_;
}

// Replaces the customer record as a whole with the three fields' texts, so the fields must already
// show the current project when this runs.
void TProjectWindow::ReadCustomer() {
  project_.Customer = OrderInfo{companyEdit_->text(), applicationEdit_->text(), referenceEdit_->text()};
}

// Qt puts its unsaved mark where the title has `[*]` and hides the placeholder while the window is
// unmodified, so the text has to keep it, in translations too.
void TProjectWindow::UpdateTitle() {
  const QString name = path_.isEmpty() ? tr("Untitled") : QFileInfo(path_).fileName();
  setWindowTitle(tr("%1[*] - Project").arg(name));
  setWindowModified(IsModified());
}

// Rebuilds both tables, the customer fields and the title from project_ and sizings_. It sizes
// nothing itself, so results that should be new must be in sizings_ before the call.
void TProjectWindow::Refresh() {
  refreshing_ = true;
  // Matches the length only: positions added at the end get an empty sizing, and surplus sizings
  // are cut from the end. Code that moves or removes a position in the middle has to do the same
  // in sizings_, or results would show beside the wrong name.
  sizings_.resize(project_.Positions.size());
  // Read before the rows are rebuilt. It is the row number that is restored below, not the
  // position, so after a move the caller has to select the new row.
  const int selected = SelectedRow();
  // The user's own columns follow the results, so that these stand where they always do.
  const QStringList own = OwnColumns(project_);
  QStringList header{tr("Name"),
                     tr("Series"),
                     tr("Flow"),
                     tr("Media"),
                     tr("Part Number"),
                     tr("Element Number"),
                     tr("Drops (operating / start-up)"),
                     tr("Status")};
  header << own;
  positions_->setColumnCount(static_cast<int>(header.size()));
  positions_->setHorizontalHeaderLabels(header);
  // The status fills the room left, unless columns follow it: a stretched last column of those
  // would be squeezed once the table scrolls.
  positions_->horizontalHeader()->setStretchLastSection(own.isEmpty());
  const QVector<ResultRow> rows = ResultRows(project_, sizings_, SystemDecimalSeparator());
  positions_->setRowCount(static_cast<int>(rows.size()));
  for (int i = 0; i < rows.size(); ++i) {
    const ResultRow& row = rows.at(i);
    // The one item left editable, so that a position can be renamed in the table.
    auto* name = new QTableWidgetItem(row.Name);
    positions_->setItem(i, NameColumn, name);
    int column = 1;
    // These seven texts must stand in the order of the headings above. They fill columns 1 to 7,
    // so the user's own columns begin at 8.
    for (const QString* text :
         {&row.Series, &row.Flow, &row.Media, &row.PartNumber, &row.ElementNumber, &row.Drops, &row.Status})
      positions_->setItem(i, column++, ReadOnlyItem(*text));
    for (const QString& ownColumn : own)
      positions_->setItem(
          i, column++,
          ReadOnlyItem(CellText(OwnValue(project_.Positions.at(i), ownColumn), SystemDecimalSeparator())));
  }
  // A row that no longer exists is passed over: with row 2 selected and only two rows left,
  // nothing is selected again.
  if (selected >= 0 && selected < positions_->rowCount()) Select(selected);
  companyEdit_->setText(project_.Customer.CompanyName);
  applicationEdit_->setText(project_.Customer.ApplicationDesc);
  referenceEdit_->setText(project_.Customer.OrderReference);
  RefreshRevisions();
  UpdateTitle();
  refreshing_ = false;
}

void TProjectWindow::RefreshRevisions() {
  revisions_->setRowCount(static_cast<int>(project_.Revisions.size()));
  // Newest first: the one a reader looks for.
  for (int i = 0; i < project_.Revisions.size(); ++i) {
    // Counts back from the end of the list: with three revisions, row 0 shows index 2 and row 2
    // shows index 0.
    const ProjectRevision& revision = project_.Revisions.at(project_.Revisions.size() - 1 - i);
    revisions_->setItem(i, 0, ReadOnlyItem(QString::number(revision.Number)));
    // SaveProjectTo stamps a revision in UTC; the reader sees it in local time and in the locale's
    // short form.
    revisions_->setItem(i, 1,
                        ReadOnlyItem(QLocale().toString(revision.Date.toLocalTime(), QLocale::ShortFormat)));
    revisions_->setItem(i, 2, ReadOnlyItem(revision.Program));
    revisions_->setItem(
        i, 3,
        ReadOnlyItem(revision.Changed.isEmpty() ? tr("none") : revision.Changed.join(QStringLiteral(", "))));
  }
}

// Gives -1 when nothing is selected. The table allows a single selected row, so the first range is
// the whole selection.
int TProjectWindow::SelectedRow() const {
  const QList<QTableWidgetSelectionRange> ranges = positions_->selectedRanges();
  return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

// A row outside the table, such as -1, just clears the selection.
void TProjectWindow::Select(int row) {
  positions_->clearSelection();
  if (row >= 0 && row < positions_->rowCount()) positions_->selectRow(row);
}

// Asking can create the window. The result is null when no function was given for the series;
// calling an empty std::function would throw, hence the test.
TSelectionForm* TProjectWindow::WindowOf(Series series) const {
  const std::function<TSelectionForm*()>& asked =
      series == Series::HighPressure ? highPressure_ : returnLine_;
  return asked ? asked() : nullptr;
}

// Qt sends ActivationChange both when the window gains and when it loses activation;
// isActiveWindow picks out the gain.
void TProjectWindow::changeEvent(QEvent* event) {
  // Back from a series window: what was changed there without a word is taken now.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) TakeFromWindows();
  QMainWindow::changeEvent(event);
}

bool TProjectWindow::ExportPdf(const QString& given) {
  const QString path =
      given.isEmpty() ? AskSaveName(tr("Export Order Forms"), tr("PDF files (*.pdf)"), QStringLiteral(".pdf"))
                      : given;
  if (path.isEmpty()) return false;
  const std::vector<OrderReport> pages = Pages();
  // The document is made in memory first, so if rendering fails an existing file of that name is
  // left untouched. Both kinds of failure put their reason in `written` and share one message.
  QByteArray pdf;
  QString error;
  FileWriteResult written;
  if (!ReportsPdfBytes(pages, pdf, &error))
    written.Reason = error;
  else
    written = WriteFileWhole(path, pdf);
  if (!written.Ok()) {
    ShowError(this, tr("The order forms cannot be written to \"%1\": %2")
                        .arg(QFileInfo(path).fileName(), written.Reason));
    return false;
  }
  return true;
}

// The summary names each position, orderable or not, while only orderable ones get a form: with
// three positions of which the second cannot be ordered, the summary lists three and two forms
// follow, in table order.
std::vector<OrderReport> TProjectWindow::Pages() {
  // The forms show each position as it is sized now.
  SizeAllAgain();
  ProjectSummary summary;
  summary.Customer = project_.Customer;
  summary.Date = ReportDateToday();
  // The revision last saved, or 0 before the first save; changes made since then do not alter the
  // number.
  summary.Revision = project_.Revisions.isEmpty() ? 0 : project_.Revisions.last().Number;
  // The summary has a single unit system, taken from the first position, or from the window when
  // there are no positions. Each form below uses the units of its own position.
  summary.Units = project_.Positions.isEmpty() ? units_ : project_.Positions.first().Application.Units;
  std::vector<OrderReport> forms;
  for (int i = 0; i < project_.Positions.size(); ++i) {
    const ProjectPosition& position = project_.Positions.at(i);
    const PositionSizing& sizing = sizings_.at(i);
    summary.Positions << SummaryPosition{position.Name, sizing.Outcome.PartNumber,
                                         sizing.Outcome.ElementNumber, Orderable(sizing)};
    // `Sized` may be empty and is dereferenced below, so it is tested as well. The visit then
    // calls BuildReport with the record type the position's series holds.
    if (Orderable(sizing) && sizing.Sized)
      forms.push_back(std::visit(
          [&](const auto& record) {
            return BuildReport(record, position.Application.Units, SystemDecimalSeparator(),
                               ReportDateToday());
          },
          *sizing.Sized));
  }
  // The summary needs all positions before its pages can be laid out, so the forms wait in their
  // own list and are moved in behind it.
  std::vector<OrderReport> pages = BuildProjectSummaryPages(summary);
  for (OrderReport& form : forms) pages.push_back(std::move(form));
  return pages;
}

// The print dialog and PrintTo share the page callback set in BuildMenus, so both paint the same
// pages as the PDF.
void TProjectWindow::PrintProject() {
  printing_->AskAndPrint();
}

bool TProjectWindow::PrintTo(QPrinter& printer) {
  return printing_->Print(printer);
}
