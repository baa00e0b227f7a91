/*
 * Checks how positions picked in the option dialogs become record codes and a readable text, for
 * both indicator kinds, the return-line features and connection, and the oil. Most tests run a
 * table of choices through one Choose function, compare the codes and write them to a record with
 * WriteTo. The round-trip test also goes back, reading each stored choice with the matching
 * ChoiceOf function. Positions count from 0 in the dialog lists; -1 and positions past the end
 * must be handled too.
 */
#include "core/engine/option_choices.h"

#include "core/conditions/oil.h"
#include "core/engine/option_catalog.h"

#include <gtest/gtest.h>

// Readable failure messages: found by argument-dependent lookup, so it lives beside QString.
void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace {

// The texts the field is given, in order.
QStringList StepTexts(const QString& text, const QList<qsizetype>& steps) {
  // Each step is the length of a prefix of the finished text, not a piece to append. For "Visual
  // Indicator with Thermostop" the lengths 16 and 32 give "Visual Indicator" and then the whole
  // text.
  QStringList texts;
  for (const qsizetype step : steps) texts << text.left(step);
  return texts;
}

// Choice lists type, voltage and thermostop in that order. The other members are what the choice
// must come out as, which differs from the input where a detail does not count for the type.
struct HPCase {
  HPIndicatorChoice Choice;
  char16_t Code;
  bool Thermostop;
  const char* VoltageCode;
  QStringList Steps;  // the field's texts, the last the whole text
};

TEST(OptionChoices, HighPressureIndicator) {
  const std::vector<HPCase> cases{
      {{0, -1, false}, u' ', false, "   ", {"No Indicator"}},
      // No thermostop and no voltage without an indicator.
      {{0, -1, true}, u' ', false, "   ", {"No Indicator"}},
      {{0, 1, false}, u' ', false, "   ", {"No Indicator"}},
      {{1, -1, false}, u'V', false, "   ", {"Visual Indicator"}},
      {{1, -1, true}, u'V', true, "   ", {"Visual Indicator", "Visual Indicator with Thermostop"}},
      // Only "Electrical/Visual" takes a voltage.
      {{1, 2, false}, u'V', false, "   ", {"Visual Indicator"}},
      {{2, -1, true},
       u'A',
       true,
       "   ",
       {"Visual/Automatic Reset", "Visual/Automatic Reset with Thermostop"}},
      {{3, 0, true}, u'E', true, "   ", {"Electrical Switch", "Electrical Switch with Thermostop"}},
      {{4, 0, false}, u'P', false, "024", {"Electrical/Visual", "Electrical/Visual 24 V DC"}},
      {{4, 1, true},
       u'P',
       true,
       "110",
       {"Electrical/Visual", "Electrical/Visual 110 V AC", "Electrical/Visual 110 V AC with Thermostop"}},
      {{4, 2, false}, u'P', false, "220", {"Electrical/Visual", "Electrical/Visual 220/240 V AC"}},
      {{4, -1, false}, u'P', false, "   ", {"Electrical/Visual"}},
      {{4, 3, true}, u'P', true, "   ", {"Electrical/Visual", "Electrical/Visual with Thermostop"}},
      // Positions outside the tables.
      {{5, 0, true}, u' ', false, "   ", {"No Indicator"}},
      {{-1, -1, false}, u' ', false, "   ", {"No Indicator"}},
  };
  for (const HPCase& c : cases) {
    const HPIndicatorChoice& choice = c.Choice;
    SCOPED_TRACE(testing::Message() << "type " << choice.Type << ", voltage " << choice.Voltage
                                    << ", thermostop " << choice.Thermostop);
    const HPIndicatorCodes codes = ChooseHPIndicator(choice);
    EXPECT_EQ(codes.IndicatorCode, QChar(c.Code));
    EXPECT_EQ(codes.HasThermostop, c.Thermostop);
    EXPECT_EQ(codes.VoltageCode, QString::fromLatin1(c.VoltageCode));
    EXPECT_EQ(codes.Text, c.Steps.back());
    EXPECT_EQ(StepTexts(codes.Text, codes.FieldSteps), c.Steps);
  }
  // The leading blank belongs to the suffix, so it can follow a type or voltage text directly.
  EXPECT_EQ(ThermostopSuffix, QStringLiteral(" with Thermostop"));
}

TEST(OptionChoices, OnlyElectricalVisualTakesAVoltage) {
  // Runs from one before the list to one past its end, so both positions outside it must answer
  // false too.
  for (int type = -1; type <= HPIndicatorTypes().size(); ++type)
    EXPECT_EQ(HPIndicatorTakesVoltage(type), type == 4) << type;
}

// The codes land in the record and so in the part number.
TEST(OptionChoices, HighPressureCodesWriteThePartNumber) {
  const struct {
    HPIndicatorChoice Choice;
    // The ending is /O, the indicator letter, T if there is a thermostop, and the three voltage
    // characters: type 4, voltage 1 and thermostop give /OPT110. Behind a V, blanks hold the place
    // of the missing voltage, but without an indicator nothing follows /O.
    const char* Ending;
  } cases[] = {
      {{0, -1, false}, "/O"},
      {{1, -1, true}, "/OVT   "},
      {{4, 1, true}, "/OPT110"},
      {{4, 0, false}, "/OP024"},
  };
  for (const auto& c : cases) {
    THPFilter record;
    // Starting from true makes the rows without a thermostop prove that WriteTo clears the flag,
    // as a stale one would put a T into the part number.
    record.HasThermostop = true;  // overwritten by every choice
    ChooseHPIndicator(c.Choice).WriteTo(record);
    EXPECT_TRUE(record.PartNumber().endsWith(QString::fromLatin1(c.Ending)))
        << record.PartNumber().toStdString() << " for type " << c.Choice.Type;
  }
}

struct RLCase {
  RLIndicatorChoice Choice;
  // Voltage is no separate detail here: the three limit switch types share the G and carry their
  // voltage in the code.
  const char* Code;
  // Position item 0 gives 1 and item 2 gives 2, while item 1, the filter cover, gives a blank. The
  // codes alone do not tell the cover from no position; the text does.
  char16_t Position;
  QStringList Steps;
};

TEST(OptionChoices, ReturnLineIndicator) {
  const std::vector<RLCase> cases{
      {{0, -1}, " ", u' ', {"No Indicator"}},
      {{0, 2}, " ", u' ', {"No Indicator"}},  // no position without an indicator
      {{1, 0}, "M", u'1', {"Pressure Gauge", "Pressure Gauge - Position 1"}},
      {{2, 1}, "G 42", u' ', {"Limit Switch 42V", "Limit Switch 42V - Filter Cover"}},
      {{3, 2}, "G 110", u'2', {"Limit Switch 110V", "Limit Switch 110V - Position 2"}},
      {{4, 0}, "G 220", u'1', {"Limit Switch 220V", "Limit Switch 220V - Position 1"}},
      {{4, -1}, "G 220", u' ', {"Limit Switch 220V"}},
      {{1, 3}, "M", u' ', {"Pressure Gauge"}},
      {{5, 0}, " ", u' ', {"No Indicator"}},
      {{-1, 0}, " ", u' ', {"No Indicator"}},
  };
  for (const RLCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.Choice.Type << ", position " << c.Choice.Position);
    const RLIndicatorCodes codes = ChooseRLIndicator(c.Choice);
    EXPECT_EQ(codes.IndicatorCode, QString::fromLatin1(c.Code));
    EXPECT_EQ(codes.IndicatorPos, QChar(c.Position));
    EXPECT_EQ(codes.Text, c.Steps.back());
    EXPECT_EQ(StepTexts(codes.Text, codes.FieldSteps), c.Steps);

    TRLFilter record;
    // A position left from an earlier choice must be replaced even when the new code is a blank.
    record.IndicatorPos = u'2';
    codes.WriteTo(record);
    EXPECT_EQ(record.IndicatorCode.text(), codes.IndicatorCode);
    EXPECT_EQ(record.IndicatorPos, codes.IndicatorPos);
  }
  for (int type = -1; type <= RLIndicatorTypes().size(); ++type)
    EXPECT_EQ(RLIndicatorNeedsPosition(type), type >= 1 && type <= 4) << type;
}

