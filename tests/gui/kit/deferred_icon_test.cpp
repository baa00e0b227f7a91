// Icons made on first use: nothing is made until a picture or size is wanted, and what is made
// then is the icon the maker (or the platform's style) gives.

#include "gui/kit/deferred_icon.h"

#include "gui/program/program_style.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One flat colour over 16 by 16 pixels, so a single pixel read back from the middle is enough to
// recognise this icon.
QIcon RedSquare() {
  QPixmap picture(16, 16);
  picture.fill(Qt::red);
  return QIcon(picture);
}

TEST(DeferredIcon, MakesNothingUntilAPictureIsWanted) {
  int made = 0;
  const QIcon icon = DeferredIcon([&made] {
    ++made;
    return RedSquare();
  });
  // QIcon copies share their data, so the picture asked of the copy also serves the original: the
  // later size query on `icon` leaves the count at 1.
  const QIcon copy = icon;
  EXPECT_FALSE(icon.isNull());
  EXPECT_EQ(made, 0);

  const QImage picture = copy.pixmap(16, 16).toImage();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(picture.pixelColor(8, 8), QColor(Qt::red));
  EXPECT_EQ(icon.availableSizes(), QList<QSize>({QSize(16, 16)}));
  EXPECT_EQ(made, 1);
}

TEST(ProgramStyle, StandardIconsAreTheBaseStylesOnesMadeOnFirstUse) {
  // Two separate instances of the running application's style: this one stays with the test as the
  // reference, the other is handed to the style under test.
  const std::unique_ptr<QStyle> base(QStyleFactory::create(QApplication::style()->name()));
  ASSERT_NE(base, nullptr);
  TProgramStyle style(QStyleFactory::create(QApplication::style()->name()));
  for (QStyle::StandardPixmap which :
       {QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton, QStyle::SP_DialogCloseButton,
        QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_MessageBoxWarning}) {
    const QIcon ours = style.standardIcon(which);
    const QIcon theirs = base->standardIcon(which);
    EXPECT_FALSE(ours.isNull()) << which;
    EXPECT_EQ(ours.pixmap(16, 16).toImage(), theirs.pixmap(16, 16).toImage()) << which;
    // The disabled picture is compared too, since an icon can give a different picture for each
    // mode.
    EXPECT_EQ(ours.pixmap(QSize(16, 16), QIcon::Disabled).toImage(),
              theirs.pixmap(QSize(16, 16), QIcon::Disabled).toImage())
        << which;
  }
}

}  // namespace
