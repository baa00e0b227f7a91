/*
 * Checks the fixed lists behind the option dialogs of both series: media, micron ratings, seals,
 * connections, valves, indicators and features, with the codes they stand for. Codes of media and
 * ratings count from 1, with 0 for no choice, while the lists themselves count from 0. The tests
 * first fix the lists and the rule which rating goes with which media, then the display texts
 * composed from them, and finally the set of texts the dialogs can produce. Part-number letters
 * from THPFilter and TRLFilter are compared with the lists, so a change of order in one place
 * shows up.
 */
#include "core/engine/option_catalog.h"

#include "core/engine/hp_filter.h"
#include "core/engine/option_choices.h"
#include "core/engine/rl_filter.h"

#include <QSet>

#include <gtest/gtest.h>

// Readable failure messages: found by argument-dependent lookup, so it lives beside QString.
void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace {

// One row per media: "x" where the micron rating (3, 5, 10, 20, 25, 40, 60[, 100]) is offered.
QStringList AvailabilityRows(Series series) {
  // Row 0 stands for no media, so the index of a row equals the media code. The loops run up to
  // and including the list size for the same reason.
  QStringList rows;
  const int ratings = static_cast<int>(MicronItems(series).size());
  for (int media = 0; media <= MediaItems(series).size(); ++media) {
    QString row;
    for (int micron = 1; micron <= ratings; ++micron)
      row += MicronAvailable(series, media, micron) ? u'x' : u'.';
    rows << row;
  }
  return rows;
}

TEST(OptionCatalog, HighPressureMediaAndRatings) {
  EXPECT_EQ(MediaItems(Series::HighPressure),
            (QStringList{"Stainless fiber (&A)", "Stainless mesh &(B)", "Poylester fiber (&C)", "Paper (&D)",
                         "Inorganic fiber (&E)", "Inorganic fiber (&F)", "Inorganic fiber (&G)",
                         "Inorganic fiber (&H)"}));
  EXPECT_EQ(MicronItems(Series::HighPressure),
            (QStringList{"&3 micron", "&5 micron", "&10 micron", "&20 micron", "&25 micron", "&40 micron",
                         "&60 micron"}));
  // Without a media each rating is offered. Media A goes with 3 to 20 micron, B with 25 to 60, and
  // paper (D) with 10 and 20 only.
  EXPECT_EQ(
      AvailabilityRows(Series::HighPressure),
      (QStringList{"xxxxxxx",  // no media
                   "xxxx...", "....xxx", "xxxx...", "..xx...", "xxxx...", "xxxx...", "xxxx...", "xxxx..."}));
}

// The same code can mean another media here: 3 is paper (D), while in the high pressure series it
// is polyester fiber (C). The blank after the last item is part of the text and shows up again in
// the display texts.
TEST(OptionCatalog, ReturnLineMediaAndRatings) {
  EXPECT_EQ(MediaItems(Series::ReturnLine),
            (QStringList{"Stainless fiber (&A)", "Stainless mesh (&B)", "Paper (&D)", "Inorganic fiber (&E)",
                         "Inorganic fiber (&G)", "Paper (&N)", "Stainless mesh (&S) "}));
  EXPECT_EQ(MicronItems(Series::ReturnLine).size(), 8);
  EXPECT_EQ(MicronItems(Series::ReturnLine).last(), QStringLiteral("&100 micron"));
  EXPECT_EQ(
      AvailabilityRows(Series::ReturnLine),
      (QStringList{"xxxxxxxx",  // no media
                   "xxxx....", "....xxxx", "..xx....", "xxxx....", "xxxx....", "..xx....", "....xxxx"}));
}

TEST(OptionCatalog, CodesOutsideTheTablesOfferNothing) {
  // Rating 8 exists in the return line series only. It is refused here even without a media, where
  // each valid rating is offered.
  EXPECT_FALSE(MicronAvailable(Series::HighPressure, 0, 8));
  EXPECT_FALSE(MicronAvailable(Series::HighPressure, 9, 1));
  EXPECT_FALSE(MicronAvailable(Series::ReturnLine, 8, 1));
  EXPECT_FALSE(MicronAvailable(Series::ReturnLine, 1, 0));
  EXPECT_EQ(MicronSuffix(Series::HighPressure, 8), QString());
  EXPECT_EQ(MicronSuffix(Series::ReturnLine, 0), QString());
  // Without a media there is no text at all, even though rating 3 is valid.
  EXPECT_EQ(MediaDisplayText(Series::HighPressure, 0, 3), QString());
}

// Each media letter of the part number names the media shown in the dialog, and the rating text of
// the part number agrees with the button's rating.
TEST(OptionCatalog, MediaItemsAgreeWithPartNumberLetters) {
  // The ampersand has to go first: it marks the shortcut key and stands between bracket and letter
  // in most items, so "(&A)" would not contain "(A)".
  auto names = [](const QString& item, const QString& letter) {
    return WithoutFirstAmpersand(item).contains(u'(' + letter + u')');
  };
  for (int code = 1; code <= MediaItems(Series::HighPressure).size(); ++code)
    EXPECT_TRUE(names(MediaItems(Series::HighPressure).at(code - 1), THPFilter::MediaLetter(code))) << code;
  for (int code = 1; code <= MediaItems(Series::ReturnLine).size(); ++code)
    EXPECT_TRUE(names(MediaItems(Series::ReturnLine).at(code - 1), TRLFilter::MediaLetter(code))) << code;
  // The suffix carries leading blanks, hence trimmed(). Going through toInt() compares the rating
  // as a number, whatever padding the part-number text has.
  for (int code = 1; code <= MicronItems(Series::ReturnLine).size(); ++code)
    EXPECT_EQ(MicronSuffix(Series::ReturnLine, code).trimmed(),
              QString::number(TRLFilter::MicronText(code).toInt()) + QStringLiteral(" micron"));
}

TEST(OptionCatalog, DisplayTexts) {
  // The text is the media item without its ampersand, followed by the rating suffix. That suffix
  // starts with two blanks, or with one for 100 micron. The return line item (S) ends in a blank
  // of its own, which makes three blanks before 40. Rating 0 adds nothing.
  const struct {
    Series series;
    int media, micron;
    const char* text;
  } cases[] = {
      {Series::HighPressure, 1, 3, "Stainless fiber (A)  10 micron"},
      {Series::HighPressure, 2, 6, "Stainless mesh (B)  40 micron"},
      {Series::HighPressure, 3, 1, "Poylester fiber (C)  3 micron"},
      {Series::HighPressure, 4, 0, "Paper (D)"},
      {Series::ReturnLine, 7, 6, "Stainless mesh (S)   40 micron"},
      {Series::ReturnLine, 2, 8, "Stainless mesh (B) 100 micron"},
      {Series::ReturnLine, 6, 4, "Paper (N)  20 micron"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MediaDisplayText(c.series, c.media, c.micron), QString::fromLatin1(c.text)) << c.text;
}

// Just one character goes: a doubled ampersand keeps its second half, and a later shortcut mark
// stays.
TEST(OptionCatalog, OnlyTheFirstAmpersandIsDeleted) {
  EXPECT_EQ(WithoutFirstAmpersand(QStringLiteral("Salt && &Pepper")), QStringLiteral("Salt & &Pepper"));
  EXPECT_EQ(WithoutFirstAmpersand(QStringLiteral("None")), QStringLiteral("None"));
}

TEST(OptionCatalog, ComboItems) {
  // Joins texts and codes into one string, so a single comparison covers wording, codes, order and
  // number of items.
  auto texts = [](const QVector<ComboItem>& items) {
    QString joined;
    for (const ComboItem& item : items) joined += item.Text + u'=' + item.Code + u';';
    return joined;
  };
  EXPECT_EQ(texts(SealItems()), QStringLiteral("NBR=B;EPDM=E;FPM=V;"));
  EXPECT_EQ(
      texts(ConnectionItems(Series::HighPressure)),
      QStringLiteral("BSP=B;NPT=N;SAE O-Ring thread=U;SAE flange (3000 psi)=F;SAE flange (6000 psi)=G;"));
  // The return line series has a single SAE flange entry, with code F; code G belongs to the high
  // pressure list.
  EXPECT_EQ(texts(ConnectionItems(Series::ReturnLine)),
            QStringLiteral("BSP=B;NPT=N;SAE O-Ring thread=U;SAE flange=F;"));
  EXPECT_EQ(texts(ValveItems()),
            QStringLiteral("None (standard)=O;Bypass=B;Reverse Flow=R;Non Return=N;Multi-Function=M;"));
}

TEST(OptionCatalog, IndicatorItems) {
  QString hp;
  // No indicator is coded as a blank here, unlike the valve list, where the standard choice has
  // the letter O.
  for (const HPIndicatorType& type : HPIndicatorTypes()) hp += type.Text + u'=' + type.Code + u';';
  EXPECT_EQ(hp,
            QStringLiteral("No Indicator= ;Visual Indicator=V;Visual/Automatic Reset=A;Electrical Switch=E;"
                           "Electrical/Visual=P;"));
  QString volts;
  for (const HPVoltage& voltage : HPVoltages()) volts += voltage.Text + u'=' + voltage.Code + u';';
  EXPECT_EQ(volts, QStringLiteral("24 V DC=024;110 V AC=110;220/240 V AC=220;"));
  EXPECT_EQ(ThermostopSuffix, QStringLiteral(" with Thermostop"));

  QString rl;
  for (const RLIndicatorType& type : RLIndicatorTypes()) rl += type.Text + u'=' + type.Code + u';';
  EXPECT_EQ(rl,
            QStringLiteral("No Indicator= ;Pressure Gauge=M;Limit Switch 42V=G 42;Limit Switch 110V=G 110;"
                           "Limit Switch 220V=G 220;"));
  QString positions;
  // The filter cover has a blank as its code, so the joined text shows two blanks before the dash:
  // the code and the first character of the suffix.
  for (const RLPosition& p : RLPositions()) positions += p.Text + u'=' + p.Code + p.Suffix + u';';
  EXPECT_EQ(positions, QStringLiteral("Position 1=1 - Position 1;Filter Cover=  - Filter Cover;"
                                      "Position 2=2 - Position 2;"));
}

TEST(OptionCatalog, FeatureTexts) {
  EXPECT_EQ(LeakageOilItems(), (QStringList{"Not Required", "Position 1", "Filter Cover", "Position 2"}));
  const QStringList without{"None", "Leakage Oil Connection (Position 1)",
                            "Leakage Oil Connection (Filter Cover)", "Leakage Oil Connection (Position 2)"};
  const QStringList with{"Threaded Outlet", "Threaded & Lkge Oil Connect (Pos 1)",
                         "Threaded & Lkge Oil Connect (Cover)", "Threaded & Lkge Oil Connect (Pos 2)"};
  // The item is an index into LeakageOilItems, and the flag tells whether the outlet is threaded.
  // Item 0 without the thread reads None.
  for (int item = 0; item < 4; ++item) {
    EXPECT_EQ(FeatureDisplayText(item, false), without.at(item));
    EXPECT_EQ(FeatureDisplayText(item, true), with.at(item));
  }
  // One past the last item gives an empty text.
  EXPECT_EQ(FeatureDisplayText(4, true), QString());
  // Every feature text fits the record's field.
  for (const QString& text : without + with)
    EXPECT_LE(text.size(), decltype(TRLFilter::FeatureText)::MaxLength);
}

// The texts a window must make room for: exactly the combinations the dialogs allow to confirm.
TEST(OptionCatalog, FieldTextsAreEveryConfirmableChoice) {
  const QStringList hpMedia = MediaFieldTexts(Series::HighPressure);
  // One term per media in list order, equal to the number of x marks in its availability row.
  EXPECT_EQ(hpMedia.size(), 4 + 3 + 4 + 2 + 4 + 4 + 4 + 4);
  EXPECT_EQ(hpMedia.first(), "Stainless fiber (A)  3 micron");
  EXPECT_TRUE(hpMedia.contains("Stainless mesh (B)  60 micron"));
  EXPECT_TRUE(hpMedia.contains("Inorganic fiber (G)  20 micron"));
  // Paper is offered from 10 micron on, so this pair cannot be confirmed in the dialog.
  EXPECT_FALSE(hpMedia.contains("Paper (D)  3 micron"));

  const QStringList rlMedia = MediaFieldTexts(Series::ReturnLine);
  EXPECT_EQ(rlMedia.size(), 4 + 4 + 2 + 4 + 4 + 2 + 4);
  // Two blanks here and three below: one belongs to the media item, the others to the rating
  // suffix.
  EXPECT_TRUE(rlMedia.contains("Stainless mesh (S)  100 micron"));
  EXPECT_TRUE(rlMedia.contains("Stainless mesh (S)   40 micron"));
  EXPECT_FALSE(rlMedia.contains("Stainless mesh (S)   3 micron"));

  // Thirteen texts: no indicator, three types with and without thermostop, and the
  // electrical/visual type with three voltages, again with and without. That last type does not
  // appear without a voltage, nor no indicator with a thermostop.
  EXPECT_EQ(
      IndicatorFieldTexts(Series::HighPressure),
      (QStringList{"No Indicator", "Visual Indicator", "Visual Indicator with Thermostop",
                   "Visual/Automatic Reset", "Visual/Automatic Reset with Thermostop", "Electrical Switch",
                   "Electrical Switch with Thermostop", "Electrical/Visual 24 V DC",
                   "Electrical/Visual 24 V DC with Thermostop", "Electrical/Visual 110 V AC",
                   "Electrical/Visual 110 V AC with Thermostop", "Electrical/Visual 220/240 V AC",
                   "Electrical/Visual 220/240 V AC with Thermostop"}));

  const QStringList rlIndicators = IndicatorFieldTexts(Series::ReturnLine);
  // No indicator stands alone; the other four types each need one of three positions.
  EXPECT_EQ(rlIndicators.size(), 1 + 4 * 3);
  EXPECT_EQ(rlIndicators.first(), "No Indicator");
  EXPECT_TRUE(rlIndicators.contains("Limit Switch 110V - Filter Cover"));
  EXPECT_TRUE(rlIndicators.contains("Pressure Gauge - Position 2"));
  // A type without a position is not a complete choice, and no indicator takes no position.
  EXPECT_FALSE(rlIndicators.contains("Pressure Gauge"));
  EXPECT_FALSE(rlIndicators.contains("No Indicator - Position 1"));

  const QStringList features = FeatureFieldTexts();
  // Four leakage oil items, each with and without the threaded outlet.
  EXPECT_EQ(features.size(), 8);
  EXPECT_EQ(features.first(), "None");
  EXPECT_TRUE(features.contains("Leakage Oil Connection (Filter Cover)"));
  EXPECT_TRUE(features.contains("Threaded & Lkge Oil Connect (Pos 2)"));

  // A set drops repeated texts, so equal sizes mean that the texts differ. The high pressure
  // indicators are left out because they were compared in full above.
  for (const QStringList& list : {hpMedia, rlMedia, rlIndicators, features})
    EXPECT_EQ(QSet<QString>(list.begin(), list.end()).size(), list.size()) << "duplicates";
}

TEST(OptionCatalog, ConnectionSizeLists) {
  // The order of the items matters as much as their text, because ConnectionSizeCharacter turns
  // the index of an item into a character. Sizes 5 and 6 share their lists.
  const struct {
    int size;
    char letter;
    QStringList items;
  } cases[] = {
      {1, 'B', {"G 3/4", "G 1/2", "G 1"}},
      {1, 'N', {"3/4\"", "1\""}},
      {1, 'U', {"1 1/16", "1 5/16"}},
      {2, 'B', {"G 1", "G 1/2", "G 3/4"}},
      {2, 'N', {"1\"", "3/4\""}},
      {2, 'U', {"1 5/16", "1 1/16"}},
      {3, 'B', {"G 1 1/4", "G 1 1/2"}},
      {3, 'N', {"1 1/4\"", "1 1/2\""}},
      {3, 'U', {"1 5/8", "1 7/8"}},
      {4, 'B', {"G 1 1/2", "G 1 1/4"}},
      {4, 'N', {"1 1/2\"", "1 1/4\""}},
      {4, 'U', {"1 7/8", "1 5/8"}},
      {5, 'B', {"G 2", "G 1 1/4", "G 1 1/2"}},
      {5, 'N', {"2\"", "1 1/2\""}},
      {5, 'U', {"1 7/8", "1 5/8"}},
      {6, 'B', {"G 2", "G 1 1/4", "G 1 1/2"}},
      {6, 'N', {"2\"", "1 1/2\""}},
      {6, 'U', {"1 7/8", "1 5/8"}},
  };
  for (const auto& c : cases) {
    // Adds size and letter, for example 1B, to the failure messages in this block, which could not
    // be told apart otherwise.
    SCOPED_TRACE(std::to_string(c.size) + c.letter);
    const std::optional<ConnectionSizeChoice> choice = ConnectionSizes(c.size, QChar::fromLatin1(c.letter));
    // Ends the test on an empty optional, which the lines below dereference.
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->Items, c.items);
    switch (c.letter) {
      case 'B':
        EXPECT_EQ(choice->Caption, QStringLiteral("BSP"));
        // Three columns even for sizes 3 and 4, whose lists have only two entries.
        EXPECT_EQ(choice->Columns, 3);
        break;
      case 'N':
        EXPECT_EQ(choice->Caption, QStringLiteral("NPT"));
        EXPECT_EQ(choice->Columns, 2);
        for (const QString& item : choice->Items) EXPECT_TRUE(item.endsWith(u'"'));
        break;
      // Only the letter U is left among the cases.
      default:
        EXPECT_EQ(choice->Caption, QStringLiteral("SAE O-ring thread"));
        EXPECT_EQ(choice->Columns, 2);
    }
  }
}

// The result is an empty optional, not an empty list, for a flange, for a blank letter and for
// sizes on either side of 1 to 6.
TEST(OptionCatalog, NoConnectionSizesForFlangesOrUnknownSizes) {
  EXPECT_FALSE(ConnectionSizes(3, u'F').has_value());
  EXPECT_FALSE(ConnectionSizes(3, u' ').has_value());
  EXPECT_FALSE(ConnectionSizes(0, u'B').has_value());
  EXPECT_FALSE(ConnectionSizes(7, u'N').has_value());
}

TEST(OptionCatalog, ConnectionSizeCharacterByItem) {
  // The first item of a list is written as a blank and the next ones as their index.
  EXPECT_EQ(ConnectionSizeCharacter(0), u' ');
  EXPECT_EQ(ConnectionSizeCharacter(1), u'1');
  EXPECT_EQ(ConnectionSizeCharacter(2), u'2');
}

}  // namespace
