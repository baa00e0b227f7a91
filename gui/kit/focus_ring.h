#pragma once
// A frame drawn around a control while it has the keyboard focus, for controls whose style
// shows the focus faintly or not at all (a scroll bar, a grid, the order form page). It lies over
// the control as a child that takes no mouse and no focus, and follows the control's size.

#include <QWidget>

class TFocusRing : public QWidget {
  Q_OBJECT
 public:
  // Width of the frame, in pixels.
  static constexpr int Thickness = 2;

  // Puts a ring on `control`, which owns it.
  explicit TFocusRing(QWidget* control);

  // Where the ring lies inside the control (the whole control unless set).
  void SetArea(const QRect& area);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Follow();

  QWidget* const control_;
  QRect area_;
};
