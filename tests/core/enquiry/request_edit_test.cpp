// An opened application with the options given as edits: each option changes what it names and
// nothing else, a voltage or thermostop alone changes the indicator the file holds, and a refusal
// leaves the request as it was.

#include "core/engine/option_catalog.h"
#include "core/enquiry/saved_application.h"
#include "core/enquiry/size_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// GoogleTest finds a PrintTo by argument-dependent lookup, so this one stands in the global
// namespace beside QString itself. Inside the unnamed namespace below it would not be found, and a
// failed EXPECT_EQ would not show the text as a quoted string. The quotes make blanks visible,
// which matters for texts such as "ISO  68" with two spaces.
void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace {

// A high-pressure application saved in oil mode, with a choice of every option that differs from
// a fresh one's: an oil typed as the file names it, an indicator with voltage and thermostop,
// limits of its own and a size saved as chosen (an "Override").
SavedApplication HighPressureFile() {
  FilterApplication a;
  a.Units = UnitSystem::Metric;
  SuggestInputs& f = a.Fields;
  f.OilMode = true;
  // One space stands before the grade here, while an oil given as an option comes out with two
  // ("Shell Tellus T  46" in LkOil). An edit of some other field that rewrote the oil text would
  // therefore show up as a difference.
  f.OilText = QStringLiteral("Shell Tellus T 46");
  f.HotTempText = QStringLiteral("50");
  f.ColdTempText = QStringLiteral("0");
  // Oil mode does not use the viscosities, but they are filled so that a switch of mode can be
  // followed: HkHotViscosity sets the hot one to 40 and expects the cold 310 to be still there.
  f.HotViscosityText = QStringLiteral("31");
  f.ColdViscosityText = QStringLiteral("310");
  f.FlowText = QStringLiteral("45");
  // The text is made from media 1 and micron 3, the same codes the record gets below. Text and
  // record must agree, since the cases expect an edit to change both together.
  f.MediaText = MediaDisplayText(Series::HighPressure, 1, 3);
  f.SealText = QStringLiteral("EPDM");
  f.ConnectionText = QStringLiteral("NPT");
  f.ValveText = QStringLiteral("Bypass");
  f.IndicatorText = QStringLiteral("Electrical/Visual 110 V AC with Thermostop");
  f.Limits = PressureLimits{1.5, 5};
  // The record repeats the choices above as codes. Change a code here and its field text has to
  // change too, and so do the cases that start from it.
  THPFilter r;
  r.MediaCode = 1;
  r.MicronCode = 3;
  r.SealCode = u'E';
  r.OilGrade = 46;
  r.ConnectionCode = u'N';
  r.ValveCode = u'B';
  r.IndicatorCode = u'P';
  // A voltage goes with indicator P alone, as the refusal messages say, so the two codes have to
  // be set as a pair.
  r.VoltageCode = "110";
  r.HasThermostop = true;
  r.CompanyName = QStringLiteral("Fenmoor");
  r.ApplicationDesc = QStringLiteral("Press line");
  r.OrderReference = QStringLiteral("PO-1");
  a.Choices = r;
  // The 4 is the saved size, which the opened request is expected to hold as KeptSize.
  return {a, SavedOutcome{4, QStringLiteral("HK 110 A10 E-N/BPT110"), QString(), 0.5, 2}};
}

// A return-line application saved in viscosity mode, with the oil fields it does not use, an
// indicator, both features and a connection size chosen for LK 045 (size 3).
SavedApplication ReturnLineFile() {
  FilterApplication a;
  a.Units = UnitSystem::Metric;
  SuggestInputs& f = a.Fields;
  f.OilMode = false;
  // Viscosity mode does not use this text. It is here so that a test can see an unused oil survive
  // the opening and the edits of other fields.
  f.OilText = QStringLiteral("ISO  68");
  // The temperatures are unused as well until an oil or grade switches the mode; LkOil then
  // expects these same 40 and 10 to be in force.
  f.HotTempText = QStringLiteral("40");
  f.ColdTempText = QStringLiteral("10");
  f.HotViscosityText = QStringLiteral("40");
  f.ColdViscosityText = QStringLiteral("800");
  f.FlowText = QStringLiteral("120");
  f.MediaText = MediaDisplayText(Series::ReturnLine, 3, 3);
  f.SealText = QStringLiteral("FPM");
  f.ConnectionText = QStringLiteral("SAE O-Ring thread");
  f.IndicatorText = QStringLiteral("Limit Switch 42V - Position 2");
  f.FeatureText = QStringLiteral("Threaded & Lkge Oil Connect (Pos 1)");
  f.Limits = PressureLimits{1.2, 4};
  TRLFilter r;
  r.MediaCode = 3;
  r.MicronCode = 3;
  r.SealCode = u'V';
  r.OilGrade = 68;
  // The second character is the connection size. Opening the file splits the code: the record
  // keeps "U " with a blank, and the 2 moves to SavedConnection.
  r.ConnectionCode = "U2";
  r.IndicatorCode = "G 42";
  // Indicator and position are separate codes but share one text, so a new position alone means a
  // new IndicatorText.
  r.IndicatorPos = u'2';
  // Leakage connection, its position and the threaded outlet are three codes behind the single
  // FeatureText above. Changing one of them must rebuild that text from all three.
  r.LeakageOil = u'L';
  r.LeakagePos = u'1';
  r.ThreadedOutlet = u'G';
  r.CompanyName = QStringLiteral("Fenmoor");
  a.Choices = r;
  return {a, SavedOutcome{3, QStringLiteral("LK 045 D10 V/U2 G 422 L1 G"), QString(), 0.4, 1.5}};
}

// std::get throws std::bad_variant_access when the record is of the other series, so a case that
// pairs the wrong file with HP or RL fails at once. The reference points into the request and must
// not be used after Choices is given another type.
THPFilter& HP(Request& r) {
  return std::get<THPFilter>(r.Application.Choices);
}
TRLFilter& RL(Request& r) {
  return std::get<TRLFilter>(r.Application.Choices);
}

// The request the options gave, part by part, so that a failure names what differs.
void ExpectSame(const Request& got, const Request& want) {
  EXPECT_EQ(got.Application.Units, want.Application.Units);
  const SuggestInputs& g = got.Application.Fields;
  const SuggestInputs& w = want.Application.Fields;
  EXPECT_EQ(g.OilMode, w.OilMode);
  // Pointers to members let one loop compare all these texts. EXPECT rather than ASSERT is used
  // throughout, so one run shows every part that differs instead of stopping at the first.
  for (const auto text :
       {&SuggestInputs::OilText, &SuggestInputs::HotTempText, &SuggestInputs::ColdTempText,
        &SuggestInputs::HotViscosityText, &SuggestInputs::ColdViscosityText, &SuggestInputs::FlowText,
        &SuggestInputs::MediaText, &SuggestInputs::SealText, &SuggestInputs::ConnectionText,
        &SuggestInputs::ValveText, &SuggestInputs::FeatureText, &SuggestInputs::IndicatorText})
    EXPECT_EQ(g.*text, w.*text);
  EXPECT_TRUE(g.Limits == w.Limits);
  // Compared through == inside EXPECT_TRUE, because no PrintTo is given here for the records; the
  // added words tell the reader which part failed.
  EXPECT_TRUE(got.Application.Choices == want.Application.Choices) << "the record's codes";
  EXPECT_TRUE(got.Limits == want.Limits);
  EXPECT_EQ(got.HotLimitText, want.HotLimitText);
  EXPECT_EQ(got.ColdLimitText, want.ColdLimitText);
  EXPECT_EQ(got.OverrideSize, want.OverrideSize);
  EXPECT_EQ(got.ConnectionSizeItem, want.ConnectionSizeItem);
  EXPECT_EQ(got.KeptSize, want.KeptSize);
  EXPECT_TRUE(got.SavedConnection == want.SavedConnection) << "the saved connection size";
  // The whole comparison comes last, for a difference in a part that none of the lines above looks
  // at. If this line alone fails, a member is probably missing from the list.
  EXPECT_TRUE(got == want);
}

// Pins down the base that the edit tests start from. They compare against opened.Base, so a
// mistake made while opening a file would be on both sides there and go unnoticed.
TEST(OpenedRequest, IsTheFilesApplicationWithItsLimitsSizeAndConnectionSize) {
  const SavedApplication hk = HighPressureFile();
  const Request hkBase = OpenApplication(hk).Base;
  // The high-pressure application comes through whole. The same check would not hold for the
  // return line, whose connection code loses its size on opening.
  EXPECT_TRUE(hkBase.Application == hk.Application);
  EXPECT_TRUE(hkBase.Limits == (PressureLimits{1.5, 5}));
  EXPECT_EQ(hkBase.KeptSize, 4);
  EXPECT_FALSE(hkBase.SavedConnection);

  // The return line's connection size answers its own question, for LK 045 only; the record
  // holds the standard size until then.
  const Request rlBase = OpenApplication(ReturnLineFile()).Base;
  // "U2" in the file has become "U " here: the letter stays and the size is blanked.
  EXPECT_EQ(std::get<TRLFilter>(rlBase.Application.Choices).ConnectionCode, QStringLiteral("U "));
  // ASSERT, because the next lines dereference the optional.
  ASSERT_TRUE(rlBase.SavedConnection);
  EXPECT_EQ(rlBase.SavedConnection->FilterSize, 3);
  // The 2 of "U2". It is tied to size 3 by the line before.
  EXPECT_EQ(rlBase.SavedConnection->Item, 2);
  EXPECT_EQ(rlBase.KeptSize, 3);
  EXPECT_EQ(rlBase.Application.Fields.OilText, QStringLiteral("ISO  68")) << "the unused oil field stays";
}

// One edit and its expected effect. File is a function rather than a value, so each test gets an
// application of its own that Before may change without touching another case.
struct EditCase {
  const char* Name;
  SavedApplication (*File)();
  // An empty text still counts as given: LkCompany passes "" and expects the company name to be
  // cleared, which is not the same as leaving the option out.
  std::vector<std::pair<Option, const char*>> Given;
  // What the options change in the file's request; everything else stays. The saved size goes
  // whenever an option but the units and the order details is given.
  std::function<void(Request&)> Change;
  // Changes the file before it is opened.
  std::function<void(SavedApplication&)> Before = nullptr;
};

// Lies in the same unnamed namespace as EditCase, where argument-dependent lookup finds it.
// Otherwise GoogleTest would fall back to dumping the bytes of the struct as the parameter's
// value.
void PrintTo(const EditCase& c, std::ostream* out) {
  *out << c.Name;
}

// OptionTexts is handed addresses, not strings, so the strings live in the caller's storage. That
// vector has to outlive the result and must not grow or be cleared while the result is in use.
OptionTexts Texts(const std::vector<std::pair<Option, const char*>>& given, std::vector<QString>& storage) {
  storage.clear();
  // Reserving up front keeps the addresses valid. With two options and no reserve, the second
  // push_back could move the strings and leave the pointer to the first one dangling.
  storage.reserve(given.size());
  OptionTexts texts;
  for (const auto& [option, text] : given) {
    storage.push_back(QString::fromUtf8(text));
    texts.Set(option, &storage.back());
  }
  return texts;
}

// A static inside the function is built on the first call, so the list is ready whenever the
// instantiation below asks for it, whatever the order of static initialisation.
const std::vector<EditCase>& EditCases() {
  static const std::vector<EditCase> cases{
      // --- High pressure, oil mode
      {"HkUnits",
       HighPressureFile,
       {{Option::Units, "us"}},
       [](Request& r) {
         // The figures are converted along with the unit: 50 °C is 50 × 9/5 + 32 = 122 °F, 0 °C is
         // 32 °F, and 45 l/min is 11.9 US gallons per minute, given as 12. The viscosities and the
         // pressure limits stay as they are.
         r.Application.Units = UnitSystem::UsCustomary;
         r.Application.Fields.HotTempText = "122";
         r.Application.Fields.ColdTempText = "32";
         r.Application.Fields.FlowText = "12";
       }},
      {"HkSameSeries", HighPressureFile, {{Option::Series, "hk"}}, [](Request&) {}},
      {"HkOtherSeries",
       HighPressureFile,
       {{Option::Series, "LK"}},
       [](Request& r) {
         // Taken by value, because the assignment to Choices below destroys the high-pressure
         // record; a reference from HP would then dangle.
         const THPFilter held = HP(r);
         TRLFilter line;
         // Seal, oil grade and the order details are carried over. What is not set here is
         // expected to have the values of a fresh TRLFilter.
         line.SealCode = u'E';
         line.OilGrade = 46;
         line.CompanyName = held.CompanyName;
         line.ApplicationDesc = held.ApplicationDesc;
         line.OrderReference = held.OrderReference;
         r.Application.Choices = line;
         // Texts of choices that were not carried over go back to what a fresh return line shows:
         // no media, BSP, no indicator. The valve text empties because valves belong to HK, and
         // the feature text becomes "None". The seal and oil texts are not touched, as their codes
         // were kept.
         SuggestInputs& f = r.Application.Fields;
         f.MediaText.clear();
         f.ConnectionText = "BSP";
         f.ValveText.clear();
         f.IndicatorText = "No Indicator";
         f.FeatureText = "None";
       }},
      {"HkOil",
       HighPressureFile,
       {{Option::Oil, "shell tellus 32"}},
       [](Request& r) {
         // The oil is matched without regard to case and written in the catalog's spelling, with
         // two spaces before the grade.
         r.Application.Fields.OilText = "Shell Tellus  32";
         HP(r).OilGrade = 32;
       }},
      {"HkGrade",
       HighPressureFile,
       {{Option::Grade, "68"}},
       [](Request& r) {
         // A grade alone stands for a plain ISO oil, so the brand name from the file goes and does
         // not stay beside a grade it was not given with.
         r.Application.Fields.OilText = "ISO  68";
         HP(r).OilGrade = 68;
       }},
      {"HkHotTemp",
       HighPressureFile,
       {{Option::HotTemp, "60"}},
       [](Request& r) { r.Application.Fields.HotTempText = "60"; }},
      {"HkColdTemp",
       HighPressureFile,
       {{Option::ColdTemp, "-5"}},
       [](Request& r) { r.Application.Fields.ColdTempText = "-5"; }},
      // A viscosity is viscosity mode; the oil fields stay, unused, as the window keeps them.
      {"HkHotViscosity",
       HighPressureFile,
       {{Option::HotViscosity, "40"}},
       [](Request& r) {
         // The record's OilGrade stays 46 too: the mode says that the oil is not in use, and
         // nothing is erased.
         r.Application.Fields.OilMode = false;
         r.Application.Fields.HotViscosityText = "40";
       }},
      {"HkColdViscosity",
       HighPressureFile,
       {{Option::ColdViscosity, "200"}},
       [](Request& r) {
         r.Application.Fields.OilMode = false;
         r.Application.Fields.ColdViscosityText = "200";
       }},
      {"HkFlow",
       HighPressureFile,
       {{Option::Flow, "60"}},
       [](Request& r) { r.Application.Fields.FlowText = "60"; }},
      {"HkMedia",
       HighPressureFile,
       {{Option::Media, "d"}, {Option::Micron, "20"}},
       [](Request& r) {
         HP(r).MediaCode = 4;
         // The micron code is an index, not the figure itself: 20 is code 4 here, and 25 is code 5
         // in LkMedia. Media and micron are given together because --micron is refused without
         // --media.
         HP(r).MicronCode = 4;
         r.Application.Fields.MediaText = MediaDisplayText(Series::HighPressure, 4, 4);
       }},
      {"HkSeal",
       HighPressureFile,
       {{Option::Seal, "V"}},
       [](Request& r) {
         // The code and the shown name differ, V against FPM. Setting just one of them would leave
         // the record and the window's text in disagreement.
         HP(r).SealCode = u'V';
         r.Application.Fields.SealText = "FPM";
       }},
      {"HkConnection",
       HighPressureFile,
       {{Option::Connection, "g"}},
       [](Request& r) {
         HP(r).ConnectionCode = u'G';
         r.Application.Fields.ConnectionText = "SAE flange (6000 psi)";
       }},
      {"HkValve",
       HighPressureFile,
       {{Option::Valve, "Reverse Flow"}},
       [](Request& r) {
         // The option takes the shown name as well as a code letter; here the full name leads to
         // the code R.
         HP(r).ValveCode = u'R';
         r.Application.Fields.ValveText = "Reverse Flow";
       }},
      // A type given comes without the file's voltage and thermostop.
      {"HkIndicator",
       HighPressureFile,
       {{Option::Indicator, "V"}},
       [](Request& r) {
         HP(r).IndicatorCode = u'V';
         // No voltage is three blanks, the width of "024" or "110", and not an empty string. The
         // comparison of records would tell the two apart.
         HP(r).VoltageCode = "   ";
         HP(r).HasThermostop = false;
         r.Application.Fields.IndicatorText = "Visual Indicator";
       }},
      // A voltage alone keeps the file's indicator and its thermostop.
      {"HkVoltage",
       HighPressureFile,
       {{Option::Voltage, "220"}},
       [](Request& r) {
         HP(r).VoltageCode = "220";
         // The typed "220" is shown as "220/240 V AC", so the text has to be rebuilt from the
         // codes; putting the option's text into the old wording would not give it.
         r.Application.Fields.IndicatorText = "Electrical/Visual 220/240 V AC with Thermostop";
       }},
      // A thermostop alone keeps the file's indicator and its voltage.
      {"HkThermostopOff",
       HighPressureFile,
       {{Option::Thermostop, "0"}},
       [](Request& r) {
         HP(r).HasThermostop = false;
         r.Application.Fields.IndicatorText = "Electrical/Visual 110 V AC";
       }},
      {"HkThermostopOnAnIndicatorWithout",
       HighPressureFile,
       {{Option::Thermostop, "1"}},
       [](Request& r) {
         // The expected request starts from the file as changed by the function below, so
         // indicator A is already in it and only the thermostop is left to set.
         HP(r).HasThermostop = true;
         r.Application.Fields.IndicatorText = "Visual/Automatic Reset with Thermostop";
       },
       [](SavedApplication& file) {
         // Record and text are changed together, so that the file is still consistent when opened.
         // Indicator A takes no voltage, hence the blanks.
         THPFilter& record = std::get<THPFilter>(file.Application.Choices);
         record.IndicatorCode = u'A';
         record.VoltageCode = "   ";
         record.HasThermostop = false;
         file.Application.Fields.IndicatorText = "Visual/Automatic Reset";
       }},
      {"HkHotLimit",
       HighPressureFile,
       {{Option::HotLimit, "2.5"}},
       [](Request& r) { r.HotLimitText = QStringLiteral("2.5"); }},
      {"HkColdLimit",
       HighPressureFile,
       {{Option::ColdLimit, "6"}},
       [](Request& r) { r.ColdLimitText = QStringLiteral("6"); }},
      {"HkSize", HighPressureFile, {{Option::Size, "5"}}, [](Request& r) { r.OverrideSize = 5; }},
      // The order details and the order form change nothing that is sized: the saved size stays.
      {"HkCompany",
       HighPressureFile,
       {{Option::Company, "Brennmoor"}},
       [](Request& r) { HP(r).CompanyName = "Brennmoor"; }},
      {"HkApplication",
       HighPressureFile,
       {{Option::Application, "Cooler"}},
       [](Request& r) { HP(r).ApplicationDesc = "Cooler"; }},
      {"HkOrderReference",
       HighPressureFile,
       {{Option::OrderRef, "q-7"}},
       [](Request& r) { HP(r).OrderReference = "Q-7"; }},
      {"HkOrderForm", HighPressureFile, {{Option::OrderForm, "form.pdf"}}, [](Request&) {}},

      // --- Return line, viscosity mode
      {"LkUnits",
       ReturnLineFile,
       {{Option::Units, "US"}},
       [](Request& r) {
         r.Application.Units = UnitSystem::UsCustomary;
         // Again converted: 40 °C is 104 °F, 10 °C is 50 °F, and 120 l/min is 31.7 US gallons per
         // minute, given as 32. The temperatures follow although viscosity mode does not use them.
         r.Application.Fields.HotTempText = "104";
         r.Application.Fields.ColdTempText = "50";
         r.Application.Fields.FlowText = "32";
       }},
      {"LkSameSeries", ReturnLineFile, {{Option::Series, "LK"}}, [](Request&) {}},
      {"LkOtherSeries",
       ReturnLineFile,
       {{Option::Series, "HK"}},
       [](Request& r) {
         // The mirror of HkOtherSeries. Seal, grade and company are carried over; the other two
         // order details are empty in this file, so a fresh record already matches.
         THPFilter high;
         high.SealCode = u'V';
         high.OilGrade = 68;
         high.CompanyName = "Fenmoor";
         r.Application.Choices = high;
         SuggestInputs& f = r.Application.Fields;
         f.MediaText.clear();
         f.ConnectionText = "BSP";
         // HK has a valve entry for "none", while a return line leaves the valve text empty. The
         // feature text goes the other way and is cleared.
         f.ValveText = "None (standard)";
         f.IndicatorText = "No Indicator";
         f.FeatureText.clear();
         // The saved connection size belongs to the return line's own connection and has nothing
         // to answer once the series is HK.
         r.SavedConnection.reset();
       }},
      // An oil is oil mode, at the temperatures the file kept unused.
      {"LkOil",
       ReturnLineFile,
       {{Option::Oil, "Shell Tellus T 46"}},
       [](Request& r) {
         r.Application.Fields.OilMode = true;
         r.Application.Fields.OilText = "Shell Tellus T  46";
         RL(r).OilGrade = 46;
       }},
      {"LkGrade",
       ReturnLineFile,
       {{Option::Grade, "46"}},
       [](Request& r) {
         // A grade switches the mode just as a named oil does, and replaces the "ISO  68" that lay
         // unused.
         r.Application.Fields.OilMode = true;
         r.Application.Fields.OilText = "ISO  46";
         RL(r).OilGrade = 46;
       }},
      {"LkHotViscosity",
       ReturnLineFile,
       {{Option::HotViscosity, "50"}},
       [](Request& r) { r.Application.Fields.HotViscosityText = "50"; }},
      {"LkColdViscosity",
       ReturnLineFile,
       {{Option::ColdViscosity, "900"}},
       [](Request& r) { r.Application.Fields.ColdViscosityText = "900"; }},
      {"LkFlow",
       ReturnLineFile,
       {{Option::Flow, "80"}},
       [](Request& r) { r.Application.Fields.FlowText = "80"; }},
      {"LkMedia",
       ReturnLineFile,
       {{Option::Media, "B"}, {Option::Micron, "25"}},
       [](Request& r) {
         RL(r).MediaCode = 2;
         RL(r).MicronCode = 5;
         r.Application.Fields.MediaText = MediaDisplayText(Series::ReturnLine, 2, 5);
       }},
      {"LkSeal",
       ReturnLineFile,
       {{Option::Seal, "nbr"}},
       [](Request& r) {
         // Here the shown name is given, in lower case, and leads to code B; HkSeal covers the
         // code letter.
         RL(r).SealCode = u'B';
         r.Application.Fields.SealText = "NBR";
       }},
      // Another connection lets go of the connection size saved for the one before.
      {"LkConnection",
       ReturnLineFile,
       {{Option::Connection, "N"}},
       [](Request& r) {
         // Return-line connection codes are two characters wide. The second is blank until a
         // connection size is chosen, so "N" alone would not compare equal.
         RL(r).ConnectionCode = "N ";
         r.Application.Fields.ConnectionText = "NPT";
         r.SavedConnection.reset();
       }},
      {"LkSameConnection", ReturnLineFile, {{Option::Connection, "u"}}, [](Request&) {}},
      {"LkIndicator",
       ReturnLineFile,
       {{Option::Indicator, "M"}, {Option::IndicatorPos, "1"}},
       [](Request& r) {
         // A new indicator has to bring its position along; without it the edit is refused, as
         // IndicatorGivenWithoutItsPosition shows.
         RL(r).IndicatorCode = "M";
         RL(r).IndicatorPos = u'1';
         r.Application.Fields.IndicatorText = "Pressure Gauge - Position 1";
       }},
      // A position alone moves the file's indicator.
      {"LkIndicatorPosition",
       ReturnLineFile,
       {{Option::IndicatorPos, "cover"}},
       [](Request& r) {
         // The cover is stored as a blank position. A record without an indicator has a blank
         // there too, so IndicatorCode decides which of the two is meant.
         RL(r).IndicatorPos = u' ';
         r.Application.Fields.IndicatorText = "Limit Switch 42V - Filter Cover";
       }},
      // One feature given keeps the other.
      {"LkLeakage",
       ReturnLineFile,
       {{Option::Leakage, "2"}},
       [](Request& r) {
         RL(r).LeakagePos = u'2';
         r.Application.Fields.FeatureText = "Threaded & Lkge Oil Connect (Pos 2)";
       }},
      {"LkNoLeakage",
       ReturnLineFile,
       {{Option::Leakage, "none"}},
       [](Request& r) {
         // Code and position are blanked together; a position left behind would fail the
         // comparison of the records.
         RL(r).LeakageOil = u' ';
         RL(r).LeakagePos = u' ';
         r.Application.Fields.FeatureText = "Threaded Outlet";
       }},
      {"LkThreadedOutlet",
       ReturnLineFile,
       {{Option::ThreadedOutlet, "no"}},
       [](Request& r) {
         RL(r).ThreadedOutlet = u' ';
         // With one feature left the text is spelled out in full. The shortened "Lkge" and "Pos"
         // belong to the combined text, so removing a word from the old text would not give this
         // one.
         r.Application.Fields.FeatureText = "Leakage Oil Connection (Position 1)";
       }},
      // A connection size given is the user's: the saved one no longer answers.
      {"LkConnectionSize",
       ReturnLineFile,
       {{Option::ConnectionSize, "1"}},
       [](Request& r) {
         // The record's connection code keeps its blank second character; the choice is held
         // beside the record in ConnectionSizeItem.
         r.ConnectionSizeItem = 1;
         r.SavedConnection.reset();
       }},
      {"LkHotLimit",
       ReturnLineFile,
       {{Option::HotLimit, "1"}},
       [](Request& r) { r.HotLimitText = QStringLiteral("1"); }},
      {"LkColdLimit",
       ReturnLineFile,
       {{Option::ColdLimit, "3.5"}},
       [](Request& r) { r.ColdLimitText = QStringLiteral("3.5"); }},
      {"LkSize", ReturnLineFile, {{Option::Size, "4"}}, [](Request& r) { r.OverrideSize = 4; }},
      {"LkCompany", ReturnLineFile, {{Option::Company, ""}}, [](Request& r) { RL(r).CompanyName.clear(); }},
      {"LkApplication",
       ReturnLineFile,
       {{Option::Application, "Cooler"}},
       [](Request& r) { RL(r).ApplicationDesc = "Cooler"; }},
      {"LkOrderReference",
       ReturnLineFile,
       {{Option::OrderRef, "a1"}},
       [](Request& r) { RL(r).OrderReference = "A1"; }},
      {"LkOrderForm", ReturnLineFile, {{Option::OrderForm, "form.pdf"}}, [](Request&) {}},
  };
  return cases;
}

// Holds no state and just carries the parameter. As each EditCase becomes a test of its own, a
// failed ASSERT ends that case and the others still run.
class OneOptionEdited : public testing::TestWithParam<EditCase> {};

TEST_P(OneOptionEdited, ChangesWhatItNamesAndNothingElse) {
  const EditCase& c = GetParam();
  SavedApplication file = c.File();
  // Has to come before OpenApplication, so that the change is part of the base and not taken for
  // an effect of the edit.
  if (c.Before) c.Before(file);
  const OpenedApplication opened = OpenApplication(file);
  // Declared here because given points into it; it must live until the last use of given.
  std::vector<QString> storage;
  const OptionTexts given = Texts(c.Given, storage);
  // Starts out default, not as a copy of the base, so a successful edit has to fill in the whole
  // request and not just the part it changes.
  Request request;
  const std::optional<QString> refusal = EditRequest(opened.Base, given, request, TextLanguage::Source);
  ASSERT_FALSE(refusal) << refusal->toStdString();
  // The expectation is the base plus what the case names; a side effect that the case does not
  // list therefore fails the test.
  Request expected = opened.Base;
  // A size chosen for the old values does not answer for new ones. HkFlow thus expects 0 in place
  // of the saved 4, while HkCompany keeps the 4.
  if (AnyResizes(given)) expected.KeptSize = 0;
  c.Change(expected);
  ExpectSame(request, expected);
}

INSTANTIATE_TEST_SUITE_P(EachOptionBothSeries, OneOptionEdited, testing::ValuesIn(EditCases()),
                         [](const testing::TestParamInfo<EditCase>& info) {
                           // GoogleTest builds the test name from this, so each Name has to be
                           // unique and made of letters and digits, without blanks or dashes.
                           return std::string(info.param.Name);
                         });

// Like EditCase, but with the exact message in place of a change, as a refused edit has no effect
// to describe.
struct RefusalCase {
  const char* Name;
  SavedApplication (*File)();
  std::vector<std::pair<Option, const char*>> Given;
  const char* Refusal;
  std::function<void(SavedApplication&)> Before = nullptr;
};

// Each refusal comes after edits the options before it made: the request stays as it was, and
// the message is the one a fresh application of the file's series gets for the same options.
TEST(OpenedRequestRefused, SaysWhyAndLeavesTheRequestAsItWas) {
  // Turns the file into one without an indicator, for either series, so that a voltage, thermostop
  // or position given alone finds nothing to apply to.
  const auto noIndicator = [](SavedApplication& file) {
    std::visit(
        [](auto& record) {
          using Record = std::decay_t<decltype(record)>;
          // Taken from a fresh record because the code's type and its empty value differ between
          // the series.
          record.IndicatorCode = Record().IndicatorCode;
          // With if constexpr the branch for the other record type is dropped at compile time. A
          // plain if would have to compile VoltageCode for a TRLFilter as well.
          if constexpr (std::is_same_v<Record, THPFilter>) {
            record.VoltageCode = Record().VoltageCode;
            record.HasThermostop = false;
          }
          if constexpr (std::is_same_v<Record, TRLFilter>) record.IndicatorPos = u' ';
        },
        file.Application.Choices);
  };
  // The order of the checks is part of what is tested. Bad units are reported though the indicator
  // X is wrong too, and --valve is judged by the series just given, not by the file's. Some cases
  // are refused for the combination alone: a hot viscosity is accepted on this same oil-mode file
  // in HkHotViscosity, but not beside a grade.
  const RefusalCase cases[] = {
      {"UnitsBeforeEverythingElse",
       HighPressureFile,
       {{Option::Flow, "99"}, {Option::Units, "si"}, {Option::Indicator, "X"}},
       "--units 'si': use metric or us"},
      {"SeriesUnknown",
       ReturnLineFile,
       {{Option::Flow, "99"}, {Option::Series, "MK"}},
       "--series 'MK': use HK or LK"},
      {"OptionOfTheSeriesChangedFrom",
       HighPressureFile,
       {{Option::Series, "LK"}, {Option::Valve, "B"}},
       "--valve is for the HK series only"},
      {"IndicatorUnknown",
       HighPressureFile,
       {{Option::Flow, "99"}, {Option::Seal, "V"}, {Option::Indicator, "X"}},
       "--indicator 'X': the HK series offers V, A, E or P"},
      {"IndicatorGivenWithoutItsVoltage",
       HighPressureFile,
       {{Option::Flow, "99"}, {Option::Indicator, "P"}},
       "--voltage is required with --indicator P (024, 110 or 220)"},
      {"VoltageForAnotherIndicator",
       HighPressureFile,
       {{Option::Indicator, "E"}, {Option::Voltage, "024"}},
       "--voltage is only for --indicator P"},
      {"VoltageWithoutAnIndicator",
       HighPressureFile,
       {{Option::Flow, "99"}, {Option::Voltage, "024"}},
       "--voltage is only for --indicator P",
       noIndicator},
      {"ThermostopWithoutAnIndicator",
       HighPressureFile,
       {{Option::Flow, "99"}, {Option::Thermostop, "1"}},
       "--thermostop needs an indicator (--indicator V, A, E or P)",
       noIndicator},
      {"ViscosityWithAnOil",
       HighPressureFile,
       {{Option::Grade, "32"}, {Option::HotViscosity, "40"}},
       "--hot-viscosity is for viscosity mode only (without --oil and --grade)"},
      {"TemperatureInViscosityMode",
       ReturnLineFile,
       {{Option::Flow, "99"}, {Option::HotTemp, "50"}},
       "--hot-temp needs an oil (--oil or --grade)"},
      {"MicronAlone",
       ReturnLineFile,
       {{Option::Flow, "99"}, {Option::Micron, "25"}},
       "--micron needs --media"},
      {"IndicatorGivenWithoutItsPosition",
       ReturnLineFile,
       {{Option::Seal, "B"}, {Option::Indicator, "M"}},
       "--indicator-pos is required with an indicator (1, cover or 2)"},
      {"PositionWithoutAnIndicator",
       ReturnLineFile,
       {{Option::Flow, "99"}, {Option::IndicatorPos, "1"}},
       "--indicator-pos needs an indicator (--indicator M, \"G 42\", \"G 110\" or \"G 220\")",
       noIndicator},
      {"LeakageAtNoPosition",
       ReturnLineFile,
       {{Option::Indicator, "M"}, {Option::IndicatorPos, "2"}, {Option::Leakage, "3"}},
       "--leakage '3': use 1, cover or 2"},
      {"ConnectionSizeOnTheFlange",
       ReturnLineFile,
       {{Option::Connection, "F"}, {Option::ConnectionSize, "1"}},
       "--connection-size: the SAE flange takes no connection size"},
      {"SizeOutOfRange",
       ReturnLineFile,
       {{Option::Flow, "99"}, {Option::HotLimit, "2"}, {Option::Size, "7"}},
       "--size '7': a whole number from 1 to 6 is expected"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SavedApplication file = c.File();
    if (c.Before) c.Before(file);
    const OpenedApplication opened = OpenApplication(file);
    std::vector<QString> storage;
    const OptionTexts given = Texts(c.Given, storage);
    Request untouched = opened.Base;
    // Makes the request differ from the base; none of the cases asks for size 6. If EditRequest
    // copied the base into the request before it refused, the 6 would be lost and the comparison
    // below would fail.
    untouched.OverrideSize = 6;
    Request request = untouched;
    const std::optional<QString> refusal = EditRequest(opened.Base, given, request, TextLanguage::Source);
    // ASSERT, since the next line dereferences the refusal.
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, QString::fromUtf8(c.Refusal));
    ExpectSame(request, untouched);

    // A named variable, because fresh stores its address; the string has to live until
    // BuildRequest has run.
    const QString series = SeriesPrefix(file.Application.TheSeries());
    OptionTexts fresh = given;
    // A fresh application has no file to take the series from, so it is supplied here. A series
    // among the options is left alone, or the "MK" case would no longer be refused.
    if (!fresh.Get(Option::Series)) fresh.Set(Option::Series, &series);
    Request built;
    EXPECT_EQ(BuildRequest(fresh, UnitSystem::Metric, built, TextLanguage::Source), refusal);
  }
}

}  // namespace
