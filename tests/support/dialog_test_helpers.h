#pragma once
// Finding and clicking controls inside a dialog shown through FakeDialogs.

#include "gui/kit/radio_group.h"

#include "tests/support/fake_dialogs.h"

#include <QAbstractButton>
#include <QDialog>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

// Readable failure messages: found by argument-dependent lookup, so it lives beside QString.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

template <typename T = QWidget>
T* Find(QDialog* dialog, const QString& objectName) {
  T* widget = dialog->findChild<T*>(objectName);
  EXPECT_NE(widget, nullptr) << objectName.toStdString();
  return widget;
}

inline TRadioGroup* Group(QDialog* dialog, const QString& objectName) {
  return Find<TRadioGroup>(dialog, objectName);
}

// The button of a radio group item, by its text as listed ("&" marks included).
inline QRadioButton* Item(TRadioGroup* group, const QString& text) {
  if (!group) return nullptr;
  for (QRadioButton* button : group->findChildren<QRadioButton*>()) {
    if (button->text() == text) return button;
  }
  ADD_FAILURE() << "no item " << text.toStdString() << " in " << group->objectName().toStdString();
  return nullptr;
}

// Clicks near the left edge, where radio buttons and check boxes have their indicator.
inline void Click(QAbstractButton* button) {
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(qMin(6, button->width() / 2), button->height() / 2));
}

inline void ClickItem(QDialog* dialog, const QString& group, const QString& text) {
  Click(Item(Group(dialog, group), text));
}

// Clicks a radio group's item by its position, whatever its text.
inline void ClickIndex(QDialog* dialog, const QString& groupName, int index) {
  TRadioGroup* group = Group(dialog, groupName);
  ASSERT_NE(group, nullptr);
  ASSERT_NE(group->Button(index), nullptr) << groupName.toStdString() << " " << index;
  group->Button(index)->click();
}

inline void ClickButtonNamed(QDialog* dialog, const QString& objectName) {
  Click(Find<QAbstractButton>(dialog, objectName));
}

// The dialog's result after a key press or click that may have closed it.
inline int ResultOf(QDialog* dialog) {
  return dialog->isVisible() ? static_cast<int>(ResultCancel) : dialog->result();
}

inline QStringList CheckedItems(TRadioGroup* group) {
  QStringList texts;
  if (!group) return texts;
  for (QRadioButton* button : group->findChildren<QRadioButton*>()) {
    if (button->isChecked()) texts << button->text();
  }
  return texts;
}
