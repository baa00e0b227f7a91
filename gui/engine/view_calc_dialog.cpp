#include "gui/engine/view_calc_dialog.h"

#include "core/engine/calc_view.h"
#include "core/number_format.h"

#include "gui/engine/drop_chart_view.h"
#include "gui/kit/focus_ring.h"
#include "gui/kit/screen_fit.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int GridColumns = 4;
constexpr int GridRows = 6;
constexpr int ColumnWidth = 99;
constexpr int RowHeight = 20;
constexpr int MemoLines = 3;

// The classic columns and rows hold the captions in the classic font; a larger font (the
// desktop's, or one set on the dialog later) widens the column of a caption that would be cut, and
// heightens the rows with it.
void FitGridToFont(QTableWidget* grid) {
  const QFontMetrics metrics = grid->fontMetrics();
  const int textMargin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
  int width = 0;
  for (int column = 0; column < GridColumns; ++column) {
    int widest = ColumnWidth;
    for (int row = 0; row < GridRows; ++row)
      widest = std::max(widest, metrics.horizontalAdvance(grid->item(row, column)->text()) + textMargin + 1);
    grid->setColumnWidth(column, widest);
    width += widest;
  }
  const int rowHeight = std::max(RowHeight, metrics.height() + 4);
  grid->verticalHeader()->setDefaultSectionSize(rowHeight);
  grid->setFixedSize(width + 2 * grid->frameWidth(), GridRows * rowHeight + 2 * grid->frameWidth());
}

// Three lines of the verdict in the memo's font.
void FitMemoToFont(QPlainTextEdit* memo) {
  const QMargins margins = memo->contentsMargins();
  memo->setFixedHeight(MemoLines * memo->fontMetrics().lineSpacing() +
                       2 * static_cast<int>(memo->document()->documentMargin()) + margins.top() +
                       margins.bottom());
}

QTableWidget* MakeGrid(QWidget* parent) {
  auto* grid = new QTableWidget(GridRows, GridColumns, parent);
  grid->setObjectName(QStringLiteral("StringGrid1"));
  grid->setAccessibleName(TViewCalcDialog::tr("Calculations"));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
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
  // The grid takes the focus so that a screen reader can walk its cells with the arrow keys; the
  // hidden headers carry the captions, which it reads as each cell's column and row.
  grid->setFocusPolicy(Qt::StrongFocus);
  grid->setTabKeyNavigation(false);
  grid->setHorizontalHeaderLabels(QStringList{QString()} + CalcColumnCaptions());
  grid->setVerticalHeaderLabels(QStringList{QString()} + CalcRowCaptions());
  // The style's tint of a focused grid is faint: a frame shows where the focus is.
  new TFocusRing(grid);

  const QBrush captionBackground = grid->palette().brush(QPalette::Button);
  for (int row = 0; row < GridRows; ++row) {
    for (int column = 0; column < GridColumns; ++column) {
      auto* cell = new QTableWidgetItem;
      cell->setFlags(Qt::ItemIsEnabled);
      if (row == 0 || column == 0) cell->setBackground(captionBackground);
      grid->setItem(row, column, cell);
    }
  }
  for (int column = 1; column < GridColumns; ++column)
    grid->item(0, column)->setText(CalcColumnCaptions().at(column - 1));
  for (int row = 1; row < GridRows; ++row) grid->item(row, 0)->setText(CalcRowCaptions().at(row - 1));
  FitGridToFont(grid);
  return grid;
}

QPlainTextEdit* MakeMemo(QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setAccessibleName(TViewCalcDialog::tr("Verdict"));
  memo->setReadOnly(true);
  memo->setFocusPolicy(Qt::NoFocus);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  FitMemoToFont(memo);
  return memo;
}

