/*
 * Builds the scripted answers that operate the selection window's dialogs by object name. Each
 * returned function runs later, when FakeDialogs shows the dialog, so it captures its arguments by
 * value. A missing control fails the test but mostly does not stop the answer, which still goes on
 * to press the closing button.
 */
#include "tests/support/window_fixture.h"

#include "gui/kit/radio_group.h"

#include <QAbstractButton>
#include <QListWidget>

namespace {

int Click(QDialog* dialog, const QString& buttonName) {
  // ClickButton makes an answer; it is called at once on the dialog already open.
  return ClickButton(buttonName)(dialog);
}

void ClickItem(QDialog* dialog, const QString& groupName, int index) {
  auto* group = dialog->findChild<TRadioGroup*>(groupName);
  // ASSERT leaves this function alone, so the calling answer carries on.
  ASSERT_NE(group, nullptr) << groupName.toStdString();
  ASSERT_NE(group->Button(index), nullptr);
  group->Button(index)->click();
}

}  // namespace

FakeDialogs::Answer ChooseMedia(int mediaIndex, int micronCode) {
  return [=](QDialog* dialog) {
    ClickItem(dialog, "FilterMaterial", mediaIndex);
    // The code is part of the object name: 3 looks for RadioButton3.
    auto* micron = dialog->findChild<QAbstractButton*>(QStringLiteral("RadioButton%1").arg(micronCode));
    EXPECT_NE(micron, nullptr);
    if (micron) micron->click();
    return Click(dialog, "OKBtn");
  };
}

FakeDialogs::Answer ChooseOil(const QString& brandButton, const QString& entry) {
  return [=](QDialog* dialog) {
    auto* brand = dialog->findChild<QAbstractButton*>(brandButton);
    EXPECT_NE(brand, nullptr);
    // The brand comes first, because the entry is looked up in the list shown after that choice.
    if (brand) brand->click();
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("OilList"));
    EXPECT_NE(list, nullptr);
    const QList<QListWidgetItem*> found =
        list ? list->findItems(entry, Qt::MatchExactly) : QList<QListWidgetItem*>{};
    EXPECT_EQ(found.size(), 1) << entry.toStdString();
    if (found.size() == 1) {
      list->setCurrentItem(found.front());
      // setCurrentItem does not emit itemClicked, so the signal a mouse click would cause is sent
      // by hand.
      emit list->itemClicked(found.front());
    }
    return Click(dialog, "OKBtn");
  };
}

FakeDialogs::Answer ChooseIndicatorType(int typeIndex) {
  return [=](QDialog* dialog) {
    ClickItem(dialog, "IndicatorType", typeIndex);
    return Click(dialog, "OKBtn");
  };
}

FakeDialogs::Answer ChooseConnectionSizeItem(int index) {
  return [=](QDialog* dialog) {
    ClickItem(dialog, "SizeRB", index);
    return Click(dialog, "BitBtn1");
  };
}

FakeDialogs::Answer ViewTabThenClick(int tabIndex, const QString& buttonName, int* openedOn) {
  return [=](QDialog* dialog) {
    auto* calc = qobject_cast<TViewCalcDialog*>(dialog);
    EXPECT_NE(calc, nullptr);
    if (!calc) return static_cast<int>(ResultCancel);
    // Read before SetTabIndex replaces it. The pointer is captured, so its target must outlive the
    // queued answer.
    if (openedOn) *openedOn = calc->TabIndex();
    calc->SetTabIndex(tabIndex);
    return Click(dialog, buttonName);
  };
}
