/*
 * Lets the user pick an oil from the list of one brand at a time and hands back its text and
 * grade. The caller's choice sits in chosen_; showing the dialog reads its first letter to pick
 * the brand, fills the list and looks for the text in it. A click in the list replaces only the
 * grade, and the text follows when OK is pressed. Selections made by code run under
 * selectingByCode_, so they do not count as clicks and leave the grade alone.
 */
#include "gui/conditions/select_oil.h"

#include "gui/kit/deferred_icon.h"

#include <QButtonGroup>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct BrandLook {
  QString ButtonName;
  QString Hint;
  QString Name;  // the caption of ISO, the name set on a brand's picture
};

// The empty look at the end is reached only by a value that is none of the enumerators.
BrandLook LookOf(OilBrand brand) {
  switch (brand) {
    case OilBrand::ISO:
      return {QStringLiteral("ISOBtn"), TSelectOil::tr("ISO Grades"), TSelectOil::tr("ISO")};
    case OilBrand::Ampol:
      return {QStringLiteral("AmpolBtn"), TSelectOil::tr("Ampol"), TSelectOil::tr("Ampol")};
    case OilBrand::BP:
      return {QStringLiteral("BPBtn"), TSelectOil::tr("British Pretorleum"), TSelectOil::tr("BP")};
    case OilBrand::Castrol:
      return {QStringLiteral("CastrolBtn"), TSelectOil::tr("Castrol"), TSelectOil::tr("Castrol")};
    case OilBrand::Mobil:
      return {QStringLiteral("MobilBtn"), TSelectOil::tr("Mobil"), TSelectOil::tr("Mobil")};
    case OilBrand::Shell:
      return {QStringLiteral("ShellBtn"), TSelectOil::tr("Shell"), TSelectOil::tr("Shell")};
  }
  return {};
}

constexpr QSize PictureSize(72, 30);

// A brand's button picture: its name set in bold type on a plain white ground with a thin frame.
QPixmap BrandPicture(const QString& name, const QFont& baseFont) {
  constexpr qreal scale = 2.0;
  // Twice the logical size, 144 x 60 pixels, so that the text stays sharp on a dense screen; with
  // the ratio set below, the painting still works in 72 x 30 units.
  QPixmap picture(PictureSize * scale);
  picture.setDevicePixelRatio(scale);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(QPen(Qt::darkGray, 1));
  // The half-unit offset centres the one-unit pen inside the picture: the frame covers 0 to 1 at
  // the left and 71 to 72 at the right, so no edge is cut.
  painter.drawRect(QRectF(0.5, 0.5, PictureSize.width() - 1, PictureSize.height() - 1));
  QFont font = baseFont;
  font.setBold(true);
  // A font sized in pixels reports a point size of -1 and gets 10 points here; a 9 point font
  // becomes 10.35.
  font.setPointSizeF(baseFont.pointSizeF() > 0 ? baseFont.pointSizeF() * 1.15 : 10);
  const QRect inner(QPoint(0, 0), PictureSize);
  // Shrinks a long name by half points until it fits 64 units, four left free on each side, or the
  // size is down to 5 points.
  while (QFontMetrics(font).horizontalAdvance(name) > inner.width() - 8 && font.pointSizeF() > 5)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(inner, Qt::AlignCenter, name);
  return picture;
}

}  // namespace

// The brand buttons are listed in the order of the OilBrand values, because BrandButton() uses the
// value as the index. They are made before the list and the OK button exist, so MakeBrandButton()
// must not touch those.
TSelectOil::TSelectOil(QWidget* parent)
    : QDialog(parent),
      brandGroup_(new QButtonGroup(this)),
      brandButtons_{MakeBrandButton(OilBrand::ISO),   MakeBrandButton(OilBrand::Ampol),
                    MakeBrandButton(OilBrand::BP),    MakeBrandButton(OilBrand::Castrol),
                    MakeBrandButton(OilBrand::Mobil), MakeBrandButton(OilBrand::Shell)},
      oilList_(new QListWidget(this)),
      okBtn_(new QPushButton(tr("OK"), this)),
      cancelBtn_(new QPushButton(tr("Cancel"), this)) {
  setWindowTitle(tr("Select Oil"));
  oilList_->setObjectName(QStringLiteral("OilList"));
  oilList_->setAccessibleName(tr("Oils"));
  oilList_->setSelectionMode(QAbstractItemView::SingleSelection);
  const QFontMetrics metrics(oilList_->font());
  oilList_->setMinimumSize(metrics.horizontalAdvance(QStringLiteral("Castrol Hyspin VSH 3000")) + 48,
                           metrics.height() * 12);
  okBtn_->setObjectName(QStringLiteral("OKBtn"));
  cancelBtn_->setObjectName(QStringLiteral("CancelBtn"));
  okBtn_->setDefault(true);

  auto* brands = new QGridLayout;
  // Three buttons to a row: index 4 lands in row 1, column 1.
  for (std::size_t i = 0; i < brandButtons_.size(); ++i) {
    brandGroup_->addButton(brandButtons_[i]);
    brands->addWidget(brandButtons_[i], static_cast<int>(i / 3), static_cast<int>(i % 3));
  }
  // ChooseBrand() only checks the new button and relies on the group to release the old one.
  brandGroup_->setExclusive(true);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okBtn_);
  buttons->addWidget(cancelBtn_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(brands);
  layout->addWidget(oilList_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  for (OilBrand brand : AllOilBrands)
    connect(BrandButton(brand), &QToolButton::clicked, this, [this, brand] { ChooseBrand(brand); });
  connect(oilList_, &QListWidget::itemSelectionChanged, this, [this] {
    if (!selectingByCode_) OilListClick();
  });
  // A click on the entry already selected reads its grade again, as any click on the list does.
  connect(oilList_, &QListWidget::itemClicked, this, &TSelectOil::OilListClick);
  // The grade is read before OKBtnClick() stores the text and closes the dialog.
  connect(oilList_, &QListWidget::itemDoubleClicked, this, [this] {
    OilListClick();
    OKBtnClick();
  });
  connect(okBtn_, &QPushButton::clicked, this, &TSelectOil::OKBtnClick);
  connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);

  ChooseBrand(OilBrand::ISO);
}

