#pragma once
// The program's widget style: the platform's own, except that its standard icons of dialog and
// tool-bar buttons are looked up when they are first painted rather than when a button is made.
// The first look-up reads the desktop's icon theme and loads the image format plugins, which
// took as long as building the start window; now it happens when a window with such a button is
// first shown. Every icon, and every size computed from one, stays as it was.

#include <QProxyStyle>

class TProgramStyle : public QProxyStyle {
  Q_OBJECT
 public:
  // Takes ownership of `base`, the style to keep the looks of.
  explicit TProgramStyle(QStyle* base);

  [[nodiscard]] QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                                   const QWidget* widget = nullptr) const override;
};

// Installs the program's style on the application, around its current style (once).
void UseProgramStyle();
