#include "program/project_window.h"

#include "engine/application_document.h"
#include "engine/application_texts.h"
#include "engine/project_file.h"
#include "engine/size_comparison.h"
#include "file_writer.h"
#include "kit/dialogs.h"
#include "number_format.h"
#include "orderform/project_summary.h"
#include "orderform/report.h"
#include "orderform/report_printer.h"
#include "report_pdf.h"
#include "selection/selection_form.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDateTime>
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

constexpr int NameColumn = 0;

QTableWidgetItem* ReadOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

int SeriesIndex(Series series) {
  return series == Series::HighPressure ? 0 : 1;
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
      positions_(new QTableWidget(0, 8)),
      revisions_(new QTableWidget(0, 4)) {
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
  for (QLineEdit* edit : {companyEdit_, applicationEdit_, referenceEdit_})
    connect(edit, &QLineEdit::textEdited, this, [this] {
      ReadCustomer();
      UpdateTitle();
    });

  auto* positionsLabel = new QLabel(tr("&Positions"));
  positionsLabel->setBuddy(positions_);
  layout->addWidget(positionsLabel);
  positions_->setObjectName(QStringLiteral("Positions"));
  positions_->setHorizontalHeaderLabels({tr("Name"), tr("Series"), tr("Flow"), tr("Media"), tr("Part Number"),
                                         tr("Element Number"), tr("Drops (operating / start-up)"),
                                         tr("Status")});
  positions_->setSelectionBehavior(QAbstractItemView::SelectRows);
  positions_->setSelectionMode(QAbstractItemView::SingleSelection);
  positions_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  positions_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  positions_->horizontalHeader()->setStretchLastSection(true);
  positions_->verticalHeader()->setVisible(true);
  connect(positions_, &QTableWidget::cellChanged, this, &TProjectWindow::PositionEdited);
  layout->addWidget(positions_, 3);

  // Two rows, the position edits above what is done with a position: in one row the buttons
  // would make the window wider than a screen of 1280 pixels in German.
  auto* edits = new QHBoxLayout;
  auto* uses = new QHBoxLayout;
  QHBoxLayout* buttons = edits;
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
  button("TakeBack", tr("&Take Back from Window"), [this] { TakeBackFromWindow(); });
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
  Refresh();
}

void TProjectWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("ProjectFile1"));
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
    if (!path.isEmpty() && MayDiscardProject()) OpenProjectFile(path);
  });
  action("ProjectSave", tr("&Save Project"), QKeySequence::Save, [this] { SaveProject(); });
  action("ProjectSaveAs", tr("Save Project &As..."), QKeySequence(), [this] { SaveProjectAs(); });
  file->addSeparator();
  action("ExportCsv", tr("Export Results as &CSV..."), QKeySequence(), [this] { ExportCsv(); });
  action("ExportPdf", tr("Export Order Forms as &PDF..."), QKeySequence(), [this] { ExportPdf(); });
  QAction* print =
      action("ProjectPrint", tr("&Print Order Forms..."), QKeySequence::Print, [this] { PrintProject(); });
  printing_ = new TReportPrinter(
      this, print,
      {tr("The project cannot be printed: %1. \"Export Order Forms as PDF...\" keeps it as a file."),
       tr("The project could not be printed on \"%1\"."),
       tr("The project could not be printed on \"%1\": %2.")},
      [this](QPrinter& printer, QString* error) { return PaintReportPages(Pages(), printer, error); });
  file->addSeparator();
  action("ProjectClose", tr("&Close"), QKeySequence::Close, [this] { close(); });
}

bool TProjectWindow::IsModified() const {
  Project now = project_;
  now.Revisions = saved_.Revisions;
  return now != saved_;
}

void TProjectWindow::ReadCustomer() {
  project_.Customer = OrderInfo{companyEdit_->text(), applicationEdit_->text(), referenceEdit_->text()};
}

void TProjectWindow::UpdateTitle() {
  const QString name = path_.isEmpty() ? tr("Untitled") : QFileInfo(path_).fileName();
  setWindowTitle(tr("%1[*] - Project").arg(name));
  setWindowModified(IsModified());
}

