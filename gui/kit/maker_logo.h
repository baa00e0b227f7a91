#pragma once
// The maker's logo: the maker's mark (packaging/brennmoor.svg, the one drawing of it) followed by
// the name "TRAVEK", at any size for the start window and the selection windows. The mark alone is
// the program's icon (see shell/program_icon.h).

#include <QIcon>
#include <QPixmap>
#include <QWidget>

class QPainter;
class QRectF;

// The symbol alone, fitted into the square centred in `area`.
void PaintMakerSymbol(QPainter& painter, const QRectF& area);
// Symbol and name, fitted into `area` (the name takes the height the symbol leaves free).
void PaintMakerLogo(QPainter& painter, const QRectF& area);

// The logo on a transparent picture of the given size.
[[nodiscard]] QPixmap MakerLogo(QSize size);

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
