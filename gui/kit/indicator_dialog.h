#pragma once
// The contamination-indicator dialog of both series: "Indicator Type" on the left and a detail
// group on the right (the voltage of a high-pressure indicator, the position of a return-line
// one). The detail group is enabled only for the types that need it, loses its selection for the
// others, and OK stays disabled while a type that needs a detail has none.

#include "gui/kit/option_dialog.h"

class QVBoxLayout;
class TRadioGroup;

class TIndicatorDialog : public TOptionDialog {
  Q_OBJECT
 public:
  [[nodiscard]] TRadioGroup* IndicatorType() const { return indicatorType_; }
  [[nodiscard]] TRadioGroup* Detail() const { return detail_; }

  // The rules, run by a click on either group and by selections from code.
  virtual void IndicatorTypeClick();

 protected:
  enum class ButtonPlacement {
    BottomRow,    // OK and Cancel side by side under both groups
    RightColumn,  // OK and Cancel one above the other under the detail group
  };
  struct DetailGroup {
    QString ObjectName;
    QString Caption;
    QStringList Items;
  };
  // The first type is selected and the detail group disabled without a selection, as the dialog starts.
  TIndicatorDialog(const QString& caption, QSize clientArea, const QString& cancelName,
                   const QStringList& types, const DetailGroup& detail, ButtonPlacement placement,
                   QWidget* parent);

  // Whether the type at this position needs a detail selection.
  [[nodiscard]] virtual bool NeedsDetail(int typeIndex) const = 0;
  // The column under the detail group, for controls of one series (placed before the buttons).
  [[nodiscard]] QVBoxLayout* RightColumn() const { return rightColumn_; }

 private:
  TRadioGroup* const indicatorType_;
  TRadioGroup* const detail_;
  QVBoxLayout* const rightColumn_;
};
