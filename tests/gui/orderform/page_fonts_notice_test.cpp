// Before its first order form the selection window says whether the page's fonts are missing, and
// says it once, through the dialog seam. page_fonts_notice_test runs with the system's fonts (so
// nothing is said); page_fonts_notice_test_missing with a font configuration of DejaVu alone.

#include "render/page_fonts.h"

#include "tests/support/dialog_test_helpers.h"
#include "tests/support/window_fixture.h"

namespace {

TEST(PageFontsNotice, ToldOnceBeforeTheFirstOrderFormWhenTheFontsAreMissing) {
  HPWindow w{UnitSystem::Metric};
  w.fake.QueueAnswer(ChooseMedia(0, 3));
  w.Button("FilterOptionBtn")->click();
  w.UseViscosities("30", "300");
  w.Spin("EFlowRate")->SetText("45");
  w.Suggest();
  ASSERT_TRUE(w.OrderEnabled());
  const QStringList missing = MissingPageFonts();
  // The run's font setting took effect, so the case named is the case tested.
  ASSERT_EQ(missing.isEmpty(), !qEnvironmentVariableIsSet("EXPECT_PAGE_FONTS_MISSING"))
      << missing.join(u',').toStdString();

  w.fake.Clear();
  for (int order = 0; order < 2; ++order) {
    w.fake.QueueAnswer(AnswerWith(ResultOk));      // the order details
    w.fake.QueueAnswer(AnswerWith(ResultCancel));  // the order form, closed
    w.Button("OrderBtn")->click();
  }
  EXPECT_EQ(w.fake.dialogTitles.size(), 4) << w.fake.dialogTitles.join(u',').toStdString();
  EXPECT_EQ(w.fake.Texts(), missing.isEmpty() ? QStringList() : QStringList{MissingPageFontsText(missing)});
  if (!missing.isEmpty()) {
    ASSERT_EQ(w.fake.messages.size(), 1);
    EXPECT_TRUE(w.fake.Texts().first().contains(QStringLiteral("Liberation Sans and Liberation Serif")));
  }
}

}  // namespace
