// A selection window shows an application it is handed: every control takes the application's
// value, and the suggestion made again is the one the suggest sequence makes of the application,
// with no dialog opened.

#include "core/engine/option_catalog.h"
#include "core/engine/option_choices.h"
#include "core/engine/suggest.h"

#include "tests/support/window_fixture.h"

#include <QRadioButton>

namespace {

// The answers the window gives itself: the connection size `item`, the size `chosen` instead of
// the one found (0: keep it).
class Answers : public SuggestDialogue {
 public:
  Answers(int item, int chosen) : item_(item), chosen_(chosen) {}
  std::optional<int> ChooseSize(const SuggestOutcome& outcome) override {
    if (chosen_ > 0 && chosen_ != outcome.Record().ChosenSize) return chosen_;
    return std::nullopt;
  }
  std::optional<int> ChooseConnectionSize(const SuggestOutcome&, const ConnectionSizeChoice&) override {
    return item_;
  }

 private:
  int item_;
  int chosen_;
};

struct Case {
  const char* Name;
  Series TheSeries;
  bool OilMode;
  const char* Flow;
  int Media, Micron;
  QChar Seal;
  const char* Connection;  // high pressure: one letter; return line: letter and size
  int Indicator;           // item of the series' indicator types
  bool Thermostop;         // high pressure
  QChar Valve;             // high pressure
  int LeakageItem;         // return line: item of the features dialog's leakage oil, 0 none
  bool ThreadedOutlet;     // return line
  bool CustomLimits;
  int ChosenSize;  // taken instead of the size found; 0 keeps it
};

// The whole application as the window's dialogs and boxes would have made it.
FilterApplication MakeApplication(const Case& c, UnitSystem units) {
  FilterApplication a;
  a.Units = units;
  SuggestInputs& f = a.Fields;
  f.OilMode = c.OilMode;
  if (c.OilMode) {
    f.OilText = QStringLiteral("Shell Tellus T 46");
    f.HotTempText = units == UnitSystem::Metric ? QStringLiteral("50") : QStringLiteral("120");
    f.ColdTempText = units == UnitSystem::Metric ? QStringLiteral("0") : QStringLiteral("32");
  } else {
    f.HotViscosityText = QStringLiteral("30");
    f.ColdViscosityText = QStringLiteral("300");
  }
  f.FlowText = QString::fromLatin1(c.Flow);
  f.MediaText = MediaDisplayText(c.TheSeries, c.Media, c.Micron);
  EXPECT_TRUE(MicronAvailable(c.TheSeries, c.Media, c.Micron)) << c.Name;
  for (const ComboItem& item : SealItems())
    if (item.Code == c.Seal) f.SealText = item.Text;
  const QChar letter = QChar::fromLatin1(c.Connection[0]);
  for (const ComboItem& item : ConnectionItems(c.TheSeries))
    if (item.Code == letter) f.ConnectionText = item.Text;
  f.Limits = c.CustomLimits ? PressureLimits{2.5, 6.0} : StandardLimits(c.TheSeries);

  const auto common = [&](TSelectionRecord& r) {
    r.MediaCode = static_cast<quint8>(c.Media);
    r.MicronCode = static_cast<quint8>(c.Micron);
    r.SealCode = c.Seal;
    r.OilGrade = c.OilMode ? 46 : 0;
    r.CompanyName = QStringLiteral("Fenmoor Hydraulics");
    r.ApplicationDesc = QStringLiteral("Press line");
    r.OrderReference = QStringLiteral("PO-4711");
  };
  if (c.TheSeries == Series::HighPressure) {
    THPFilter r;
    common(r);
    r.ConnectionCode = letter;
    r.ValveCode = c.Valve;
    const HPIndicatorType& type = HPIndicatorTypes().at(c.Indicator);
    r.IndicatorCode = type.Code;
    r.HasThermostop = c.Thermostop;
    f.IndicatorText = type.Text + (c.Thermostop ? ThermostopSuffix : QString());
    for (const ComboItem& item : ValveItems())
      if (item.Code == c.Valve) f.ValveText = item.Text;
    a.Choices = r;
  } else {
    TRLFilter r;
    common(r);
    r.ConnectionCode = QString::fromLatin1(c.Connection);
    const RLIndicatorType& type = RLIndicatorTypes().at(c.Indicator);
    r.IndicatorCode = type.Code;
    if (c.Indicator == 0) {
      f.IndicatorText = type.Text;
    } else {
      const RLPosition& position = RLPositions().at(0);
      r.IndicatorPos = position.Code;
      f.IndicatorText = type.Text + position.Suffix;
    }
    if (c.LeakageItem > 0) {
      r.LeakageOil = u'L';
      r.LeakagePos = RLPositions().at(c.LeakageItem - 1).Code;
    }
    r.ThreadedOutlet = c.ThreadedOutlet ? u'G' : u' ';
    f.FeatureText = FeatureDisplayText(c.LeakageItem, c.ThreadedOutlet);
    a.Choices = r;
  }
  return a;
}

// What the window must read back: the application with the field texts the checks rewrote and
// the record the suggestion sized.
FilterApplication AfterSuggestion(FilterApplication a, const SuggestOutcome& outcome) {
  const SuggestCheck& check = outcome.Check;
  if (check.HotTempText) a.Fields.HotTempText = *check.HotTempText;
  if (check.ColdTempText) a.Fields.ColdTempText = *check.ColdTempText;
  if (check.HotViscosityText) a.Fields.HotViscosityText = *check.HotViscosityText;
  if (check.ColdViscosityText) a.Fields.ColdViscosityText = *check.ColdViscosityText;
  a.Choices = outcome.Sized;
  return a;
}

const Case Cases[] = {
    // name, series, oil, flow, media, micron, seal, connection, indicator, thermostop, valve,
    // leakage, threaded, custom limits, chosen size
    {"HpOilPlain", Series::HighPressure, true, "30", 1, 3, u'B', "B", 0, false, u'O', 0, false, false, 0},
    {"HpViscosityOptions", Series::HighPressure, false, "45", 1, 3, u'V', "N", 1, true, u'B', 0, false, true,
     0},
    {"HpOverriddenSize", Series::HighPressure, false, "45", 1, 3, u'E', "U", 0, false, u'R', 0, false, false,
     6},
    {"RlOilSizeOne", Series::ReturnLine, true, "8", 1, 3, u'B', "B1", 1, false, u'O', 2, true, false, 0},
    {"RlViscositySizeTwo", Series::ReturnLine, false, "45", 1, 3, u'V', "N2", 0, false, u'O', 1, false, true,
     0},
    {"RlFlange", Series::ReturnLine, false, "45", 1, 3, u'B', "F ", 0, false, u'O', 0, false, false, 0},
};

template <class Window>
void ExpectShown(Window& w, const Case& c, UnitSystem units) {
  const FilterApplication a = MakeApplication(c, units);
  int item = 0;
  if (const auto* rl = std::get_if<TRLFilter>(&a.Choices)) {
    const QChar size = rl->ConnectionSize();
    item = size == u'1' ? 1 : size == u'2' ? 2 : 0;
  }
  Answers answers(item, c.ChosenSize);
  const SuggestOutcome expected = Suggest(a, answers);
  ASSERT_NE(expected.End, SuggestEnd::ChecksFailed) << c.Name;

  // Open dialogs would be a fault: the calculations dialog is on, and none is answered.
  w.Action("ViewCalculations1")->setChecked(true);
  w.form->ShowApplication(a, c.ChosenSize);

  EXPECT_EQ(w.fake.dialogTitles, QStringList()) << c.Name;
  EXPECT_EQ(w.FilterText(), expected.PartNumber()) << c.Name;
  EXPECT_FALSE(w.FilterText().isEmpty()) << c.Name;
  EXPECT_EQ(w.OrderEnabled(), expected.OrderAllowed) << c.Name;
  EXPECT_TRUE(w.form->ReadApplication() == AfterSuggestion(a, expected)) << c.Name;
  EXPECT_EQ(w.template Find<QRadioButton>("RadioButton1")->isChecked(), c.OilMode) << c.Name;
  // The focus, which was on "Oil" as the window opened, is on the checked one of the pair.
  EXPECT_EQ(w.form->focusWidget(), w.template Find<QRadioButton>(c.OilMode ? "RadioButton1" : "RadioButton2"))
      << c.Name;
  EXPECT_EQ(w.Action("CustomPressureLimits")->isChecked(), c.CustomLimits) << c.Name;
  EXPECT_EQ(w.Action("StandardPressureLimits")->isChecked(), !c.CustomLimits) << c.Name;
  if (c.ChosenSize > 0) {
    EXPECT_EQ(expected.Record().ChosenSize, c.ChosenSize) << c.Name;
  }
}

class ShowApplicationTest : public ::testing::TestWithParam<bool> {};

TEST_P(ShowApplicationTest, EveryControlTakesTheApplicationAndTheSuggestionIsMadeAgain) {
  const UnitSystem units = UnitsOf(GetParam());
  for (const Case& c : Cases) {
    if (c.TheSeries == Series::HighPressure) {
      HPWindow w(units);
      ExpectShown(w, c, units);
    } else {
      RLWindow w(units);
      ExpectShown(w, c, units);
    }
  }
}

// A window that held another application takes the new one whole: nothing of the old stays.
TEST_P(ShowApplicationTest, ReplacesTheApplicationTheWindowHeld) {
  const UnitSystem units = UnitsOf(GetParam());
  RLWindow w(units);
  w.form->ShowApplication(MakeApplication(Cases[4], units));
  w.form->ShowApplication(MakeApplication(Cases[3], units));
  Answers answers(1, 0);
  const FilterApplication a = MakeApplication(Cases[3], units);
  const SuggestOutcome expected = Suggest(a, answers);
  EXPECT_TRUE(w.form->ReadApplication() == AfterSuggestion(a, expected));
  EXPECT_EQ(w.record.ConnectionSize(), u'1');
  EXPECT_EQ(w.FilterText(), expected.PartNumber());
}

// A text typed into an option box (no item, the code blank) is shown as typed and stays so when the
// focus passes through the box: it does not become the first item's code.
template <class Window>
void ExpectTypedTextKept(Window& w, FilterApplication a, const char* comboName) {
  w.form->ShowApplication(a);
  TOptionCombo* const combo = w.Combo(QString::fromLatin1(comboName));
  EXPECT_EQ(combo->currentText(), "XYZ") << comboName;
  combo->setFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(combo->hasFocus()) << comboName;
  w.Button("TarnwickBtn")->setFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(combo->hasFocus()) << comboName;
  const FilterApplication read = w.form->ReadApplication();
  EXPECT_TRUE(InputsOf(read).Choices == InputsOf(a).Choices) << comboName;
  EXPECT_EQ(combo->SelectedIndex(), -1) << comboName;
  EXPECT_EQ(combo->Text(), "XYZ") << comboName;
}

TEST_P(ShowApplicationTest, TypedOptionTextsSurviveAFocusChange) {
  const UnitSystem units = UnitsOf(GetParam());
  const struct {
    const char* Combo;
    Series TheSeries;
  } rows[] = {{"SealCombo", Series::HighPressure},
              {"ConnectCombo", Series::HighPressure},
              {"ValveCombo", Series::HighPressure},
              {"SealCombo", Series::ReturnLine},
              {"ConnectCombo", Series::ReturnLine}};
  for (const auto& row : rows) {
    const std::string combo = row.Combo;
    if (row.TheSeries == Series::HighPressure) {
      FilterApplication a = MakeApplication(Cases[0], units);
      auto& record = std::get<THPFilter>(a.Choices);
      if (combo == "SealCombo") record.SealCode = u' ', a.Fields.SealText = "XYZ";
      if (combo == "ConnectCombo") record.ConnectionCode = u' ', a.Fields.ConnectionText = "XYZ";
      if (combo == "ValveCombo") record.ValveCode = u' ', a.Fields.ValveText = "XYZ";
      HPWindow w(units);
      ExpectTypedTextKept(w, a, row.Combo);
    } else {
      FilterApplication a = MakeApplication(Cases[3], units);
      auto& record = std::get<TRLFilter>(a.Choices);
      // The checks refuse the blank code, so no connection size is asked for.
      record.ConnectionCode = "B ";
      if (combo == "SealCombo") record.SealCode = u' ', a.Fields.SealText = "XYZ";
      if (combo == "ConnectCombo") record.ConnectionCode = "  ", a.Fields.ConnectionText = "XYZ";
      RLWindow w(units);
      ExpectTypedTextKept(w, a, row.Combo);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothSystems, ShowApplicationTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Metric") : std::string("UsCustomary");
                         });

}  // namespace