QToolButton* TSelectOil::MakeBrandButton(OilBrand brand) {
  const BrandLook look = LookOf(brand);
  auto* button = new QToolButton(this);
  button->setObjectName(look.ButtonName);
  button->setToolTip(look.Hint);
  button->setCheckable(true);
  button->setAccessibleName(look.Name);
  button->setMinimumSize(PictureSize + QSize(8, 8));
  if (brand == OilBrand::ISO) {
    button->setText(look.Name);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  } else {
    // Painted when the dialog is first shown, not while the program starts.
    button->setIcon(
        DeferredIcon([name = look.Name, font = button->font()] { return QIcon(BrandPicture(name, font)); }));
    button->setIconSize(PictureSize);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  }
  return button;
}

QToolButton* TSelectOil::BrandButton(OilBrand brand) const {
  return brandButtons_[static_cast<std::size_t>(brand)];
}

// Only stores the choice; the list and the buttons follow at the next showEvent().
void TSelectOil::SetChosen(const OilChoice& oil) {
  chosen_ = oil;
}

void TSelectOil::SetSelectedOil(const QString& oil) {
  chosen_.Text = oil;
}

QString TSelectOil::SelectedOil() const {
  return chosen_.Text;
}

// Text that is no whole number gives grade 0: "46" becomes 46, "abc" becomes 0.
void TSelectOil::SetIsoText(const QString& grade) {
  chosen_.Grade = grade.toInt();
}

QString TSelectOil::IsoText() const {
  return QString::number(chosen_.Grade);
}

void TSelectOil::ChooseBrand(OilBrand brand) {
  // setChecked() does not emit clicked, so this does not call ChooseBrand() again.
  BrandButton(brand)->setChecked(true);
  // Emptying and refilling the list can report selection changes, which must not reach
  // OilListClick().
  selectingByCode_ = true;
  oilList_->clear();
  oilList_->addItems(OilList(brand));
  oilList_->setCurrentRow(-1);
  oilList_->clearSelection();
  selectingByCode_ = false;
  okBtn_->setEnabled(false);
}

bool TSelectOil::HasSelectedEntry() const {
  return !oilList_->selectedItems().isEmpty();
}

void TSelectOil::OilListClick() {
  const QList<QListWidgetItem*> selected = oilList_->selectedItems();
  if (selected.isEmpty()) {
    okBtn_->setEnabled(false);
    return;
  }
  chosen_.Grade = ChooseOilEntry(selected.front()->text()).Grade;
  okBtn_->setEnabled(true);
}

// Selects the first entry whose text matches exactly, case included; without a match nothing is
// selected. The grade is not read from the entry, so the one given by the caller stays in force.
void TSelectOil::SelectEntry(const QString& text) {
  selectingByCode_ = true;
  oilList_->clearSelection();
  oilList_->setCurrentRow(-1);
  for (int row = 0; row < oilList_->count(); ++row) {
    if (oilList_->item(row)->text() == text) {
      oilList_->setCurrentRow(row);
      oilList_->scrollToItem(oilList_->item(row));
      break;
    }
  }
  selectingByCode_ = false;
}

void TSelectOil::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous event comes from the window system, for example when a minimised window is
  // restored; going on would throw away the user's selection.
  if (event->spontaneous()) return;
  // A first letter that belongs to no brand leaves the list as it was last filled.
  if (chosen_.Text.isEmpty()) {
    ChooseBrand(OilBrand::ISO);
  } else if (const std::optional<OilBrand> brand = BrandForLetter(chosen_.Text.front())) {
    ChooseBrand(*brand);
  }
  // Must follow ChooseBrand(), which replaces the entries and clears the selection.
  SelectEntry(chosen_.Text);
  // SelectEntry() bypasses OilListClick(), so the OK button has to be brought in line here.
  okBtn_->setEnabled(HasSelectedEntry());
  oilList_->setFocus();
}

// Takes the text only. After a click the grade is already in chosen_; for a preselected entry it
// is still the caller's.
void TSelectOil::OKBtnClick() {
  const QList<QListWidgetItem*> selected = oilList_->selectedItems();
  if (selected.isEmpty()) return;
  chosen_.Text = selected.front()->text();
  accept();
}
