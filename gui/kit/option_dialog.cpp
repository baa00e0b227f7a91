#include "gui/kit/option_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

TOptionDialog::TOptionDialog(const QString& caption, QSize clientArea, const QString& okName,
                             const QString& cancelName, QWidget* parent)
    : QDialog(parent),
      content_(new QWidget(this)),
      okButton_(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), content_)),
      cancelButton_(
          new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), content_)) {
  setWindowTitle(caption);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  okButton_->setObjectName(okName);
  okButton_->setDefault(true);
  cancelButton_->setObjectName(cancelName);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

  // The content is at least the client area; a larger platform font makes the dialog grow instead
  // of cutting its captions.
  content_->setMinimumSize(clientArea);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(content_);
  outer->setSizeConstraint(QLayout::SetFixedSize);
}

QHBoxLayout* TOptionDialog::CenteredButtonRow() const {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  buttons->addStretch();
  return buttons;
}

void TOptionDialog::showEvent(QShowEvent* event) {
  // OK and Cancel exist before the choices the derived dialog adds, so they come first in the tab
  // order and would take the focus on opening. The dialog opens on its first choice instead (in a
  // group of radio buttons, the checked one), as a keyboard user expects.
  QWidget* const focused = focusWidget();
  if (!focused || focused == okButton_ || focused == cancelButton_) {
    if (QWidget* const first = FirstChoice()) first->setFocus(Qt::TabFocusReason);
  }
  // Styles draw the focus frame only once a key has moved the focus in the window. A dialog of
  // choices is worked with the keyboard from the start, so the frame shows from the start too.
  setAttribute(Qt::WA_KeyboardFocusChange);
  QDialog::showEvent(event);
}

QWidget* TOptionDialog::FirstChoice() const {
  for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
    if (widget == okButton_ || widget == cancelButton_ || !content_->isAncestorOf(widget) ||
        !(widget->focusPolicy() & Qt::TabFocus) || !widget->isEnabled())
      continue;
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
      const auto group = radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
      for (QRadioButton* sibling : group)
        if (sibling->isChecked() && sibling->isEnabled()) return sibling;
    }
    return widget;
  }
  return nullptr;
}