QTabBar* MakeTabs(Series series, QWidget* parent) {
  auto* tabs = new QTabBar(parent);
  tabs->setObjectName(QStringLiteral("TabSet1"));
  tabs->setShape(QTabBar::RoundedSouth);
  tabs->setExpanding(false);
  tabs->setAccessibleName(TViewCalcDialog::tr("Filter sizes"));
  for (const QString& caption : CalcTabCaptions(series)) tabs->addTab(caption);
  return tabs;
}

// The chart's scroll area asks for the chart's whole size; QScrollArea caps its wish at a few
// dozen lines of text.
class ChartArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  [[nodiscard]] QSize sizeHint() const override {
    if (!widget()) return QScrollArea::sizeHint();
    return widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
  }
};

QPushButton* MakeButton(const QString& objectName, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TViewCalcDialog::TViewCalcDialog(const SeriesRecord& record, UnitSystem units, QWidget* parent)
    : QDialog(parent),
      series_(std::holds_alternative<THPFilter>(record) ? Series::HighPressure : Series::ReturnLine),
      record_(record),
      units_(units),
      controls_(MakeControls()) {
  setWindowTitle(tr("Calculations"));
}

void TViewCalcDialog::SetUnits(UnitSystem units) {
  units_ = units;
  Ui().UnitsLabel->setText(PressureUnitsLine(units_));
}

void TViewCalcDialog::SetRecord(const SeriesRecord& record) {
  Q_ASSERT(record.index() == record_.index());
  if (record.index() == record_.index()) record_ = record;
}

const TSelectionRecord& TViewCalcDialog::ShownRecord() const {
  return std::visit([](const auto& record) -> const TSelectionRecord& { return record; }, record_);
}

DropResult TViewCalcDialog::RunModel() {
  return std::visit([this](auto& record) { return ComputeDrops(record, units_); }, record_);
}

void TViewCalcDialog::FitToScreen() {
  const QScreen* const where = OpeningScreen(this);
  if (!where) return;
  const QSize room = ScreenRoom(this, where);
  setMaximumSize(room.expandedTo(minimumSizeHint()));
  resize(sizeHint().boundedTo(maximumSize()).expandedTo(minimumSizeHint()));
}

TViewCalcDialog::Controls TViewCalcDialog::MakeControls() {
  Controls made;
  made.Grid = MakeGrid(this);
  made.Memo = MakeMemo(this);
  made.Tabs = MakeTabs(series_, this);
  made.Chart = new TDropChartView(this);
  made.UnitsLabel = new QLabel(this);
  made.OverrideButton = MakeButton(QStringLiteral("OverrideBtn"), tr("&Override"), this);
  made.CloseButton = MakeButton(QStringLiteral("BitBtn1"), tr("&Close"), this);
  made.UnitsLabel->setObjectName(QStringLiteral("PressureUnitsLabel"));
  made.CloseButton->setFocusPolicy(Qt::ClickFocus);
  made.CloseButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(made.UnitsLabel);
  buttons->addStretch();
  buttons->addWidget(made.OverrideButton);
  buttons->addWidget(made.CloseButton);

  // The chart is the one part that gives way on a small screen: it shrinks to its smallest
  // readable size, then scrolls. The grid, the verdict, the tabs and the buttons always show.
  made.ChartArea = new ChartArea(this);
  made.ChartArea->setObjectName(QStringLiteral("DropChartArea"));
  made.ChartArea->setWidget(made.Chart);
  made.ChartArea->setWidgetResizable(true);
  made.ChartArea->setFrameShape(QFrame::NoFrame);
  made.ChartArea->setFocusPolicy(Qt::NoFocus);
  made.ChartArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  made.ChartArea->setMinimumHeight(4 * fontMetrics().lineSpacing());

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(made.Grid);
  layout->addWidget(made.Memo);
  layout->addWidget(made.Tabs);
  layout->addWidget(made.ChartArea, 1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetMinimumSize);

  connect(made.OverrideButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(made.CloseButton, &QPushButton::clicked, this, &QDialog::reject);
  // A click on the tab already shown while no tab is selected must count as a change too. A
  // click on the empty end of the row (index -1) is no choice of a tab.
  connect(made.Tabs, &QTabBar::tabBarClicked, this, [this](int index) {
    if (index >= 0) SetTabIndex(index);
  });
  connect(made.Tabs, &QTabBar::currentChanged, this, &TViewCalcDialog::SetTabIndex);
  return made;
}

void TViewCalcDialog::SetTabIndex(int index) {
  if (index < -1 || index >= Ui().Tabs->count() || index == tabIndex_) return;
  tabIndex_ = index;
  if (index >= 0) {
    const QSignalBlocker blocker(Ui().Tabs);
    Ui().Tabs->setCurrentIndex(index);
  }
  TabSet1Click();
}

int TViewCalcDialog::TabIndex() const {
  return tabIndex_;
}

void TViewCalcDialog::showEvent(QShowEvent* event) {
  // Before the dialog places itself over its parent (QDialog::showEvent), at its fitted size.
  if (!event->spontaneous()) FitToScreen();
  Ui().UnitsLabel->setText(PressureUnitsLine(units_));
  QDialog::showEvent(event);
}

void TViewCalcDialog::changeEvent(QEvent* event) {
  // The children have the new font by the time the dialog hears of it.
  if (event->type() == QEvent::FontChange) {
    FitGridToFont(Ui().Grid);
    FitMemoToFont(Ui().Memo);
  }
  QDialog::changeEvent(event);
}

void TViewCalcDialog::keyPressEvent(QKeyEvent* event) {
  // Enter presses the focused button, as Space does. The buttons are no default buttons, so that
  // Enter elsewhere in the dialog neither overrides nor closes.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    auto* const button = qobject_cast<QPushButton*>(focusWidget());
    if (button && button->isEnabled() && isAncestorOf(button)) {
      button->click();
      event->accept();
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

void TViewCalcDialog::TabSet1Click() {
  // Selecting the first tab runs this handler for it; this run then goes on with that tab too.
  if (tabIndex_ < 0) SetTabIndex(0);
  const int size = tabIndex_ + 1;
  std::visit([size](auto& record) { record.TestSize = static_cast<quint8>(size); }, record_);
  const DropResult result = RunModel();
  ShowView(BuildCalcView(series_, result, ShownRecord(), units_, SystemDecimalSeparator()));
  Ui().Chart->SetChart(std::visit(
      [&](const auto& record) { return BuildDropChart(record, size, units_, SystemDecimalSeparator()); },
      record_));
}

void TViewCalcDialog::ShowView(const CalcView& view) {
  for (int row = 1; row < GridRows; ++row)
    for (int column = 1; column < GridColumns; ++column)
      Ui().Grid->item(row, column)->setText(view.Cells[row - 1][column - 1]);
  Ui().Memo->setPlainText((view.MemoLines + view.FurtherReasons).join(QLatin1Char('\n')));
  Ui().OverrideButton->setEnabled(view.OverrideEnabled);
  // A screen reader announces the tab it moves to with the size's verdict, and reads the verdict
  // with the grid.
  for (int tab = 0; tab < Ui().Tabs->count(); ++tab)
    Ui().Tabs->setAccessibleTabName(tab, tab == tabIndex_ ? view.Announcement : QString());
  Ui().Grid->setAccessibleDescription(view.Announcement);
  if (QAccessible::isActive()) {
    QAccessibleEvent changed(Ui().Tabs, QAccessible::NameChanged);
    changed.setChild(tabIndex_);
    QAccessible::updateAccessibility(&changed);
  }
}

Tviewcalc::Tviewcalc(const THPFilter& record, UnitSystem units, QWidget* parent)
    : TViewCalcDialog(record, units, parent) {
  setObjectName(QStringLiteral("viewcalc"));
}

TRLViewCalc::TRLViewCalc(const TRLFilter& record, UnitSystem units, QWidget* parent)
    : TViewCalcDialog(record, units, parent) {
  setObjectName(QStringLiteral("RLViewCalc"));
}
