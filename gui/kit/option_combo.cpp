#include "gui/kit/option_combo.h"

#include "core/engine/option_catalog.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Focus changes that do not take the user out of the box: its own list opening, a menu,
// another window becoming active.
bool StaysInBox(Qt::FocusReason reason) {
  return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
         reason == Qt::MenuBarFocusReason;
}

bool IsLowerCaseLetter(const QString& text) {
  return text.size() == 1 && text[0] >= u'a' && text[0] <= u'z';
}

}  // namespace

TOptionCombo::TOptionCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  // Only the user's own signals: code that selects an item must not report a change.
  connect(lineEdit(), &QLineEdit::textEdited, this, &TOptionCombo::OnTextEdited);
  connect(this, &QComboBox::activated, this, &TOptionCombo::OnActivated);
}

int TOptionCombo::SelectedIndex() const {
  return typed_ ? -1 : currentIndex();
}

void TOptionCombo::SelectItem(int index) {
  SelectAndShow(index);
}

void TOptionCombo::ShowTypedText(const QString& text) {
  setEditText(text);
  typed_ = true;
}

void TOptionCombo::AddOption(const QString& sourceText) {
  addItem(OptionDisplayText(sourceText), sourceText);
}

QString TOptionCombo::Text() const {
  const int index = SelectedIndex();
  if (index >= 0 && currentText() == itemText(index)) {
    if (const QVariant source = itemData(index); source.isValid()) return source.toString();
  }
  return currentText();
}

void TOptionCombo::SelectAndShow(int index) {
  typed_ = false;
  setCurrentIndex(index);
  const QString itemCaption = itemText(index);
  if (currentText() != itemCaption) setEditText(itemCaption);
}

void TOptionCombo::OnActivated(int /*index*/) {
  // While the focus leaves, the toolkit picks a matching item itself; the look-up below does
  // the same and reports the change once.
  if (leavingBox_) return;
  typed_ = false;
  emit Changed();
}

void TOptionCombo::OnTextEdited() {
  typed_ = true;
  emit Changed();
}

void TOptionCombo::focusOutEvent(QFocusEvent* event) {
  leavingBox_ = true;
  QComboBox::focusOutEvent(event);
  leavingBox_ = false;
  // Opening the list moves the focus into it, first as a popup, then once more as a plain focus
  // change inside the popup; neither leaves the box.
  if (StaysInBox(event->reason()) || view()->window()->isVisible()) return;
  const int match = findText(currentText(), Qt::MatchFixedString);
  if (match >= 0) SelectAndShow(match);
  emit Changed();
}

void TOptionCombo::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter belongs to the window's default button, not to the box.
    event->ignore();
    return;
  }
  if (IsLowerCaseLetter(event->text())) {
    QKeyEvent upper(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                    event->nativeVirtualKey(), event->nativeModifiers(), event->text().toUpper(),
                    event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QComboBox::keyPressEvent(&upper);
    event->setAccepted(upper.isAccepted());
    return;
  }
  QComboBox::keyPressEvent(event);
}
