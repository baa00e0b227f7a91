#pragma once
// The maker's logo across the top of the installer: a hexagon nut holding an oil drop, followed
// by the word "TRAVEK". Drawn here, since the installer shares no code with the sizing program.

#include <QIcon>
#include <QWidget>

class TTravekLogo : public QWidget {
  Q_OBJECT

 public:
  explicit TTravekLogo(QWidget* parent = nullptr);

  // The symbol alone, as the window icon.
  [[nodiscard]] static QIcon SymbolIcon();

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  [[nodiscard]] QFont WordFont() const;
};
