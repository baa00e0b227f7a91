#pragma once
// The busy animation of the installer: a sheet flying from one folder into another, drawn with
// QPainter. A timer steps it only while it runs.

#include <QWidget>

class QTimer;

class TCopyAnimation : public QWidget {
  Q_OBJECT

 public:
  static constexpr int FrameCount = 36;       // frames of one flight
  static constexpr int FrameIntervalMs = 35;  // about one flight a second

  explicit TCopyAnimation(QWidget* parent = nullptr);

  void Start();
  // Stops and goes back to the first frame.
  void Stop();
  [[nodiscard]] bool IsActive() const;
  [[nodiscard]] int Frame() const { return frame_; }

  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer* const timer_;
  int frame_ = 0;
};
