#pragma once
// The return-line selection window (series LK): the shared selection window without a valve,
// with the additional features row, the four return-line connections, and the connection size
// or SAE-flange rule settled after a size has been found.

#include "core/engine/rl_filter.h"

#include "gui/selection/selection_form.h"

class TReturnLineForm : public TSelectionForm {
  Q_OBJECT
 public:
  TReturnLineForm(TRLFilter& record, UnitSystem units, const SeriesDialogs& dialogs,
                  QWidget* parent = nullptr);

 protected:
  [[nodiscard]] SeriesRecord RecordValue() const override;
  void TakeRecord(const SeriesRecord& sized) override;
  void ReadSeriesInputs(SuggestInputs& inputs) const override;
  void ShowSeriesInputs(const SuggestInputs& inputs) override;
  [[nodiscard]] std::optional<int> ConnectionSizeItemOf(const SeriesRecord& sized) const override;
  [[nodiscard]] std::optional<int> AskConnectionSize(const SuggestOutcome& outcome) override;
  [[nodiscard]] std::unique_ptr<QDialog> MakeOrderForm() override;

  void BuildSeriesRows() override;
  void ClearSeriesSuggestion() override;

  void ConnectComboChange() override;
  void FilterOptionBtnClick() override;
  void IndicatorOptionBtnClick() override;

 private:
  void FeatureOptionBtnClick();

  TRLFilter& rlRecord;
  // The series' own controls (the additional features row), made by the constructor after the shared ones.
  struct SeriesControls {
    TOptionField* FeatureEdit = nullptr;
    QPushButton* FeatureOptionBtn = nullptr;
  };
  [[nodiscard]] SeriesControls& SeriesUi() { return seriesControls_; }
  [[nodiscard]] const SeriesControls& SeriesUi() const { return seriesControls_; }
  SeriesControls seriesControls_;
};
