// The summary pages of a project: the customer's details on each page, one row for each position
// with the page of its order form counted after every summary page, and long names shortened.

#include "core/orderform/project_summary.h"

#include <gtest/gtest.h>

namespace {

// Gathers the texts in slot order and stops at Count. Joined with '|', they let a test check which
// texts stand directly beside each other, such as a position's name and its part number.
QStringList Texts(const OrderReport& page) {
  QStringList texts;
  for (int i = 0; i < page.Items.Count; ++i) texts << page.Items.Items[i].ItemText;
  return texts;
}

ProjectSummary Summary(int positions) {
  ProjectSummary summary;
  summary.Customer = OrderInfo{"Rask AB", "Press 4", "Q-1"};
  summary.Date = "04/01/2027";
  summary.Revision = 3;
  summary.Units = UnitSystem::UsCustomary;
  // Every third position from P2 on (i = 1, 4, 7) is not orderable, so three positions give two
  // order forms.
  for (int i = 0; i < positions; ++i)
    summary.Positions << SummaryPosition{QStringLiteral("P%1").arg(i + 1), "HK 030 A10 B-TB/O",
                                         "HN 030 A10 B", i % 3 != 1};
  return summary;
}

TEST(ProjectSummary, ListsEachPositionWithThePageOfItsOrderForm) {
  // The one summary page is page 1, so the form of P1 is page 2. P2 has no form and takes no page
  // number, which leaves page 3 for P3.
  const std::vector<OrderReport> pages = BuildProjectSummaryPages(Summary(3));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].Units, UnitSystem::UsCustomary);
  const QString text = Texts(pages[0]).join('|');
  for (const char* expected :
       {"Project Summary|Customer Name|Rask AB|Filter Application|Press 4|Order Reference|Q-1|"
        "Date|04/01/2027|Revision|3|",
        "|1|P1|HK 030 A10 B-TB/O|HN 030 A10 B|page 2|2|P2|HK 030 A10 B-TB/O|HN 030 A10 B|none|"
        "3|P3|HK 030 A10 B-TB/O|HN 030 A10 B|page 3"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains("Summary Page")) << "one page says no page number";
}

TEST(ProjectSummary, MorePositionsThanAPageTakeMorePagesAndCountThem) {
  const int count = SummaryPositionsPerPage * 2 + 1;
  const std::vector<OrderReport> pages = BuildProjectSummaryPages(Summary(count));
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_TRUE(Texts(pages[1]).join('|').contains("Summary Page|2 of 3"));
  EXPECT_TRUE(Texts(pages[2]).join('|').contains("Rask AB")) << "each page names the customer";
  // 33 positions, every third one not orderable: 22 order forms, the last on page 3 + 22.
  EXPECT_TRUE(Texts(pages[2]).join('|').endsWith("33|P33|HK 030 A10 B-TB/O|HN 030 A10 B|page 25"))
      << Texts(pages[2]).join('|').toStdString();
  // Two of these pages are full, so this also shows that a full page fits the slots of a report.
  for (const OrderReport& page : pages) EXPECT_LE(page.Items.Count, ReportCapacity);
}

TEST(ProjectSummary, ShortensLongNamesAndSaysWhatIsMissing) {
  ProjectSummary summary = Summary(1);
  summary.Revision = 0;
  // The 40 characters come out as 27 and an ellipsis, 28 in all; the '|' after them in the
  // expected text shows that nothing more follows.
  summary.Positions[0].Name = QString(40, u'n');
  // An empty part number reads "no suitable size" in its column.
  summary.Positions[0].PartNumber.clear();
  summary.Positions[0].Orderable = false;
  QString text = Texts(BuildProjectSummaryPages(summary)[0]).join('|');
  EXPECT_TRUE(text.contains("Revision|not saved"));
  EXPECT_TRUE(text.contains(QString(27, u'n') + QChar(0x2026) + "|no suitable size|")) << text.toStdString();
  // A project without positions must still give one page, which [0] below relies on.
  summary.Positions.clear();
  text = Texts(BuildProjectSummaryPages(summary)[0]).join('|');
  EXPECT_TRUE(text.endsWith("The project has no positions.")) << text.toStdString();
}

}  // namespace