void TProjectWindow::Refresh() {
  refreshing_ = true;
  sizings_.resize(project_.Positions.size());
  const int selected = SelectedRow();
  const QVector<ResultRow> rows = ResultRows(project_, sizings_, SystemDecimalSeparator());
  positions_->setRowCount(static_cast<int>(rows.size()));
  for (int i = 0; i < rows.size(); ++i) {
    const ResultRow& row = rows.at(i);
    auto* name = new QTableWidgetItem(row.Name);
    positions_->setItem(i, NameColumn, name);
    int column = 1;
    for (const QString* text :
         {&row.Series, &row.Flow, &row.Media, &row.PartNumber, &row.ElementNumber, &row.Drops, &row.Status})
      positions_->setItem(i, column++, ReadOnlyItem(*text));
  }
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
    const ProjectRevision& revision = project_.Revisions.at(project_.Revisions.size() - 1 - i);
    revisions_->setItem(i, 0, ReadOnlyItem(QString::number(revision.Number)));
    revisions_->setItem(i, 1,
                        ReadOnlyItem(QLocale().toString(revision.Date.toLocalTime(), QLocale::ShortFormat)));
    revisions_->setItem(i, 2, ReadOnlyItem(revision.Program));
    revisions_->setItem(
        i, 3,
        ReadOnlyItem(revision.Changed.isEmpty() ? tr("none") : revision.Changed.join(QStringLiteral(", "))));
  }
}

