/*
 * Builds a table of complete filter applications so that parameterised tests can run the same
 * checks on very different inputs. Every entry starts from one common application for its series,
 * units and mode, then changes codes, texts or limits, mostly through the record held in the
 * variant. A fixed answer stands in for the user when a suggestion asks for a connection size. The
 * unnamed namespace gives each including source file its own copy. Tests also pick entries by
 * index, so new ones belong at the end.
 */
#pragma once
// Applications of both series and both unit systems, with the option choices that differ between
// them, for the tests of the files that keep them.

#include "core/engine/filter_application.h"
#include "core/engine/suggest.h"

#include <functional>

namespace {

class StandardAnswers : public SuggestDialogue {
 public:
  std::optional<int> ChooseConnectionSize(const SuggestOutcome&, const ConnectionSizeChoice&) override {
    return 1;
  }
};

struct ApplicationCase {
  const char* Name;
  // Builds a fresh application on each call, so a test may change what it gets without affecting
  // the others.
  std::function<FilterApplication()> Make;
};

FilterApplication Base(Series series, UnitSystem units, bool oil) {
  FilterApplication application;
  application.Units = units;
  if (series == Series::HighPressure)
    application.Choices = THPFilter();
  else
    application.Choices = TRLFilter();
  SuggestInputs& fields = application.Fields;
  fields.OilMode = oil;
  fields.OilText = oil ? QStringLiteral("ISO  46") : QString();
  fields.HotTempText = oil ? QStringLiteral("50") : QStringLiteral("0");
  fields.ColdTempText = QStringLiteral("0");
  fields.HotViscosityText = QStringLiteral("30");
  fields.ColdViscosityText = oil ? QStringLiteral("30") : QStringLiteral("300");
  fields.FlowText = QStringLiteral("45");
  fields.MediaText = QStringLiteral("Stainless Fiber  10 micron");
  fields.SealText = QStringLiteral("NBR");
  fields.ConnectionText = QStringLiteral("BSP");
  fields.IndicatorText = QStringLiteral("No Indicator");
  fields.Limits = StandardLimits(series);
  // Taken only after Choices is assigned above: assigning the variant again would replace the
  // record and lose these codes.
  TSelectionRecord& record = application.Common();
  // Codes 1 and 3 are media A with 10 micron, matching MediaText above.
  record.MediaCode = 1;
  record.MicronCode = 3;
  record.OilGrade = oil ? 46 : 0;
  return application;
}

const ApplicationCase Cases[] = {
    {"HighPressureOilMetric",
     [] {
       FilterApplication a = Base(Series::HighPressure, UnitSystem::Metric, true);
       auto& r = std::get<THPFilter>(a.Choices);
       // SealText stays "NBR" from Base, so code and text differ on purpose here; both must
       // survive saving separately.
       r.SealCode = u'V';
       r.ConnectionCode = u'N';
       r.ValveCode = u'B';
       r.IndicatorCode = u'P';
       r.VoltageCode = "024";
       r.HasThermostop = true;
       a.Fields.ValveText = QStringLiteral("Bypass");
       a.Fields.IndicatorText = QStringLiteral("Electrical/Visual Indicator 24 V DC with Thermostop");
       // The umlauts and the quotes need UTF-8 and JSON escaping to come back unchanged.
       r.CompanyName = QStringLiteral("Müller & Söhne \"Hydraulik\"");
       r.ApplicationDesc = QStringLiteral("Press 4, line 2");
       r.OrderReference = QStringLiteral("Q-2026-117");
       return a;
     }},
    {"HighPressureViscositiesUs",
     [] {
       FilterApplication a = Base(Series::HighPressure, UnitSystem::UsCustomary, false);
       auto& r = std::get<THPFilter>(a.Choices);
       r.MediaCode = 5;
       r.MicronCode = 1;
       a.Fields.Limits = PressureLimits{1.5, 3.25};
       return a;
     }},
    {"ReturnLineViscositiesMetric",
     [] {
       FilterApplication a = Base(Series::ReturnLine, UnitSystem::Metric, false);
       auto& r = std::get<TRLFilter>(a.Choices);
       r.ConnectionCode = "B1";
       r.IndicatorCode = "G 42";
       r.IndicatorPos = u'1';
       r.LeakageOil = u'L';
       r.LeakagePos = u'2';
       r.ThreadedOutlet = u'G';
       a.Fields.FeatureText = QStringLiteral("Leakage Oil - Position 2, Threaded Outlet");
       return a;
     }},
    {"ReturnLineOilUsFlangeNoMedia",
     [] {
       FilterApplication a = Base(Series::ReturnLine, UnitSystem::UsCustomary, true);
       auto& r = std::get<TRLFilter>(a.Choices);
       // The trailing blank is part of the code and must not be trimmed.
       r.ConnectionCode = "F ";
       // Undoes the media that Base set; the text is cleared with the codes so that they agree.
       r.MediaCode = 0;
       r.MicronCode = 0;
       a.Fields.MediaText.clear();
       return a;
     }},
    {"TextsThatAreNoNumbersStayAsTyped",
     [] {
       FilterApplication a = Base(Series::HighPressure, UnitSystem::Metric, false);
       // Neither "4.5" nor "3o0", with its letter o, is a whole number, so the text itself has to
       // be kept.
       a.Fields.FlowText = QStringLiteral("4.5");
       a.Fields.HotViscosityText = QStringLiteral("-45");  // outside the field's range
       a.Fields.ColdViscosityText = QStringLiteral("3o0");
       a.Fields.OilText = QStringLiteral(" ");
       return a;
     }},
};

}  // namespace
