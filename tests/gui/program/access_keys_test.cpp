// Every menu of the program, the menu bars included, gives each access key (the letter after "&")
// to one item only: Alt+F then P prints instead of choosing between two items.

#include "core/engine/hp_filter.h"
#include "core/engine/rl_filter.h"

#include "gui/highpressure/high_pressure_form.h"
#include "gui/orderform/order_form_window.h"
#include "gui/program/main_form.h"
#include "gui/program/program.h"
#include "gui/returnline/return_line_form.h"

#include "tests/support/fake_dialogs.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

namespace {

// The items of a menu or menu bar that share an access key, as "key: item, item".
QStringList SharedAccessKeys(const QList<QAction*>& actions) {
  std::map<QString, QStringList> byKey;
  for (const QAction* action : actions) {
    if (action->isSeparator() || !action->isVisible()) continue;
    const QKeySequence key = QKeySequence::mnemonic(action->text());
    if (!key.isEmpty()) byKey[key.toString()] << action->text();
  }
  QStringList shared;
  for (const auto& [key, texts] : byKey)
    if (texts.size() > 1) shared << key + QStringLiteral(": ") + texts.join(QStringLiteral(", "));
  return shared;
}

// Checks every menu bar of the window and every menu reachable from it; returns how many menus
// were checked.
int ExpectOneItemPerAccessKey(const QWidget* window) {
  int menus = 0;
  for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
    EXPECT_EQ(SharedAccessKeys(bar->actions()), QStringList()) << window->objectName().toStdString();
    ++menus;
    QList<const QMenu*> open;
    for (const QAction* action : bar->actions())
      if (action->menu()) open << action->menu();
    while (!open.isEmpty()) {
      const QMenu* menu = open.takeFirst();
      ++menus;
      EXPECT_EQ(SharedAccessKeys(menu->actions()), QStringList())
          << window->objectName().toStdString() << " / " << menu->title().toStdString();
      for (const QAction* action : menu->actions())
        if (action->menu()) open << action->menu();
    }
  }
  return menus;
}

TEST(AccessKeys, NoMenuOfTheProgramGivesAKeyToTwoItems) {
  FakeDialogs fake;
  TProgram program;
  program.MainForm()->findChild<QPushButton*>(QStringLiteral("HighPressureBtn"))->click();
  program.MainForm()->findChild<QPushButton*>(QStringLiteral("ReturnLineBtn"))->click();
  EXPECT_GE(ExpectOneItemPerAccessKey(program.MainForm()), 2);
  EXPECT_GE(ExpectOneItemPerAccessKey(program.HighPressureForm()), 4);
  EXPECT_GE(ExpectOneItemPerAccessKey(program.ReturnLineForm()), 4);

  THPFilter hp;
  TRLFilter rl;
  THPCalc hpOrderForm(hp, UnitSystem::UsCustomary);
  TRLCalc rlOrderForm(rl, UnitSystem::UsCustomary);
  EXPECT_EQ(ExpectOneItemPerAccessKey(&hpOrderForm), 2);
  EXPECT_EQ(ExpectOneItemPerAccessKey(&rlOrderForm), 2);
}

TEST(AccessKeys, TwoItemsWithOneKeyAreFound) {
  QMenu menu;
  menu.addAction(QStringLiteral("&Print..."));
  menu.addAction(QStringLiteral("Save as &PDF..."));
  menu.addAction(QStringLiteral("&Close"));
  EXPECT_EQ(SharedAccessKeys(menu.actions()), QStringList({"Alt+P: &Print..., Save as &PDF..."}));
  menu.actions()[1]->setText(QStringLiteral("Save as P&DF..."));
  EXPECT_EQ(SharedAccessKeys(menu.actions()), QStringList());
}

}  // namespace
