/*
 * Shows the computed drops of one filter size at a time as a grid of figures, a verdict text and a
 * chart. Choosing a tab goes through SetTabIndex() to TabSet1Click(), which writes the size into
 * the record, runs the series' model and fills the grid, memo and chart. The two derived dialogs
 * supply the model run and the chart for their record type. The widgets are made once, by
 * EnsureBuilt(), either in the constructor or when the dialog is first shown or given a tab, so
 * code that touches them must come after that call.
 */
#include "engine/calculations_dialog.h"

#include "engine/calc_view.h"
#include "engine/drop_chart_view.h"
#include "number_format.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

constexpr int GridColumns = 4;
constexpr int GridRows = 6;
constexpr int ColumnWidth = 99;
constexpr int RowHeight = 20;
constexpr int MemoLines = 3;

QTableWidget* MakeGrid(QWidget* parent) {
  auto* grid = new QTableWidget(GridRows, GridColumns, parent);
  grid->setObjectName(QStringLiteral("StringGrid1"));
  grid->setAccessibleName(QObject::tr("Calculations"));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
    // Lifts the style's minimum section size, which could otherwise keep the rows from being as
    // low as RowHeight.
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  grid->horizontalHeader()->setDefaultSectionSize(ColumnWidth);
  grid->verticalHeader()->setDefaultSectionSize(RowHeight);
  grid->setShowGrid(true);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  // Exactly the cells plus the frame, which is why the scroll bars can be off: with a frame of 1
  // that is 398 x 122.
  grid->setFixedSize(GridColumns * ColumnWidth + 2 * grid->frameWidth(),
                     GridRows * RowHeight + 2 * grid->frameWidth());

  const QBrush captionBackground = grid->palette().brush(QPalette::Button);
  for (int row = 0; row < GridRows; ++row) {
    for (int column = 0; column < GridColumns; ++column) {
      // Each cell needs its item now: item() returns null for a cell never set, and the captions
      // below and ShowView() write through it.
      auto* cell = new QTableWidgetItem;
      cell->setFlags(Qt::ItemIsEnabled);
      if (row == 0 || column == 0) cell->setBackground(captionBackground);
      grid->setItem(row, column, cell);
    }
  }
  // Column 0 holds the row captions, so grid column 1 takes caption 0; the rows are shifted in the
  // same way.
  for (int column = 1; column < GridColumns; ++column)
    grid->item(0, column)->setText(CalcColumnCaptions().at(column - 1));
  for (int row = 1; row < GridRows; ++row) grid->item(row, 0)->setText(CalcRowCaptions().at(row - 1));
  return grid;
}

QPlainTextEdit* MakeMemo(QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setReadOnly(true);
  memo->setFocusPolicy(Qt::NoFocus);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  const QMargins margins = memo->contentsMargins();
  // Room for three text lines plus the document margin and the widget's margins, above and below.
  // With a line spacing of 15, a document margin of 4 and widget margins of 1 this gives 45 + 8 +
  // 2 = 55.
  memo->setFixedHeight(MemoLines * memo->fontMetrics().lineSpacing() +
                       2 * static_cast<int>(memo->document()->documentMargin()) + margins.top() +
                       margins.bottom());
  return memo;
}

// The order of the captions matters, since TabSet1Click() turns a tab's position into the size
// number.
QTabBar* MakeTabs(Series series, QWidget* parent) {
  auto* tabs = new QTabBar(parent);
  tabs->setObjectName(QStringLiteral("TabSet1"));
  tabs->setShape(QTabBar::RoundedSouth);
  tabs->setExpanding(false);
  for (const QString& caption : CalcTabCaptions(series)) tabs->addTab(caption);
  return tabs;
}

QPushButton* MakeButton(const QString& objectName, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
  // one of them.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TViewCalcDialog::TViewCalcDialog(Series series, TSelectionRecord& record, UnitSystem units, QWidget* parent,
                                 WidgetBuild build)
    : QDialog(parent), series_(series), record_(record), units_(units) {
  setWindowTitle(tr("Calculations"));
  // Building is possible this early because EnsureBuilt() calls neither RunModel() nor
  // BuildChart(), whose overrides do not exist until the derived constructor runs.
  if (build == WidgetBuild::AtCreation) EnsureBuilt();
}

// show() and exec() both come through here, so the layout is complete before the dialog is sized
// and showEvent() finds its label.
void TViewCalcDialog::setVisible(bool visible) {
  if (visible) EnsureBuilt();
  QDialog::setVisible(visible);
}

