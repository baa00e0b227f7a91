// What the windows say about a saved application that opens sized differently, and about a
// suggestion that a conversion to the other units changes.

#include "core/engine/application_texts.h"

#include <gtest/gtest.h>

namespace {

// An empty part number makes an outcome without a size: ChosenSize becomes 0, while other texts
// give 3. HK 030 and HK 040 therefore carry the same size number here and differ by PartNumber
// alone.
SavedOutcome Outcome(const char* part, double operating, double startUp) {
  SavedOutcome outcome;
  outcome.ChosenSize = part[0] == '\0' ? 0 : 3;
  outcome.PartNumber = QString::fromLatin1(part);
  outcome.OperatingDrop = operating;
  outcome.StartUpDrop = startUp;
  return outcome;
}

// Saved is the outcome stored with the application, Now the one it is compared with. An empty
// Expected means that no notice is due.
struct ChangeCase {
  const char* Name;
  SavedOutcome Saved, Now;
  UnitSystem Units;
  QString Expected;
};

// The texts quote whole values, not differences: in the Drops case only the start-up drop moves,
// from 2.1 to 2.4, yet both drops are named in their old and new state. An outcome that lost its
// size reads none, without quotation marks.
TEST(ChangedOutcomeTextTest, NamesWhatDiffersAsTheWindowShowsIt) {
  const ChangeCase cases[] = {
      {"Same", Outcome("HK 030 A10 B", 0.31, 2.1), Outcome("HK 030 A10 B", 0.31, 2.1), UnitSystem::Metric,
       ""},
      // A difference below what the window shows is none.
      {"Invisible", Outcome("HK 030 A10 B", 0.31, 2.1), Outcome("HK 030 A10 B", 0.3100001, 2.1),
       UnitSystem::Metric, ""},
      {"PartNumber", Outcome("HK 030 A10 B", 0.3, 2.1), Outcome("HK 040 A10 B", 0.3, 2.1), UnitSystem::Metric,
       "The part number has changed since the application was saved: it was \"HK 030 A10 B\", it is now "
       "\"HK 040 A10 B\"."},
      {"NoSizeNow", Outcome("HK 030 A10 B", 0.3, 2.1), Outcome("", 0.3, 2.1), UnitSystem::Metric,
       "The part number has changed since the application was saved: it was \"HK 030 A10 B\", it is now "
       "none."},
      {"Drops", Outcome("HK 030 A10 B", 0.3, 2.1), Outcome("HK 030 A10 B", 0.3, 2.4), UnitSystem::Metric,
       "The pressure drops have changed since the application was saved: they were 0.3 bar operating, 2.1 "
       "bar "
       "at start-up, they are now 0.3 bar operating, 2.4 bar at start-up."},
  };
  // EXPECT_EQ lets the remaining cases run after a mismatch, so the case name is needed to tell
  // which one it was.
  for (const ChangeCase& c : cases)
    EXPECT_EQ(ChangedOutcomeText(c.Saved, c.Now, c.Units, u'.'), c.Expected) << c.Name;

  // Both in one text, one line each.
  const QString both = ChangedOutcomeText(Outcome("HK 030 A10 B", 0.3, 2.1),
                                          Outcome("HK 040 A10 B", 0.2, 1.1), UnitSystem::Metric, u'.');
  // Exactly one line break also rules out one at the end of the text, since the check below needs
  // it between the two sentences.
  EXPECT_EQ(both.count(u'\n'), 1);
  EXPECT_TRUE(both.startsWith("The part number has changed"));
  EXPECT_TRUE(both.contains("\nThe pressure drops have changed"));
}

// Another extension, such as .json, counts as one and is kept. An empty name stays empty and does
// not become a file called just .brennmoor.
TEST(ApplicationTextsTest, SuffixIsAddedOnlyToANameWithout) {
  EXPECT_EQ(WithApplicationSuffix("/tmp/pump"), "/tmp/pump.brennmoor");
  EXPECT_EQ(WithApplicationSuffix("/tmp/pump.brennmoor"), "/tmp/pump.brennmoor");
  EXPECT_EQ(WithApplicationSuffix("/tmp/pump.json"), "/tmp/pump.json");
  EXPECT_EQ(WithApplicationSuffix(""), "");
}

TEST(ConvertedOutcomeTextTest, NamesTheUnitsAndBothPartNumbersOnlyWhenTheyDiffer) {
  // The drops move with the rounded numbers and are not named.
  EXPECT_EQ(ConvertedOutcomeText(Outcome("HK 030 A10 B", 0.3, 2.1), Outcome("HK 030 A10 B", 0.31, 2.2),
                                 UnitSystem::UsCustomary),
            "");
  EXPECT_EQ(ConvertedOutcomeText(Outcome("HK 030 A10 B", 0.3, 2.1), Outcome("HK 040 A10 B", 0.2, 1.1),
                                 UnitSystem::UsCustomary),
            "With the numbers converted to US units, the part number has changed: it was \"HK 030 A10 B\", "
            "it is now \"HK 040 A10 B\".");
  // The conversion leaves no size here, and the zero drops that come with it are not mentioned.
  EXPECT_EQ(ConvertedOutcomeText(Outcome("LK 070 A10 B/B1", 0.3, 2.1), Outcome("", 0, 0), UnitSystem::Metric),
            "With the numbers converted to metric units, the part number has changed: it was \"LK 070 A10 "
            "B/B1\", it is now none.");
}

}  // namespace
