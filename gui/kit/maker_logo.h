#pragma once
// The maker's logo: the maker's mark (packaging/brennmoor.svg, the one drawing of it) followed by
// the name "TRAVEK", at any size for the start window and the selection windows. The mark alone is
// the program's icon (see shell/program_icon.h).

#include <QIcon>
#include <QPixmap>
#include <QWidget>

class QColor;
class QPainter;
class QRectF;

// The symbol alone, fitted into the square centred in `area`.
void PaintMakerSymbol(QPainter& painter, const QRectF& area);
// Symbol and name, fitted into `area` (the name takes the height the symbol leaves free).
void PaintMakerLogo(QPainter& painter, const QRectF& area);
// The same over `background`: where the logo's blue would not stand out against it (a contrast
// below 4.5:1, as on a dark theme), the logo keeps its colours on a white plate filling `area`.
void PaintMakerLogoOn(QPainter& painter, const QRectF& area, const QColor& background);
// The contrast ratio of two colours, from 1 (alike) to 21 (black on white).
[[nodiscard]] double ContrastRatio(const QColor& a, const QColor& b);

// The logo on a transparent picture of the given size, for a window of colour `background`.
[[nodiscard]] QPixmap MakerLogo(QSize size, const QColor& background);

// A picture-only control showing the logo at a fixed size.
class TMakerLogo : public QWidget {
  Q_OBJECT
 public:
  explicit TMakerLogo(QSize size, QWidget* parent = nullptr);
  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QSize logoSize;
};
