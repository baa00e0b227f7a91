// The busy animation runs only between Start and Stop, and its frames differ as it runs.

#include "installer/copy_animation.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Takes one animation through idle, running and stopped, comparing the drawn picture as well as
// the frame number at each stage.
TEST(CopyAnimation, StepsOnlyWhileStartedAndShowsTheSheetMoving) {
  TCopyAnimation animation;
  animation.resize(animation.sizeHint());
  EXPECT_FALSE(animation.IsActive());
  const QImage idle = animation.grab().toImage();

  animation.Start();
  EXPECT_TRUE(animation.IsActive());
  // qWait keeps the event loop turning, without which no timer could fire; four intervals leave
  // room for a late one.
  QTest::qWait(TCopyAnimation::FrameIntervalMs * 4);
  const int frame = animation.Frame();
  EXPECT_GT(frame, 0);
  const QImage running = animation.grab().toImage();
  EXPECT_NE(running, idle);
  QTest::qWait(TCopyAnimation::FrameIntervalMs * 4);
  EXPECT_NE(animation.Frame(), frame);
  EXPECT_NE(animation.grab().toImage(), running);

  animation.Stop();
  EXPECT_FALSE(animation.IsActive());
  EXPECT_EQ(animation.Frame(), 0);
  QTest::qWait(TCopyAnimation::FrameIntervalMs * 3);
  EXPECT_EQ(animation.Frame(), 0);
  // Stopping must bring back the idle picture, not freeze the last frame.
  EXPECT_EQ(animation.grab().toImage(), idle);
}

}  // namespace