void TViewCalcDialog::EnsureBuilt() {
  // grid_ doubles as the mark that the widgets exist; a second run would create them again.
  if (grid_) return;
  grid_ = MakeGrid(this);
  memo_ = MakeMemo(this);
  tabs_ = MakeTabs(series_, this);
  chart_ = new TDropChartView(this);
  unitsLabel_ = new QLabel(this);
  overrideButton_ = MakeButton(QStringLiteral("OverrideBtn"), tr("&Override"), this);
  closeButton_ = MakeButton(QStringLiteral("BitBtn1"), tr("&Close"), this);
  unitsLabel_->setObjectName(QStringLiteral("PressureUnitsLabel"));
  // Leaves the button out of the Tab key's round; it still takes the focus on a click.
  closeButton_->setFocusPolicy(Qt::ClickFocus);
  closeButton_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(unitsLabel_);
  buttons->addStretch();
  buttons->addWidget(overrideButton_);
  buttons->addWidget(closeButton_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_);
  layout->addWidget(memo_);
  layout->addWidget(tabs_);
  layout->addWidget(chart_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The caller tells the two buttons apart by the dialog's result: accepted for Override, rejected
  // for Close.
  connect(overrideButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
  // A click on the tab already shown while no tab is selected must count as a change too. A
  // click on the empty end of the row (index -1) is no choice of a tab.
  connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
    if (index >= 0) SetTabIndex(index);
  });
  // Catches changes made without a click, such as by the arrow keys. A change reported by both
  // signals is acted on once, as SetTabIndex() drops an index equal to tabIndex_.
  connect(tabs_, &QTabBar::currentChanged, this, &TViewCalcDialog::SetTabIndex);
}

// Accepts -1 up to the last tab and ignores other values. -1 does not last: TabSet1Click() moves
// on to the first tab, so the call ends with tabIndex_ at 0.
void TViewCalcDialog::SetTabIndex(int index) {
  EnsureBuilt();
  if (index < -1 || index >= tabs_->count() || index == tabIndex_) return;
  tabIndex_ = index;
  if (index >= 0) {
    // The handler is called directly below, so the tab bar's own change signal is held back.
    const QSignalBlocker blocker(tabs_);
    tabs_->setCurrentIndex(index);
  }
  TabSet1Click();
}

int TViewCalcDialog::TabIndex() const {
  return tabIndex_;
}

void TViewCalcDialog::showEvent(QShowEvent* event) {
  unitsLabel_->setText(PressureUnitsLine(units_));
  QDialog::showEvent(event);
}

void TViewCalcDialog::TabSet1Click() {
  // Selecting the first tab runs this handler for it; this run then goes on with that tab too.
  if (tabIndex_ < 0) SetTabIndex(0);
  // Sizes count from 1: tab 0 is size 1, tab 3 is size 4. Set before the view and the chart are
  // built, since the one takes the record and the other the size.
  record_.TestSize = static_cast<quint8>(tabIndex_ + 1);
  const DropResult result = RunModel();
  ShowView(BuildCalcView(series_, result, record_, units_, SystemDecimalSeparator()));
  chart_->SetChart(BuildChart(record_.TestSize));
}

// Fills only the inner cells and leaves the captions alone. view.Cells counts from 0, so grid cell
// (1, 1) shows Cells[0][0] and cell (5, 3) shows Cells[4][2].
void TViewCalcDialog::ShowView(const CalcView& view) {
  for (int row = 1; row < GridRows; ++row)
    for (int column = 1; column < GridColumns; ++column)
      grid_->item(row, column)->setText(view.Cells[row - 1][column - 1]);
  memo_->setPlainText(view.MemoLines.join(QLatin1Char('\n')));
  overrideButton_->setEnabled(view.OverrideEnabled);
}

// The base class gets the record as a TSelectionRecord; filter_ keeps its full type, which the
// model and chart calls below are given.
Tviewcalc::Tviewcalc(THPFilter& record, UnitSystem units, QWidget* parent, WidgetBuild build)
    : TViewCalcDialog(Series::HighPressure, record, units, parent, build), filter_(record) {
  setObjectName(QStringLiteral("viewcalc"));
}

DropResult Tviewcalc::RunModel() {
  return ComputeDrops(filter_, Units());
}

// shownSize counts from 1, like TestSize.
DropChart Tviewcalc::BuildChart(int shownSize) const {
  return BuildDropChart(filter_, shownSize, Units(), SystemDecimalSeparator());
}

TRLViewCalc::TRLViewCalc(TRLFilter& record, UnitSystem units, QWidget* parent, WidgetBuild build)
    : TViewCalcDialog(Series::ReturnLine, record, units, parent, build), filter_(record) {
  setObjectName(QStringLiteral("RLViewCalc"));
}

// Called from TabSet1Click() on each change of tab, so the drops are computed anew for the record
// as it then stands.
DropResult TRLViewCalc::RunModel() {
  return ComputeDrops(filter_, Units());
}

DropChart TRLViewCalc::BuildChart(int shownSize) const {
  return BuildDropChart(filter_, shownSize, Units(), SystemDecimalSeparator());
}
