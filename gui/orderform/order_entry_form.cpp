#include "gui/orderform/order_entry_form.h"

#include "core/file_writer.h"

#include "gui/kit/dialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A field that takes at most `typingLimit` typed characters. A longer text read back from the
// order details file is shown and kept whole, and may be corrected up to its own length; once an
// edit brings it within the typing limit, the typing limit holds again.
QLineEdit* MakeField(const QString& name, int typingLimit, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setMaxLength(typingLimit);
  QObject::connect(field, &QLineEdit::textEdited, field, [field, typingLimit](const QString& text) {
    if (text.size() > typingLimit || field->maxLength() == typingLimit) return;
    // QLineEdit sets its whole text anew when its limit changes, which puts the caret at the end:
    // the caret and the selection go back where the edit left them.
    const int cursor = field->cursorPosition();
    const int start = field->selectionStart();
    const int length = field->selectionLength();
    field->setMaxLength(typingLimit);
    if (length <= 0) {
      field->setCursorPosition(cursor);
    } else if (cursor == start) {
      field->setSelection(start + length, -length);
    } else {
      field->setSelection(start, length);
    }
  });
  return field;
}

// Puts a stored text into a field whole, however long it is.
void ShowStoredText(QLineEdit* field, const QString& text, int typingLimit) {
  // A stored text is at most the file's 1 MiB, well within int.
  field->setMaxLength(std::max(typingLimit, static_cast<int>(text.size())));
  field->setText(text);
  field->setCursorPosition(0);
}

constexpr int CompanyNameLimit = 40;
constexpr int ApplicationDescLimit = 40;
constexpr int OrderReferenceLimit = 15;

}  // namespace

TOrderEntryForm::TOrderEntryForm(QWidget* parent, OrderInfoPlaces filePlaces, ReplaceCheck replaceCheck)
    : QDialog(parent),
      places(std::move(filePlaces)),
      canReplace(std::move(replaceCheck)),
      ECompanyName(MakeField(QStringLiteral("ECompanyName"), CompanyNameLimit, this)),
      EApplicationDesc(MakeField(QStringLiteral("EApplicationDesc"), ApplicationDescLimit, this)),
      EOrderRef(MakeField(QStringLiteral("EOrderRef"), OrderReferenceLimit, this)),
      OKBtn(new QPushButton(tr("OK"), this)),
      CancelBtn(new QPushButton(tr("Cancel"), this)) {
  setObjectName(QStringLiteral("OrderEntryForm"));
  setWindowTitle(tr("Create Order Form"));
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

  auto* fields = new QFormLayout;
  const auto addRow = [&](const QString& caption, QLineEdit* field) {
    auto* label = new QLabel(caption, this);
    label->setBuddy(field);
    fields->addRow(label, field);
  };
  addRow(tr("Your Company Name"), ECompanyName);
  addRow(tr("Filter Application"), EApplicationDesc);
  addRow(tr("Your Order Number"), EOrderRef);
  const int fieldWidth = ECompanyName->fontMetrics().averageCharWidth() * 34;
  for (QLineEdit* field : {ECompanyName, EApplicationDesc, EOrderRef}) field->setMinimumWidth(fieldWidth);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(OKBtn, QDialogButtonBox::AcceptRole);
  buttons->addButton(CancelBtn, QDialogButtonBox::RejectRole);
  buttons->setCenterButtons(true);
  OKBtn->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(OKBtn, &QPushButton::clicked, this, &TOrderEntryForm::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QString TOrderEntryForm::CompanyName() const {
  return ECompanyName->text();
}
QString TOrderEntryForm::ApplicationDesc() const {
  return EApplicationDesc->text();
}
QString TOrderEntryForm::OrderReference() const {
  return EOrderRef->text();
}

TIniFile TOrderEntryForm::SettingsFile() const {
  return OrderInfoFile(places.BesideProgram.isEmpty() ? RunningOrderInfoPlaces() : places, canReplace);
}

void TOrderEntryForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;  // restored from the task bar: keep what is typed
  const OrderInfo info = preset ? *preset : ReadOrderInfo(SettingsFile());
  ShowStoredText(ECompanyName, info.CompanyName, CompanyNameLimit);
  ShowStoredText(EApplicationDesc, info.ApplicationDesc, ApplicationDescLimit);
  ShowStoredText(EOrderRef, info.OrderReference, OrderReferenceLimit);
  // The first field's text is selected, ready to be kept or typed over.
  ECompanyName->selectAll();
}

void TOrderEntryForm::OKBtnClick() {
  EOrderRef->setText(AsciiUpperCase(EOrderRef->text()));
  TIniFile file = SettingsFile();
  if (!WriteOrderInfo(file, OrderInfo{CompanyName(), ApplicationDesc(), OrderReference()})) {
    ShowError(this, tr("Unable to write to %1").arg(FileNameForDisplay(file.FileName())));
  }
  accept();
}