TEST(OptionChoices, ReturnLineFeatures) {
  const struct {
    RLFeatureChoice Choice;
    // LeakageOil is L for each fitted connection and LeakagePos tells where it sits: 1, 2, or a
    // blank for the filter cover. Items 0 and 2 share the blank position, so only the L tells them
    // apart.
    char16_t LeakageOil, LeakagePos, Threaded;
    // With both features the text is not the two single texts joined but a shortened one of its
    // own, so each pair needs its own row.
    const char* Text;
  } cases[] = {
      {{0, false}, u' ', u' ', u' ', "None"},
      {{0, true}, u' ', u' ', u'G', "Threaded Outlet"},
      {{1, false}, u'L', u'1', u' ', "Leakage Oil Connection (Position 1)"},
      {{1, true}, u'L', u'1', u'G', "Threaded & Lkge Oil Connect (Pos 1)"},
      {{2, false}, u'L', u' ', u' ', "Leakage Oil Connection (Filter Cover)"},
      {{2, true}, u'L', u' ', u'G', "Threaded & Lkge Oil Connect (Cover)"},
      {{3, false}, u'L', u'2', u' ', "Leakage Oil Connection (Position 2)"},
      {{3, true}, u'L', u'2', u'G', "Threaded & Lkge Oil Connect (Pos 2)"},
      {{4, true}, u' ', u' ', u'G', "Threaded Outlet"},  // outside the list: "Not Required"
      {{-1, false}, u' ', u' ', u' ', "None"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "leakage " << c.Choice.LeakageItem << ", threaded "
                                    << c.Choice.ThreadedOutlet);
    const RLFeatureCodes codes = ChooseRLFeatures(c.Choice);
    EXPECT_EQ(codes.LeakageOil, QChar(c.LeakageOil));
    EXPECT_EQ(codes.LeakagePos, QChar(c.LeakagePos));
    EXPECT_EQ(codes.ThreadedOutlet, QChar(c.Threaded));
    EXPECT_EQ(codes.Text, QString::fromLatin1(c.Text));

    TRLFilter record;
    // No choice yields an x, so a field that WriteTo skipped would show up, including those whose
    // new code is a blank.
    record.LeakageOil = record.LeakagePos = record.ThreadedOutlet = u'x';
    codes.WriteTo(record);
    EXPECT_EQ(record.LeakageOil, codes.LeakageOil);
    EXPECT_EQ(record.LeakagePos, codes.LeakagePos);
    EXPECT_EQ(record.ThreadedOutlet, codes.ThreadedOutlet);
  }
}

