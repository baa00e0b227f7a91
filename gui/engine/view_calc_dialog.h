#pragma once
// The calculations dialog of a series: one tab per size, the grid of viscosities, multipliers
// and drops, the verdict lines, the pressure-drop chart of all sizes and "Override". Every change
// of the tab index (by click or by SetTabIndex) sets the record's TestSize to that tab's size and
// runs the model on it; the chart is then built afresh for that size from a copy of the record.
// Result: ResultOk for "Override", ResultCancel for "Close" or the title bar.

#include "core/engine/filter_application.h"
#include "core/engine/pressure_drop.h"
#include "core/units.h"

#include <QDialog>

#include <memory>

struct CalcView;
struct DropChart;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabBar;
class QTableWidget;
class TDropChartView;

class TViewCalcDialog : public QDialog {
  Q_OBJECT
 public:
  // The record to show, of the dialog's series; the tab index is kept until SetTabIndex.
  void SetRecord(const SeriesRecord& record);
  // The dialog's copy: its TestSize is the size on display.
  [[nodiscard]] const SeriesRecord& Record() const { return record_; }
  [[nodiscard]] const TSelectionRecord& ShownRecord() const;
  [[nodiscard]] int ShownSize() const { return ShownRecord().TestSize; }

  // The unit system of the window that opens the dialog: the model reads the record's numbers in
  // it, and the view and the chart show it. Taken before the record and the tab are set.
  [[nodiscard]] UnitSystem Units() const { return units_; }
  void SetUnits(UnitSystem units);
  // -1 selects no tab; the handler then selects the first.
  void SetTabIndex(int index);
  [[nodiscard]] int TabIndex() const;

 protected:
  TViewCalcDialog(const SeriesRecord& record, UnitSystem units, QWidget* parent);

  void showEvent(QShowEvent* event) override;
  // A font set on the dialog after it was made sizes the grid and the verdict anew.
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The controls, made together by the constructor.
  struct Controls {
    QTableWidget* Grid = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QTabBar* Tabs = nullptr;
    TDropChartView* Chart = nullptr;
    QScrollArea* ChartArea = nullptr;
    QLabel* UnitsLabel = nullptr;
    QPushButton* OverrideButton = nullptr;
    QPushButton* CloseButton = nullptr;
  };
  [[nodiscard]] Controls MakeControls();
  [[nodiscard]] const Controls& Ui() const { return controls_; }
  // Sizes the dialog to its preferred size, or to the screen it opens on when that is smaller.
  void FitToScreen();
  void TabSet1Click();
  void ShowView(const CalcView& view);

  // The model on the copy's TestSize.
  [[nodiscard]] DropResult RunModel();

  const Series series_;
  SeriesRecord record_;
  UnitSystem units_;
  int tabIndex_ = -1;  // -1: no tab selected
  const Controls controls_;
};

class Tviewcalc : public TViewCalcDialog {  // high pressure
  Q_OBJECT
 public:
  explicit Tviewcalc(const THPFilter& record, UnitSystem units, QWidget* parent = nullptr);
};

class TRLViewCalc : public TViewCalcDialog {  // return line
  Q_OBJECT
 public:
  explicit TRLViewCalc(const TRLFilter& record, UnitSystem units, QWidget* parent = nullptr);
};
