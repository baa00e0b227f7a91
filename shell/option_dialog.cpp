/*
 * Builds a dialog frame: a content widget that owns OK and Cancel, wired to accept and reject, in
 * a layout that sizes the window. The buttons get their position only once the row from
 * CenteredButtonRow is placed in a layout.
 */
#include "shell/option_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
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
  // The window follows the layout's size hint: the user cannot resize it, but it grows with its
  // content.
  outer->setSizeConstraint(QLayout::SetFixedSize);
}

// The new row has no parent until the caller adds it to a layout.
QHBoxLayout* TOptionDialog::CenteredButtonRow() const {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  buttons->addStretch();
  return buttons;
}