TEST(OptionChoices, ReturnLineConnectionCode) {
  const struct {
    int Item;
    // Two characters: the connection letter and the size, which is a blank until the size question
    // is answered. Items outside the list give two blanks.
    const char* Code;
  } cases[] = {{0, "B "}, {1, "N "}, {2, "U "}, {3, "F "}, {-1, "  "}, {4, "  "}};
  for (const auto& c : cases) EXPECT_EQ(RLConnectionCode(c.Item), QString::fromLatin1(c.Code)) << c.Item;

  // The connection-size question's answer then takes the place of the standard size.
  const struct {
    int Item, SizeItem;
    // Size items 1 and 2 put their digit in the second place; 0 and the unlisted 3 leave the
    // blank.
    const char* Code;
  } sized[] = {{0, 1, "B1"}, {1, 2, "N2"}, {2, 0, "U "}, {2, 3, "U "}};
  for (const auto& c : sized) {
    TRLFilter record;
    record.ConnectionCode = RLConnectionCode(c.Item);
    // Has to follow the assignment above, which writes both characters and would wipe a size set
    // earlier.
    record.SetConnectionSize(ConnectionSizeCharacter(c.SizeItem));
    EXPECT_EQ(record.ConnectionCode.text(), QString::fromLatin1(c.Code)) << c.Item << ", " << c.SizeItem;
  }

  for (int item = 0; item <= 2; ++item) EXPECT_EQ(ConnectionSizeItemFor(ConnectionSizeCharacter(item)), item);
  // A character that no size item produces reads as item 0, the standard size.
  EXPECT_EQ(ConnectionSizeItemFor(u'3'), 0);
}

