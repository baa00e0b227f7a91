#pragma once
// The oil dialog: six brand buttons (ISO and five brands), the brand's list of entries, OK/Cancel.
// Contract with a caller: give the oil field's text and the current grade with SetChosen(), show
// the dialog modally through Dialogs().Exec(), and on OK read Chosen(). A click on an entry takes
// its grade (engine/option_choices.h); confirming the preselected entry keeps the caller's grade.
// Cancel changes nothing.

#include "core/conditions/oil.h"
#include "core/engine/option_choices.h"

#include <QDialog>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QListWidget;
class QPushButton;
class QToolButton;

class TSelectOil : public QDialog {
  Q_OBJECT
 public:
  explicit TSelectOil(QWidget* parent = nullptr);

  void SetChosen(const OilChoice& oil);
  [[nodiscard]] const OilChoice& Chosen() const { return chosen_; }
  // The chosen oil's parts, the grade as its decimal text.
  void SetSelectedOil(const QString& oil);
  [[nodiscard]] QString SelectedOil() const;
  void SetIsoText(const QString& grade);
  [[nodiscard]] QString IsoText() const;

 protected:
  void showEvent(QShowEvent* event) override;  // FormActivate

 private:
  QToolButton* MakeBrandButton(OilBrand brand);
  QToolButton* BrandButton(OilBrand brand) const;
  // ISOBtnClick: the brand's button down, its list shown with nothing selected, OK disabled.
  void ChooseBrand(OilBrand brand);
  // OilListClick: the grade of the selected entry into the ISO text, OK enabled.
  void OilListClick();
  void OKBtnClick();
  void SelectEntry(const QString& text);
  [[nodiscard]] bool HasSelectedEntry() const;

  OilChoice chosen_;
  bool selectingByCode_ = false;
  QButtonGroup* const brandGroup_;
  const std::array<QToolButton*, 6> brandButtons_;
  QListWidget* const oilList_;
  QPushButton* const okBtn_;
  QPushButton* const cancelBtn_;
};
