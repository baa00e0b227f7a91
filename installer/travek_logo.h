#pragma once
// The maker's logo across the top of the installer: the maker's mark, followed by the word
// "TRAVEK". The installer shares no code with the sizing program, but draws the mark from the same
// drawing, packaging/brennmoor.svg, compiled into its own resources.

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
