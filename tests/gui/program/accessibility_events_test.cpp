// What a screen reader hears while the user works: run on an X server with the accessibility bus
// (tools/desktop_session.sh --accessibility), where Qt serves readers, the events the program
// sends are caught on their way to the bus. A spin field or a pressure-limit field stepped by a
// key or an arrow tells its new value; the order form page tells where its reading caret went.

#include "gui/orderform/order_form_window.h"

#include "tests/support/sample_application.h"
#include "tests/support/window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Heard {
  QAccessible::Event Type;
  QObject* Object;
  QVariant Value;  // a value change: the new value; a caret move: the caret's offset
};

std::vector<Heard>& Log() {
  static std::vector<Heard> log;
  return log;
}

void Listen(QAccessibleEvent* event) {
  Heard heard{event->type(), event->object(), {}};
  if (event->type() == QAccessible::ValueChanged)
    heard.Value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
  if (event->type() == QAccessible::TextCaretMoved)
    heard.Value = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
  Log().push_back(heard);
}

// The values told for `object`, in order.
QVariantList ValuesFor(QObject* object, QAccessible::Event type) {
  QVariantList values;
  for (const Heard& heard : Log())
    if (heard.Object == object && heard.Type == type) values << heard.Value;
  return values;
}

class AccessibilityEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    // Qt starts serving once it has found the accessibility bus.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        << "no accessibility bus (run through tools/desktop_session.sh --accessibility)";
    QAccessible::installUpdateHandler(Listen);
    Log().clear();
  }
  void TearDown() override { QAccessible::installUpdateHandler(nullptr); }
};

TEST_F(AccessibilityEvents, SpinFieldsTellEachNewValue) {
  HPWindow w(UnitSystem::Metric);
  TSpinField* const flow = w.Spin("EFlowRate");
  QLineEdit* const editor = flow->Editor();
  flow->SetText(QStringLiteral("45"));
  Log().clear();
  editor->setFocus();
  QTest::keyClick(editor, Qt::Key_Up);
  QTest::keyClick(editor, Qt::Key_Up);
  QTest::keyClick(editor, Qt::Key_Down);
  // The arrow beside the field, and a value typed over the old one.
  flow->findChild<QToolButton*>()->click();
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("120"));
  const QVariantList values = ValuesFor(editor, QAccessible::ValueChanged);
  ASSERT_GE(values.size(), 5) << "told " << values.size() << " values";
  std::vector<int> told;
  for (const QVariant& value : values) told.push_back(value.toInt());
  const int step = flow->Increment();
  ASSERT_GT(step, 0);
  EXPECT_EQ(std::vector<int>(told.begin(), told.begin() + 4),
            (std::vector<int>{45 + step, 45 + 2 * step, 45 + step, 45 + 2 * step}));
  EXPECT_EQ(told.back(), 120);
  // What the reader reads with the value: the unit.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(editor)->text(QAccessible::Description),
            "Flow rate, l/min");
}

TEST_F(AccessibilityEvents, PressureLimitFieldsTellEachNewValueWithTheUnit) {
  for (const auto& [units, unit] : {std::pair{UnitSystem::Metric, QStringLiteral("bar")},
                                    std::pair{UnitSystem::UsCustomary, QStringLiteral("psi")}}) {
    TPressureOptions dialog(units);
    dialog.show();
    auto* hot = dialog.findChild<QLineEdit*>(QStringLiteral("HPHotPressure"));
    auto* cold = dialog.findChild<QLineEdit*>(QStringLiteral("HPColdPressure"));
    ASSERT_NE(hot, nullptr);
    ASSERT_NE(cold, nullptr);
    QAccessibleInterface* const face = QAccessible::queryAccessibleInterface(hot);
    EXPECT_EQ(face->role(), QAccessible::SpinBox);
    EXPECT_EQ(face->text(QAccessible::Name), "Hot");
    EXPECT_EQ(face->text(QAccessible::Description), "Hot limit, " + unit);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(cold)->text(QAccessible::Description),
              "Cold limit, " + unit);
    Log().clear();
    const double before = face->valueInterface()->currentValue().toDouble();
    hot->setFocus();
    QTest::keyClick(hot, Qt::Key_Up);
    dialog.findChild<QToolButton*>(QStringLiteral("ColdSpinButtonDown"))->click();
    const QVariantList hotValues = ValuesFor(hot, QAccessible::ValueChanged);
    ASSERT_EQ(hotValues.size(), 1) << unit.toStdString();
    EXPECT_NEAR(hotValues[0].toDouble(), before + (units == UnitSystem::Metric ? 0.1 : 0.5), 1e-9);
    EXPECT_EQ(ValuesFor(cold, QAccessible::ValueChanged).size(), 1);
  }
}

TEST_F(AccessibilityEvents, TheOrderFormPageTellsWhereItsCaretWent) {
  FakeDialogs fake;
  THPFilter record;
  FillSampleApplication(record);
  THPCalc window(record, UnitSystem::Metric);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWidget* const page = window.PaintArea();
  page->setFocus();
  Log().clear();
  QTest::keyClick(page, Qt::Key_Down);
  QTest::keyClick(page, Qt::Key_Down);
  QAccessibleTextInterface* const text = QAccessible::queryAccessibleInterface(page)->textInterface();
  ASSERT_NE(text, nullptr);
  int start = 0;
  int end = 0;
  (void)text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
  const int second = end;
  (void)text->textAtOffset(second, QAccessible::LineBoundary, &start, &end);
  std::vector<int> carets;
  for (const QVariant& value : ValuesFor(page, QAccessible::TextCaretMoved)) carets.push_back(value.toInt());
  EXPECT_EQ(carets, (std::vector<int>{second, end}));
}

}  // namespace
