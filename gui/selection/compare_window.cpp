/*
 * Shows a comparison of filter sizes in a window that belongs to a selection form and keeps it in
 * step with that form's inputs. The form's InputsChanged signal leads to Refresh, which reads the
 * application, compares again only when the inputs differ and stores the result in `comparison`.
 * Fill then turns that result into the verdict and the two grids. Copying, exporting and taking an
 * alternative work from the same stored comparison, so they match the rows on display. Taking an
 * alternative goes back through the form, whose signal brings control round to Refresh again.
 */
#include "gui/selection/compare_window.h"

#include "core/engine/suggest.h"
#include "core/file_writer.h"
#include "core/number_format.h"

#include "gui/kit/dialogs.h"
#include "gui/kit/named_control.h"
#include "gui/selection/selection_form.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The largest the window grows to: within a 1024 x 768 screen with its panels and title bar.
const QSize LargestSize(1000, 680);

// A read-only grid in which a click selects one whole row; TakeBtnClick relies on that when it
// takes the selection's top row as an index. With tab navigation off, Tab leaves the grid for the
// next control instead of walking through its cells.
QTableWidget* MakeGrid(const QString& objectName, const QString& accessibleName, QWidget* parent) {
  auto* grid = MakeNamed<QTableWidget>(objectName, parent);
  grid->setAccessibleName(accessibleName);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setWordWrap(false);
  grid->setTabKeyNavigation(false);
  grid->horizontalHeader()->setHighlightSections(false);
  grid->verticalHeader()->setHighlightSections(false);
  return grid;
}

// The table into the grid: the first column of each row becomes the row's header, the name a
// screen reader reads with each of its cells; the other columns are the grid's columns.
void FillGrid(QTableWidget* grid, const TextTable& table) {
  // Removes the items, headers and selection of the last fill but keeps the row and column counts,
  // so both counts are set anew below.
  grid->clear();
  // A header of seven texts gives six columns, as the first one heads the row names. An empty
  // header gives -1, which becomes a column count of 0 and leaves the inner loop with nothing to
  // do.
  const int columns = static_cast<int>(table.Header.size()) - 1;
  grid->setColumnCount(std::max(columns, 0));
  grid->setRowCount(static_cast<int>(table.Rows.size()));
  grid->setHorizontalHeaderLabels(table.Header.mid(1));
  QStringList rowNames;
  for (int row = 0; row < table.Rows.size(); ++row) {
    const QStringList& cells = table.Rows[row];
    // value() gives an empty string for a cell that is not there, so a short row ends in blanks
    // instead of reading past its end.
    rowNames << cells.value(0);
    for (int column = 0; column < columns; ++column) {
      auto* item = new QTableWidgetItem(cells.value(column + 1));
      // Numbers line up at their last digit.
      static const QRegularExpression number(QStringLiteral("^-?[0-9]+([.,][0-9]+)?$"));
      // The pattern wants digits on both sides of a single point or comma: "-12,5" and "40" go to
      // the right, while "12 bar" and ".5" keep the default alignment.
      if (number.match(item->text()).hasMatch()) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The grid takes ownership of the item and deletes it when it is next cleared.
      grid->setItem(row, column, item);
    }
  }
  grid->setVerticalHeaderLabels(rowNames);
  // GridWidth and GridHeight add up the sizes set here, so they give useful results only after a
  // fill.
  grid->resizeColumnsToContents();
  grid->resizeRowsToContents();
}

// Wide enough for every column without a horizontal scroll bar.
int GridWidth(const QTableWidget* grid) {
  // Room for the vertical scroll bar is counted whether or not it shows, so that its appearance
  // does not push the last column out of view.
  int width = grid->verticalHeader()->sizeHint().width() + 2 * grid->frameWidth() +
              grid->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < grid->columnCount(); ++column) width += grid->columnWidth(column);
  return width;
}

// Tall enough for its rows without a vertical scroll bar.
int GridHeight(const QTableWidget* grid) {
  int height = grid->horizontalHeader()->sizeHint().height() + 2 * grid->frameWidth();
  for (int row = 0; row < grid->rowCount(); ++row) height += grid->rowHeight(row);
  return height + grid->horizontalScrollBar()->sizeHint().height();
}

}  // namespace