int TProjectWindow::SelectedRow() const {
  const QList<QTableWidgetSelectionRange> ranges = positions_->selectedRanges();
  return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void TProjectWindow::Select(int row) {
  positions_->clearSelection();
  if (row >= 0 && row < positions_->rowCount()) positions_->selectRow(row);
}

TSelectionForm* TProjectWindow::WindowOf(Series series) const {
  const std::function<TSelectionForm*()>& asked =
      series == Series::HighPressure ? highPressure_ : returnLine_;
  return asked ? asked() : nullptr;
}

void TProjectWindow::PositionEdited(int row, int column) {
  if (refreshing_ || column != NameColumn || row >= project_.Positions.size()) return;
  const QString old = project_.Positions.at(row).Name;
  const QString name = positions_->item(row, column)->text();
  if (name == old) return;
  if (const std::optional<QString> problem = RenamePosition(project_, row, name)) {
    ShowError(this, *problem);
  } else {
    for (QString& opened : openedIn_)
      if (opened == old) opened = name;
  }
  Refresh();
}

bool TProjectWindow::AddFromWindow(Series series) {
  TSelectionForm* window = WindowOf(series);
  if (!window) return false;
  const FilterApplication shown = window->ReadApplication();
  const QString described = shown.Common().ApplicationDesc.trimmed().left(MaxPositionName);
  const QString base = described.isEmpty() ? tr("Position %1").arg(project_.Positions.size() + 1) : described;
  ProjectPosition position{UnusedPositionName(project_, base), InputsOf(shown), OutcomeOf(shown.Choices)};
  if (const std::optional<QString> problem = AddPosition(project_, std::move(position))) {
    ShowError(this, *problem);
    return false;
  }
  sizings_.resize(project_.Positions.size());
  Refresh();
  Select(static_cast<int>(project_.Positions.size()) - 1);
  return true;
}

bool TProjectWindow::DuplicateSelected() {
  const int row = SelectedRow();
  if (row < 0) return false;
  if (const std::optional<QString> problem = DuplicatePosition(project_, row)) {
    ShowError(this, *problem);
    return false;
  }
  sizings_.insert(row + 1, sizings_.value(row));
  Refresh();
  Select(row + 1);
  return true;
}

bool TProjectWindow::RemoveSelected() {
  const int row = SelectedRow();
  if (row < 0) return false;
  for (QString& opened : openedIn_)
    if (opened == project_.Positions.at(row).Name) opened.clear();
  RemovePosition(project_, row);
  sizings_.removeAt(row);
  Refresh();
  Select(std::min(row, static_cast<int>(project_.Positions.size()) - 1));
  return true;
}

bool TProjectWindow::MoveSelected(int step) {
  const int row = SelectedRow();
  const int to = row + step;
  if (row < 0 || to < 0 || to >= project_.Positions.size()) return false;
  MovePosition(project_, row, to);
  sizings_.move(row, to);
  Refresh();
  Select(to);
  return true;
}

bool TProjectWindow::OpenSelectedInWindow() {
  const int row = SelectedRow();
  if (row < 0) return false;
  const ProjectPosition& position = project_.Positions.at(row);
  TSelectionForm* window = WindowOf(position.Application.TheSeries());
  if (!window) return false;
  const SavedOutcome& outcome =
      sizings_.at(row).State == PositionState::AsSaved ? position.Outcome : sizings_.at(row).Outcome;
  window->ShowApplication(ConvertedTo(position.Application, window->Units()), outcome.ChosenSize);
  window->show();
  window->raise();
  openedIn_[SeriesIndex(position.Application.TheSeries())] = position.Name;
  return true;
}

bool TProjectWindow::TakeBackFromWindow() {
  const int row = SelectedRow();
  if (row < 0) return false;
  ProjectPosition& position = project_.Positions[row];
  const Series series = position.Application.TheSeries();
  TSelectionForm* window = WindowOf(series);
  if (!window || openedIn_[SeriesIndex(series)] != position.Name) {
    ShowError(
        this,
        tr("The position \"%1\" is not open in its series window: open it there first.").arg(position.Name));
    return false;
  }
  const FilterApplication shown = window->ReadApplication();
  position.Application = InputsOf(shown);
  position.Outcome = OutcomeOf(shown.Choices);
  sizings_[row] = PositionSizing{};
  Refresh();
  return true;
}

void TProjectWindow::SizeAllAgain() {
  for (int i = 0; i < project_.Positions.size(); ++i) {
    sizings_[i] = SizePosition(project_.Positions.at(i));
    if (sizings_[i].State != PositionState::Rejected) project_.Positions[i].Outcome = sizings_[i].Outcome;
  }
  Refresh();
}

namespace {

QTableWidget* TableOf(const TextTable& text, const QString& name) {
  auto* table = new QTableWidget(static_cast<int>(text.Rows.size()), static_cast<int>(text.Header.size()));
  table->setObjectName(name);
  table->setHorizontalHeaderLabels(text.Header);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->setVisible(false);
  for (int row = 0; row < text.Rows.size(); ++row)
    for (int column = 0; column < text.Rows.at(row).size(); ++column)
      table->setItem(row, column, new QTableWidgetItem(text.Rows.at(row).at(column)));
  table->resizeColumnsToContents();
  return table;
}

}  // namespace

bool TProjectWindow::CompareSelected() {
  const int row = SelectedRow();
  if (row < 0) return false;
  const ProjectPosition& position = project_.Positions.at(row);
  const SizeComparison comparison = CompareSizes(position.Application);
  QDialog dialog(this);
  dialog.setObjectName(QStringLiteral("CompareDialog"));
  dialog.setWindowTitle(tr("Sizes Compared - %1").arg(position.Name));
  auto* layout = new QVBoxLayout(&dialog);
  if (comparison.Sizes.isEmpty()) {
    QStringList messages;
    for (const Message& message : comparison.Check.Messages) messages << message.Text;
    layout->addWidget(new QLabel(messages.join(u'\n')));
  } else {
    layout->addWidget(TableOf(SizeTable(comparison, SystemDecimalSeparator()), QStringLiteral("SizeTable")));
    if (!comparison.Alternatives.isEmpty()) {
      layout->addWidget(new QLabel(tr("What would fit")));
      layout->addWidget(TableOf(AlternativeTable(comparison, SystemDecimalSeparator()),
                                QStringLiteral("AlternativeTable")));
    }
  }
  auto* close = new QPushButton(tr("Close"));
  close->setObjectName(QStringLiteral("CloseBtn"));
  connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
  layout->addWidget(close, 0, Qt::AlignRight);
  dialog.resize(1100, 420);
  Dialogs().Exec(&dialog);
  return true;
}

bool TProjectWindow::NewProject() {
  if (!MayDiscardProject()) return false;
  project_ = Project{};
  saved_ = Project{};
  sizings_.clear();
  path_.clear();
  for (QString& opened : openedIn_) opened.clear();
  Refresh();
  return true;
}

bool TProjectWindow::OpenProjectFile(const QString& path) {
  const ProjectRead read = ReadProjectFile(path);
  if (!read.Ok()) {
    ShowError(this, read.Problem);
    return false;
  }
  project_ = *read.Read;
  saved_ = read.Version == ProjectFormatVersion ? project_ : Project{};
  // A file of one application becomes a project once it is saved as one.
  path_ = read.Version == ProjectFormatVersion ? QFileInfo(path).absoluteFilePath() : QString();
  sizings_ = QVector<PositionSizing>(project_.Positions.size());
  for (QString& opened : openedIn_) opened.clear();
  Refresh();
  show();
  raise();
  return true;
}

QString TProjectWindow::AskSaveName(const QString& caption, const QString& filter, const QString& suffix) {
  const QString start = path_.isEmpty() ? QString() : QFileInfo(path_).path();
  const QString chosen = Dialogs().AskSaveFileName(this, caption, start, filter);
  if (chosen.isEmpty()) return QString();
  if (suffix == QLatin1String(ApplicationFileSuffix)) {
    const SaveAsName name = ApplicationDocument::NameForSaveAs(chosen);
    if (name.ReplaceQuestion && !Dialogs().AskReplace(this, *name.ReplaceQuestion)) return QString();
    return name.Path;
  }
  if (chosen.endsWith(suffix, Qt::CaseInsensitive)) return chosen;
  const QString withSuffix = chosen + suffix;
  if (QFileInfo::exists(withSuffix) &&
      !Dialogs().AskReplace(
          this,
          tr("\"%1\" already exists. Do you want to replace it?").arg(QFileInfo(withSuffix).fileName())))
    return QString();
  return withSuffix;
}

bool TProjectWindow::SaveProject() {
  return path_.isEmpty() ? SaveProjectAs() : SaveProjectTo(path_);
}

bool TProjectWindow::SaveProjectAs() {
  const QString path = AskSaveName(tr("Save Project As"), tr("Brennmoor files (*.brennmoor)"),
                                   QLatin1String(ApplicationFileSuffix));
  return !path.isEmpty() && SaveProjectTo(path);
}

bool TProjectWindow::SaveProjectTo(const QString& path) {
  ReadCustomer();
  const Project withRevision = WithRevision(project_, saved_, QDateTime::currentDateTimeUtc());
  const FileWriteResult written = WriteProjectFile(path, withRevision);
  if (!written.Ok()) {
    ShowError(
        this,
        tr("The project cannot be saved as \"%1\": %2").arg(QFileInfo(path).fileName(), written.Reason));
    return false;
  }
  project_ = withRevision;
  saved_ = withRevision;
  path_ = QFileInfo(path).absoluteFilePath();
  Refresh();
  return true;
}

bool TProjectWindow::ExportCsv(const QString& given) {
  const QString path =
      given.isEmpty() ? AskSaveName(tr("Export Results"), tr("CSV files (*.csv)"), QStringLiteral(".csv"))
                      : given;
  if (path.isEmpty()) return false;
  const FileWriteResult written = WriteFileWhole(path, ResultsCsv(project_, sizings_));
  if (!written.Ok()) {
    ShowError(
        this,
        tr("The results cannot be written to \"%1\": %2").arg(QFileInfo(path).fileName(), written.Reason));
    return false;
  }
  return true;
}

bool TProjectWindow::ExportPdf(const QString& given) {
  const QString path =
      given.isEmpty() ? AskSaveName(tr("Export Order Forms"), tr("PDF files (*.pdf)"), QStringLiteral(".pdf"))
                      : given;
  if (path.isEmpty()) return false;
  const std::vector<OrderReport> pages = Pages();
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

std::vector<OrderReport> TProjectWindow::Pages() {
  // The forms show each position as it is sized now.
  SizeAllAgain();
  ProjectSummary summary;
  summary.Customer = project_.Customer;
  summary.Date = ReportDateToday();
  summary.Revision = project_.Revisions.isEmpty() ? 0 : project_.Revisions.last().Number;
  summary.Units = project_.Positions.isEmpty() ? units_ : project_.Positions.first().Application.Units;
  std::vector<OrderReport> forms;
  for (int i = 0; i < project_.Positions.size(); ++i) {
    const ProjectPosition& position = project_.Positions.at(i);
    const PositionSizing& sizing = sizings_.at(i);
    summary.Positions << SummaryPosition{position.Name, sizing.Outcome.PartNumber,
                                         sizing.Outcome.ElementNumber, Orderable(sizing)};
    if (Orderable(sizing) && sizing.Sized)
      forms.push_back(std::visit(
          [&](const auto& record) {
            return BuildReport(record, position.Application.Units, SystemDecimalSeparator(),
                               ReportDateToday());
          },
          *sizing.Sized));
  }
  std::vector<OrderReport> pages = BuildProjectSummaryPages(summary);
  for (OrderReport& form : forms) pages.push_back(std::move(form));
  return pages;
}

void TProjectWindow::PrintProject() {
  printing_->AskAndPrint();
}

bool TProjectWindow::PrintTo(QPrinter& printer) {
  return printing_->Print(printer);
}

bool TProjectWindow::MayDiscardProject() {
  if (!IsModified()) return true;
  switch (Dialogs().AskUnsaved(
      this, UnsavedChangesText(path_.isEmpty() ? tr("Untitled") : QFileInfo(path_).fileName()))) {
    case UnsavedAnswer::Save:
      return SaveProject();
    case UnsavedAnswer::Discard:
      return true;
    case UnsavedAnswer::Cancel:
      break;
  }
  return false;
}

void TProjectWindow::closeEvent(QCloseEvent* event) {
  if (MayDiscardProject())
    event->accept();
  else
    event->ignore();
}
