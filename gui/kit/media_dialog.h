#pragma once
// The filter media dialog of both series: "Filter Material" on the left, "Micron Rating" on the
// right, and the rule that only a rating offered for the chosen media can be confirmed. The series
// differ only in their items, availability table, Cancel button name and client area.

#include "core/engine/selection_record.h"

#include "gui/kit/option_dialog.h"

class QButtonGroup;
class QGroupBox;
class TOptionField;
class QRadioButton;
class TRadioGroup;

class TMediaDialog : public TOptionDialog {
  Q_OBJECT
 public:
  [[nodiscard]] Series MediaSeries() const { return series_; }
  [[nodiscard]] TRadioGroup* FilterMaterial() const { return filterMaterial_; }
  [[nodiscard]] QGroupBox* MicronGroup() const { return micronGroup_; }
  [[nodiscard]] QRadioButton* MicronButton(int micronCode) const;

  // Position of the selected media item, -1 when none is selected.
  [[nodiscard]] int MediaIndex() const;
  // As a selection from code: runs FilterMaterialClick when the selection really changes.
  void SelectMedia(int index);
  // The checked micron button's position counted from 1, 0 when none is checked.
  [[nodiscard]] int CheckedMicron() const;
  // Checking from code runs FilterMaterialClick when the button was unchecked; unchecking runs nothing.
  void SetMicronChecked(int micronCode, bool checked);

  // Enables the micron ratings offered for the selected media, unchecks the others, and enables
  // OK only with a media and a rating chosen.
  void FilterMaterialClick();

 protected:
  TMediaDialog(Series series, const QString& cancelName, QSize clientArea, QWidget* parent);

 private:
  const Series series_;
  TRadioGroup* const filterMaterial_;
  QGroupBox* const micronGroup_;
  QButtonGroup* const microns_;
};

// The window side of the media dialog, shared by both series: presets the dialog from the record,
// shows it through Dialogs().Exec(), and on OK writes MediaCode and MicronCode and the field's text
// (first the media text, then with the rating's suffix). Takes ownership of the dialog and
// destroys it. Returns true on OK.
bool EditMedia(TMediaDialog* dialog, TSelectionRecord& record, TOptionField* mediaField);
