#include "gui/program/program_style.h"

#include "gui/kit/deferred_icon.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

namespace {

// Standard icons that every style has a picture for, so that an icon standing in for one is
// never empty (a button reserves room for its icon when it has one).
bool AlwaysHasPicture(QStyle::StandardPixmap which) {
  switch (which) {
    case QStyle::SP_DialogOkButton:
    case QStyle::SP_DialogCancelButton:
    case QStyle::SP_DialogCloseButton:
    case QStyle::SP_DialogApplyButton:
    case QStyle::SP_DialogYesButton:
    case QStyle::SP_DialogNoButton:
    case QStyle::SP_ToolBarHorizontalExtensionButton:
    case QStyle::SP_ToolBarVerticalExtensionButton:
      return true;
    default:
      return false;
  }
}

}  // namespace

TProgramStyle::TProgramStyle(QStyle* base) : QProxyStyle(base) {}

QIcon TProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                  const QWidget* widget) const {
  if (option || !AlwaysHasPicture(which)) return QProxyStyle::standardIcon(which, option, widget);
  QPointer<QWidget> forWidget = const_cast<QWidget*>(widget);
  QPointer<QStyle> base = baseStyle();
  return DeferredIcon([which, forWidget, base] {
    return base ? base->standardIcon(which, nullptr, forWidget.data()) : QIcon();
  });
}

void UseProgramStyle() {
  if (qobject_cast<TProgramStyle*>(QApplication::style())) return;
  QStyle* const base = QStyleFactory::create(QApplication::style()->name());
  if (base) QApplication::setStyle(new TProgramStyle(base));
}