// What the dialogs open on, and what an edit of one detail starts from: the choice a record's
// codes stand for, for every choice the dialogs offer; a detail that counts for nothing (a
// voltage of another type, a position without an indicator) is read as none.
TEST(OptionChoices, ARecordGivesBackTheChoiceItsCodesStandFor) {
  for (int type = 0; type < HPIndicatorTypes().size(); ++type)
    for (int voltage = -1; voltage < HPVoltages().size(); ++voltage)
      for (const bool thermostop : {false, true}) {
        SCOPED_TRACE(testing::Message() << "HK type " << type << ", voltage " << voltage);
        THPFilter record;
        ChooseHPIndicator({type, voltage, thermostop}).WriteTo(record);
        const HPIndicatorChoice read = HPIndicatorChoiceOf(record);
        EXPECT_EQ(read.Type, type);
        EXPECT_EQ(read.Voltage, type == 4 ? voltage : -1);
        EXPECT_EQ(read.Thermostop, thermostop && type != 0);
      }
  for (int type = 0; type < RLIndicatorTypes().size(); ++type)
    for (int position = -1; position < RLPositions().size(); ++position) {
      SCOPED_TRACE(testing::Message() << "LK type " << type << ", position " << position);
      TRLFilter record;
      ChooseRLIndicator({type, position}).WriteTo(record);
      const RLIndicatorChoice read = RLIndicatorChoiceOf(record);
      EXPECT_EQ(read.Type, type);
      // The filter cover's code is the blank of no position: a fitted indicator reads as there.
      const int cover = 1;
      // Type 1 with position -1 stores a blank and reads as 1; with position 2 it stores 2 and
      // reads as 2. Type 0 reads as -1 whatever was picked.
      EXPECT_EQ(read.Position, type == 0 ? -1 : position == -1 ? cover : position);
    }
  for (int leakage = 0; leakage < LeakageOilItems().size(); ++leakage)
    for (const bool threaded : {false, true}) {
      TRLFilter record;
      ChooseRLFeatures({leakage, threaded}).WriteTo(record);
      const RLFeatureChoice read = RLFeatureChoiceOf(record);
      EXPECT_EQ(read.LeakageItem, leakage) << threaded;
      EXPECT_EQ(read.ThreadedOutlet, threaded) << leakage;
    }
  // Starts at -1 since a blank connection letter must read back as no item, not as the first. The
  // size set below must not disturb finding the item from the letter.
  for (int item = -1; item < ConnectionItems(Series::ReturnLine).size(); ++item) {
    TRLFilter record;
    record.ConnectionCode = RLConnectionCode(item);
    record.SetConnectionSize(u'2');
    EXPECT_EQ(RLConnectionItemOf(record), item);
  }

  // A fresh record stands for no choice: the voltage field's two blanks are no voltage.
  const HPIndicatorChoice none = HPIndicatorChoiceOf(THPFilter());
  EXPECT_EQ(none.Type, 0);
  EXPECT_EQ(none.Voltage, -1);
  const RLIndicatorChoice noLine = RLIndicatorChoiceOf(TRLFilter());
  EXPECT_EQ(noLine.Type, 0);
  EXPECT_EQ(noLine.Position, -1);
  // A thermostop the record holds without an indicator is read as held: the dialog shows it
  // unchecked once it opens on no indicator.
  THPFilter thermostopOnly;
  thermostopOnly.HasThermostop = true;
  EXPECT_TRUE(HPIndicatorChoiceOf(thermostopOnly).Thermostop);
}

TEST(OptionChoices, Oil) {
  // A brand oil's grade cannot be read off its name: the 15M in this one is not the grade, 48 is.
  // An ISO entry's grade is the number in its text.
  EXPECT_EQ(ChooseOilEntry(QStringLiteral("Mobil DTE 15M")),
            (OilChoice{QStringLiteral("Mobil DTE 15M"), 48}));
  EXPECT_EQ(ChooseOilEntry(QStringLiteral("ISO  46")), (OilChoice{QStringLiteral("ISO  46"), 46}));
  EXPECT_EQ(ChooseOilEntry(QStringLiteral("Castrol Hyspin VSH 3000")).Grade, 68);

  const struct {
    qint32 Grade;
    // The number is right-aligned in three places after "ISO ", so 1 gets two more blanks. A
    // fourth digit widens the text instead of being cut.
    const char* Text;
  } grades[] = {{1, "ISO   1"}, {46, "ISO  46"}, {100, "ISO 100"}, {320, "ISO 320"}, {1500, "ISO 1500"}};
  for (const auto& g : grades)
    EXPECT_EQ(ChooseIsoGrade(g.Grade), (OilChoice{QString::fromLatin1(g.Text), g.Grade})) << g.Grade;

  // The ISO list shows the same texts, and an entry chosen from it gives its grade back.
  for (const QString& entry : OilList(OilBrand::ISO)) {
    const OilChoice chosen = ChooseOilEntry(entry);
    EXPECT_EQ(ChooseIsoGrade(chosen.Grade).Text, entry);
  }
}

}  // namespace
