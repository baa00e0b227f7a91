#include "gui/kit/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QStyle>

#include <algorithm>

namespace {

class TAccessKeyClick : public QObject {
 public:
  explicit TAccessKeyClick(QAbstractButton* button) : QObject(button), button_(button) {
    button->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != button_ || event->type() != QEvent::Shortcut) return false;
    if (!button_->isEnabled() || static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;
    button_->click();
    button_->setFocus(Qt::ShortcutFocusReason);
    return true;
  }

 private:
  QAbstractButton* const button_;
};

}  // namespace

TRadioGroup::TRadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)), grid_(new QGridLayout(this)) {
  buttons_->setExclusive(true);
  connect(buttons_, &QButtonGroup::idClicked, this, &TRadioGroup::Click);
}

void TRadioGroup::SetItems(const QStringList& items) {
  const QList<QAbstractButton*> old = buttons_->buttons();
  for (QAbstractButton* button : old) {
    buttons_->removeButton(button);
    grid_->removeWidget(button);
    delete button;
  }
  items_ = items;
  for (int i = 0; i < items_.size(); ++i) {
    auto* button = new QRadioButton(items_.at(i), this);
    buttons_->addButton(button, i);
    ClickOnAccessKey(button);
    // Items replaced while the group is on screen appear at once, not only after the next event loop pass.
    button->show();
  }
  Arrange();
}

void TRadioGroup::SetColumns(int columns) {
  columns_ = qMax(1, columns);
  Arrange();
}

void TRadioGroup::Arrange() {
  for (QAbstractButton* button : buttons_->buttons()) grid_->removeWidget(button);
  const int count = Count();
  const int rows = qMax(1, (count + columns_ - 1) / columns_);
  for (int i = 0; i < count; ++i) grid_->addWidget(buttons_->button(i), i % rows, i / rows);
  // Every column takes an equal share of the width, also those that stay empty: two items in a
  // group of three columns sit in the first two thirds, not in halves. Equal shares need equal
  // minimum widths and stretch factors, and no spacing between the columns, since the grid leaves
  // out the spacing beside an empty column; the gap between items is part of each column instead.
  int gap = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
  if (gap < 0) gap = 6;
  int widest = 0;
  for (QAbstractButton* button : buttons_->buttons()) widest = std::max(widest, button->sizeHint().width());
  grid_->setHorizontalSpacing(0);
  const int columnsInGrid = std::max(grid_->columnCount(), columns_);
  for (int column = 0; column < columnsInGrid; ++column) {
    const bool used = column < columns_;
    grid_->setColumnStretch(column, used ? 1 : 0);
    grid_->setColumnMinimumWidth(column, used ? widest + gap : 0);
  }
}

int TRadioGroup::ItemIndex() const {
  return buttons_->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
  const int before = ItemIndex();
  Select(index);
  if (ItemIndex() != before && ItemIndex() >= 0) emit Click();
}

void TRadioGroup::PresetItemIndex(int index) {
  Select(index);
}

void TRadioGroup::Select(int index) {
  if (index >= 0 && index < Count()) {
    buttons_->button(index)->setChecked(true);
  } else if (auto* checked = qobject_cast<QRadioButton*>(buttons_->checkedButton())) {
    Uncheck(checked);
  }
}

QRadioButton* TRadioGroup::Button(int index) const {
  return qobject_cast<QRadioButton*>(buttons_->button(index));
}

void Uncheck(QRadioButton* button) {
  if (!button || !button->isChecked()) return;
  QButtonGroup* group = button->group();
  if (group) {
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    button->setChecked(false);
    group->setExclusive(exclusive);
  } else {
    const bool autoExclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(autoExclusive);
  }
}

void ClickOnAccessKey(QAbstractButton* button) {
  new TAccessKeyClick(button);
}
