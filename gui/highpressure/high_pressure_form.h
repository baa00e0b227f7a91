#pragma once
// The high-pressure selection window (series HK): the shared selection window with the valve
// row, the five high-pressure connections and the high-pressure record and dialogs.

#include "core/engine/hp_filter.h"

#include "gui/selection/selection_form.h"

class THighPressureForm : public TSelectionForm {
  Q_OBJECT
 public:
  THighPressureForm(THPFilter& record, UnitSystem units, const SeriesDialogs& dialogs,
                    QWidget* parent = nullptr);

 protected:
  [[nodiscard]] SeriesRecord RecordValue() const override;
  void TakeRecord(const SeriesRecord& sized) override;
  void ReadSeriesInputs(SuggestInputs& inputs) const override;
  void ShowSeriesInputs(const SuggestInputs& inputs) override;
  [[nodiscard]] std::unique_ptr<QDialog> MakeOrderForm() override;

  void BuildSeriesRows() override;

  void ConnectComboChange() override;
  void FilterOptionBtnClick() override;
  void IndicatorOptionBtnClick() override;

 private:
  void ValveComboChange();

  THPFilter& hpRecord;
  // The series' own controls (the valve row), made by the constructor after the shared ones.
  struct SeriesControls {
    TOptionCombo* ValveCombo = nullptr;
  };
  [[nodiscard]] SeriesControls& SeriesUi() { return seriesControls_; }
  [[nodiscard]] const SeriesControls& SeriesUi() const { return seriesControls_; }
  SeriesControls seriesControls_;
};
