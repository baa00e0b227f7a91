/*
 * Marks chosen windows with a dynamic property, by which an accessibility factory recognises them
 * and gives them the window role.
 */
#include "gui/kit/frame_role.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char FrameProperty[] = "readAsFrame";

QAccessibleInterface* FrameFactory(const QString&, QObject* object) {
  // Null leaves the object to the other factories.
  if (!object || !object->isWidgetType() || !object->property(FrameProperty).toBool()) return nullptr;
  auto* window = static_cast<QWidget*>(object);
  return window->isWindow() ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

}  // namespace

void ReadAsFrame(QWidget* window) {
  // The static's initialiser installs the factory once, however many windows are marked.
  static const bool installed = [] {
    QAccessible::installFactory(FrameFactory);
    return true;
  }();
  (void)installed;
  window->setProperty(FrameProperty, true);
}