// Builds, lays out and connects the widgets, then fills them through Refresh before working out
// the window's size, because the size comes from the column widths and row heights that filling
// sets.
TCompareWindow::TCompareWindow(TSelectionForm& selectionForm)
    : QWidget(&selectionForm, Qt::Window),
      form(selectionForm),
      Verdict(MakeNamed<QLabel>(QStringLiteral("Verdict"), this)),
      SizesGrid(MakeGrid(QStringLiteral("SizesGrid"), tr("Sizes compared"), this)),
      AlternativesLabel(MakeNamed<QLabel>(QStringLiteral("AlternativesLabel"), tr("What would fit:"), this)),
      AlternativesGrid(MakeGrid(QStringLiteral("AlternativesGrid"), tr("What would fit"), this)),
      TakeBtn(MakeNamed<QPushButton>(QStringLiteral("TakeBtn"), tr("&Take Alternative"), this)),
      CopyBtn(MakeNamed<QPushButton>(QStringLiteral("CopyBtn"), tr("&Copy"), this)),
      ExportBtn(MakeNamed<QPushButton>(QStringLiteral("ExportBtn"), tr("&Export CSV..."), this)),
      CloseBtn(MakeNamed<QPushButton>(QStringLiteral("CloseBtn"), tr("C&lose"), this)) {
  setObjectName(QStringLiteral("CompareWindow"));
  // The series, not the selection window's title, which changes with its file.
  setWindowTitle(tr("Compare Sizes - %1 series")
                     .arg(selectionForm.ReadApplication().TheSeries() == Series::HighPressure
                              ? QStringLiteral("HK")
                              : QStringLiteral("LK")));
  Verdict->setWordWrap(true);
  Verdict->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Lets Tab reach the label, so that its text can be selected and copied from the keyboard as
  // well as with the mouse.
  Verdict->setFocusPolicy(Qt::StrongFocus);
  // Fill gives this label a text with a mnemonic; the buddy is the control that the mnemonic moves
  // the focus to.
  AlternativesLabel->setBuddy(AlternativesGrid);
  auto* sizesLabel = MakeNamed<QLabel>(QStringLiteral("SizesLabel"), tr("&Sizes:"), this);
  sizesLabel->setBuddy(SizesGrid);
  TakeBtn->setToolTip(tr("Make the selected change in the selection window and suggest again"));
  CopyBtn->setToolTip(tr("Copy the tables as tab-separated text"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(TakeBtn);
  buttons->addStretch();
  buttons->addWidget(CopyBtn);
  buttons->addWidget(ExportBtn);
  buttons->addWidget(CloseBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Verdict);
  layout->addWidget(sizesLabel);
  layout->addWidget(SizesGrid);
  layout->addWidget(AlternativesLabel);
  // The stretch of 1 gives spare height to the alternatives, while Fill holds the sizes grid at a
  // fixed height.
  layout->addWidget(AlternativesGrid, 1);
  layout->addLayout(buttons);

  connect(TakeBtn, &QPushButton::clicked, this, &TCompareWindow::TakeBtnClick);
  connect(CopyBtn, &QPushButton::clicked, this, &TCompareWindow::CopyBtnClick);
  connect(ExportBtn, &QPushButton::clicked, this, &TCompareWindow::ExportBtnClick);
  connect(CloseBtn, &QPushButton::clicked, this, &QWidget::close);
  connect(AlternativesGrid, &QTableWidget::itemSelectionChanged, this, &TCompareWindow::UpdateButtons);
  connect(AlternativesGrid, &QTableWidget::cellDoubleClicked, this, &TCompareWindow::TakeBtnClick);
  connect(&form, &TSelectionForm::InputsChanged, this, &TCompareWindow::Refresh);
  Refresh();

  // As wide as the tables want, as tall as the room when there are alternatives to list.
  const QScreen* screen = selectionForm.screen();
  // The smaller value counts in each direction: 1920 x 1040 of available screen gives 1000 x 680,
  // and 800 x 560 stays 800 x 560.
  const QSize room = screen ? screen->availableSize().boundedTo(LargestSize) : LargestSize;
  const QMargins margins = layout->contentsMargins();
  const int width =
      std::max(GridWidth(SizesGrid), GridWidth(AlternativesGrid)) + margins.left() + margins.right();
  // isVisibleTo asks whether the grid will show once the window does; isVisible would be false
  // here, as the window itself is not shown yet.
  const int height = AlternativesGrid->isVisibleTo(this) ? room.height() : sizeHint().height();
  // At least the layout's size hint, at most the room: in a room 1000 wide, a wanted width of 1200
  // becomes 1000, and a wanted width of 400 with a hint of 520 becomes 520.
  resize(QSize(width, height).expandedTo(sizeHint().boundedTo(room)).boundedTo(room));
  // The minimum size hint wins over the room, so on a small screen the maximum does not fall below
  // what the layout needs.
  setMaximumSize(room.expandedTo(minimumSizeHint()));
}

void TCompareWindow::keyPressEvent(QKeyEvent* event) {
  // Esc closes the window, as it closes a dialog.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    event->accept();
    return;
  }
  // Esc together with a modifier such as Shift comes here too and does not close the window.
  QWidget::keyPressEvent(event);
}

void TCompareWindow::Refresh() {
  const FilterApplication now = form.ReadApplication();
  // InputsChanged also follows a finished suggestion, which may leave the inputs as they were; the
  // comparison and the selected row then stay. On the first call `shown` is empty, so the
  // comparison always runs.
  if (shown && InputsOf(*shown) == InputsOf(now)) return;
  shown = now;
  comparison = CompareSizes(now);
  Fill();
}

// Shows one of three verdicts: the messages of a check that refused the inputs, the recommended
// size, or the text for no filter. Both grids are filled in each case, and visibility decides what
// is seen.
void TCompareWindow::Fill() {
  const QChar separator = SystemDecimalSeparator();
  if (!comparison.Check.Passed) {
    QStringList messages;
    for (const Message& message : comparison.Check.Messages) messages << message.Text;
    Verdict->setText(messages.join(u'\n'));
  } else if (comparison.Recommended != 0) {
    // Recommended counts from 1, with 0 for none: a value of 3 reads Sizes[2] and the third row of
    // the size table. The table's rows must therefore stand in the order of Sizes.
    const ComparedSize& recommended = comparison.Sizes[comparison.Recommended - 1];
    Verdict->setText(tr("%1 is the smallest suitable size: %2")
                         .arg(::SizeTable(comparison, separator).Rows[comparison.Recommended - 1].value(0),
                              recommended.PartNumber));
  } else {
    Verdict->setText(NoFilterMessage());
  }
  FillGrid(SizesGrid, ::SizeTable(comparison, separator));
  SizesGrid->setFixedHeight(GridHeight(SizesGrid));
  // Alternatives matter only when the inputs passed and no size suits them. The label then shows
  // even with an empty list, since it carries the sentence saying that no change helps; the grid
  // shows only with rows in it.
  const bool alternatives = comparison.Check.Passed && comparison.Recommended == 0;
  FillGrid(AlternativesGrid, ::AlternativeTable(comparison, separator));
  AlternativesLabel->setText(!alternatives ? QString()
                             : comparison.Alternatives.isEmpty()
                                 ? tr("No change of media, limits, cold "
                                      "temperature or flow makes a size suitable.")
                                 : tr("&What would fit:"));
  AlternativesLabel->setVisible(alternatives);
  AlternativesGrid->setVisible(alternatives && !comparison.Alternatives.isEmpty());
  // With the first row selected, the Take button can be used at once.
  if (!comparison.Alternatives.isEmpty()) AlternativesGrid->selectRow(0);
  // Called outright because the button states also depend on the check and the recommendation,
  // which can change without any selection signal.
  UpdateButtons();
}

void TCompareWindow::UpdateButtons() {
  const QList<QTableWidgetSelectionRange> selected = AlternativesGrid->selectedRanges();
  // The grid must be showing as well as have a selection, so a row in a hidden grid cannot be
  // taken.
  TakeBtn->setEnabled(AlternativesGrid->isVisibleTo(this) && !selected.isEmpty());
  // Without a recommended size the button stays in view, disabled if there is nothing to take; a
  // recommended size hides it.
  TakeBtn->setVisible(comparison.Recommended == 0);
  CopyBtn->setEnabled(comparison.Check.Passed);
  ExportBtn->setEnabled(comparison.Check.Passed);
}

void TCompareWindow::TakeBtnClick() {
  const QList<QTableWidgetSelectionRange> selected = AlternativesGrid->selectedRanges();
  // A double click on a cell arrives here without passing through the button, so the button's
  // state is checked as well as the selection.
  if (selected.isEmpty() || !TakeBtn->isEnabled()) return;
  // The row serves as an index into Alternatives, so the grid must list them in that same order.
  const int row = selected.first().topRow();
  if (row < 0 || row >= comparison.Alternatives.size()) return;
  // The change on the application as the window holds it now (order details entered since the
  // comparison stay), copied first: taking it makes the window compare again.
  const FilterApplication taken = WithChange(form.ReadApplication(), comparison.Alternatives[row]);
  form.TakeApplication(taken);
}

QString TCompareWindow::TablesAsTabSeparated() const {
  const QChar separator = SystemDecimalSeparator();
  // Made from the stored comparison, not read back from the grid's cells.
  QString text = TabSeparated(::SizeTable(comparison, separator));
  if (!comparison.Alternatives.isEmpty())
    text += u'\n' + TabSeparated(::AlternativeTable(comparison, separator));
  return text;
}

QByteArray TCompareWindow::TablesAsCsv() const {
  const QChar separator = SystemDecimalSeparator();
  QByteArray bytes = CsvBytes(::SizeTable(comparison, separator));
  if (!comparison.Alternatives.isEmpty())
    bytes += "\r\n" + CsvBytes(::AlternativeTable(comparison, separator));
  return bytes;
}

void TCompareWindow::CopyBtnClick() {
  // The disabled button does not guard a direct call, so the check is repeated here.
  if (!comparison.Check.Passed) return;
  QGuiApplication::clipboard()->setText(TablesAsTabSeparated());
}

void TCompareWindow::ExportBtnClick() {
  if (!comparison.Check.Passed) return;
  // Proposes the application file's own folder and name: "pump.v2.abc" gives "pump.v2.csv", as
  // only the last suffix is dropped. An application without a file gives no proposal.
  const QString start =
      form.FilePath().isEmpty()
          ? QString()
          : QFileInfo(form.FilePath())
                .dir()
                .filePath(QFileInfo(form.FilePath()).completeBaseName() + QStringLiteral(".csv"));
  QString path = Dialogs().AskSaveFileName(this, tr("Export Comparison"), start, tr("CSV files (*.csv)"));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
  const FileWriteResult written = WriteFileWhole(path, TablesAsCsv());
  if (!written.Ok())
    ShowError(this, tr("The comparison could not be written to \"%1\": %2")
                        .arg(QFileInfo(path).fileName(), written.Reason));
}
