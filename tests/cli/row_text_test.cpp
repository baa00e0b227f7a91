// A batch row's cell texts are views into a buffer that the next row reuses. What outlives the row
// must have characters of its own; checked rows make a view kept past its row fail, and these
// tests check both: the buffer of an ended row, and the texts a batch's request keeps.

#include "cli/row_text.h"

#include "core/enquiry/batch_layout.h"
#include "core/enquiry/csv_reader.h"

#include "cli/row_sizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::u16string Read(const QString& text) {
  return text.toStdU16String();
}

TEST(RowText, ACellOfAsciiShowsTheBufferAndOtherTextHasItsOwn) {
  RowText row(RowText::Checks::On);
  row.Begin(16);
  const QString ascii = row.Cell("45");
  const QString utf8 = row.Cell("\xC3\x96l");  // "Öl"
  EXPECT_EQ(ascii, u"45");
  EXPECT_TRUE(row.Holds(ascii));
  EXPECT_EQ(utf8, QString::fromUtf8("\xC3\x96l"));
  EXPECT_FALSE(row.Holds(utf8));
  row.End();
}

TEST(RowText, AViewKeptPastItsRowFails) {
  RowText row(RowText::Checks::On);
  row.Begin(2);
  const QString kept = row.Cell("45");
  row.End();
  row.Begin(2);
  const QString next = row.Cell("99");
  ASSERT_EQ(next, u"99");
  if (RowText::Poisons) {
    EXPECT_DEATH((void)Read(kept).size(), "use-after-poison");
  } else {
    // Not the next row's cell, nor the old one's: the marker.
    EXPECT_EQ(Read(kept), std::u16string(2, RowText::Marker));
  }
  row.End();
}

TEST(RowText, KeepGivesAViewCharactersOfItsOwnAndLeavesOtherTexts) {
  RowText row(RowText::Checks::On);
  row.Begin(4);
  QString kept = row.Cell("45");  // a copy of a view is a view
  std::optional<QString> keptOptional = row.Cell("67");
  QString own = QStringLiteral("own text");
  own.detach();
  const QChar* ownChars = own.constData();
  row.Keep(kept);
  row.Keep(keptOptional);
  row.Keep(own);
  EXPECT_FALSE(row.Holds(kept));
  EXPECT_FALSE(row.Holds(*keptOptional));
  EXPECT_EQ(own.constData(), ownChars);
  row.End();
  // The next row's copies take other storage while these are held.
  row.Begin(4);
  QString next = row.Cell("89");
  std::optional<QString> nextOptional = row.Cell("10");
  row.Keep(next);
  row.Keep(nextOptional);
  row.End();
  EXPECT_EQ(kept, u"45");
  EXPECT_EQ(*keptOptional, u"67");
  EXPECT_EQ(next, u"89");
  EXPECT_EQ(*nextOptional, u"10");
}

TEST(RowText, ACopyLetGoOfLendsItsStorageToTheNextRow) {
  RowText row(RowText::Checks::On);
  row.Begin(2);
  QString kept = row.Cell("45");
  row.Keep(kept);
  const QChar* storage = kept.constData();
  row.End();
  kept = QString();  // as the request built anew lets go of its texts
  row.Begin(2);
  QString next = row.Cell("67");
  row.Keep(next);
  row.End();
  EXPECT_EQ(next, u"67");
  EXPECT_EQ(next.constData(), storage);
}

// The texts a request keeps after its row (and after a refusal part way), read once the row
// has ended.
using RequestText = QString (*)(const Request&);
struct KeptText {
  RequestText Text;
  const char16_t* Expected;
};
struct RowCase {
  const char* Name;
  std::vector<std::pair<std::string, std::string>> Cells;  // by column name; others empty
  std::vector<KeptText> Texts;
};

TEST(RowSizer, TextsTheRequestKeepsOutliveTheirRow) {
  const std::vector<std::string> header = {
      "series", "oil",    "grade",     "hot-temp",   "cold-temp", "hot-viscosity", "cold-viscosity", "flow",
      "media",  "micron", "hot-limit", "cold-limit", "company",   "application",   "order-ref"};
  const RequestText flow = [](const Request& r) { return r.Application.Fields.FlowText; };
  const std::vector<RowCase> cases = {
      {"viscosities and limits",
       {{"series", "HK"},
        {"hot-viscosity", " 30"},
        {"cold-viscosity", "300"},
        {"flow", "45"},
        {"media", "A"},
        {"micron", "10"},
        {"hot-limit", "3.5"},
        {"cold-limit", "7"}},
       {{[](const Request& r) { return r.Application.Fields.HotViscosityText; }, u" 30"},
        {[](const Request& r) { return r.Application.Fields.ColdViscosityText; }, u"300"},
        {flow, u"45"},
        {[](const Request& r) { return r.HotLimitText.value_or(QString()); }, u"3.5"},
        {[](const Request& r) { return r.ColdLimitText.value_or(QString()); }, u"7"}}},
      {"grade and temperatures",
       {{"series", "LK"},
        {"grade", "46"},
        {"hot-temp", "50"},
        {"cold-temp", "0"},
        {"flow", "120"},
        {"media", "D"},
        {"micron", "10"}},
       {{[](const Request& r) { return r.Application.Fields.HotTempText; }, u"50"},
        {[](const Request& r) { return r.Application.Fields.ColdTempText; }, u"0"},
        {flow, u"120"}}},
      {"an oil left blank",
       {{"series", "HK"}, {"oil", " "}, {"flow", "7"}},
       {{[](const Request& r) { return r.Application.Fields.OilText; }, u" "}, {flow, u"7"}}},
      {"refused after the flow", {{"series", "HK"}, {"flow", "45"}, {"media", "A"}}, {{flow, u"45"}}},
      // The order details go into the application's record; a reference in capitals already is
      // taken as it stands.
      {"order details",
       {{"series", "LK"},
        {"hot-viscosity", "30"},
        {"cold-viscosity", "300"},
        {"flow", "45"},
        {"company", "ACME"},
        {"application", "Press 4"},
        {"order-ref", "AB-1"}},
       {{[](const Request& r) { return r.Application.Common().CompanyName; }, u"ACME"},
        {[](const Request& r) { return r.Application.Common().ApplicationDesc; }, u"Press 4"},
        {[](const Request& r) { return r.Application.Common().OrderReference; }, u"AB-1"}}},
  };

  CsvRecord record;
  for (const std::string& name : header) record.Fields.emplace_back(name);
  BatchLayout layout;
  ASSERT_EQ(ReadHeader(record, layout), QString());
  RowSizer sizer(layout, UnitSystem::Metric, nullptr, RowText::Checks::On);

  long long number = 0;
  for (const RowCase& row : cases) {
    SCOPED_TRACE(row.Name);
    std::vector<std::string> cells(header.size());
    for (const auto& [column, text] : row.Cells)
      cells[static_cast<std::size_t>(std::find(header.begin(), header.end(), column) - header.begin())] =
          text;
    record.Fields.assign(cells.begin(), cells.end());
    std::string line;
    ++number;
    sizer.Process(number, number + 1, record, line);
    ASSERT_FALSE(line.empty());
    for (const KeptText& text : row.Texts) EXPECT_EQ(Read(text.Text(sizer.LastRequest())), text.Expected);
  }
}

}  // namespace
