// One file, one filter: an application saved by a window, opened and saved again by the command
// line, and opened in a window again is one application (the same bytes, the same value), one part
// number and one order form page, for both series and both unit systems, with a chosen size, an
// "Override", a connection size, oil mode and order details.

#include "core/engine/application_file.h"
#include "core/engine/option_catalog.h"
#include "core/orderform/report.h"

#include "cli/size_command.h"

#include "tests/support/file_bytes.h"
#include "tests/support/window_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Case {
  const char* Name;
  Series TheSeries;
  UnitSystem Units;
  bool OilMode;
  const char* Flow;        // as typed, leading zeros and all
  const char* Connection;  // return line: letter and size character
  int ChosenSize;          // "Override" on this size; 0: the size found
};

const Case Cases[] = {
    {"HkMetricViscosityOverride", Series::HighPressure, UnitSystem::Metric, false, "45", "B", 4},
    {"HkUsOilLeadingZeros", Series::HighPressure, UnitSystem::UsCustomary, true, "012", "N", 0},
    {"LkMetricOilConnectionSize", Series::ReturnLine, UnitSystem::Metric, true, "060", "B1", 0},
    {"LkUsViscosityConnectionSizeOverride", Series::ReturnLine, UnitSystem::UsCustomary, false, "08", "U2",
     5},
};

FilterApplication MakeApplication(const Case& c) {
  FilterApplication a;
  a.Units = c.Units;
  SuggestInputs& f = a.Fields;
  const bool metric = c.Units == UnitSystem::Metric;
  f.OilMode = c.OilMode;
  // An oil name typed into the field, not the oil list's entry ("Shell Tellus T  46"): both
  // programs keep it as typed.
  f.OilText = c.OilMode ? QStringLiteral("Shell Tellus T 46") : QString();
  f.HotTempText = c.OilMode ? (metric ? QStringLiteral("50") : QStringLiteral("122")) : QStringLiteral("0");
  f.ColdTempText = c.OilMode ? (metric ? QStringLiteral("0") : QStringLiteral("32")) : QStringLiteral("0");
  f.HotViscosityText = QStringLiteral("30");
  f.ColdViscosityText = QStringLiteral("300");
  f.FlowText = QString::fromLatin1(c.Flow);
  f.MediaText = MediaDisplayText(c.TheSeries, 1, 3);
  f.SealText = SealItems().at(0).Text;
  const QChar letter = QChar::fromLatin1(c.Connection[0]);
  for (const ComboItem& item : ConnectionItems(c.TheSeries))
    if (item.Code == letter) f.ConnectionText = item.Text;
  f.Limits = StandardLimits(c.TheSeries);
  const auto common = [&](TSelectionRecord& r) {
    r.MediaCode = 1;
    r.MicronCode = 3;
    r.OilGrade = c.OilMode ? 46 : 0;
    r.CompanyName = QStringLiteral("Fenmoor Hydraulics");
    r.ApplicationDesc = QStringLiteral("Press line");
    r.OrderReference = QStringLiteral("PO-4711");
  };
  if (c.TheSeries == Series::HighPressure) {
    THPFilter r;
    common(r);
    r.ConnectionCode = letter;
    f.ValveText = ValveItems().at(0).Text;
    f.IndicatorText = HPIndicatorTypes().at(0).Text;
    a.Choices = r;
  } else {
    TRLFilter r;
    common(r);
    r.ConnectionCode = QString::fromLatin1(c.Connection);
    f.IndicatorText = RLIndicatorTypes().at(0).Text;
    f.FeatureText = FeatureDisplayText(0, false);
    a.Choices = r;
  }
  return a;
}

QString PageText(const THPFilter& record, UnitSystem units) {
  return ReportReadingText(BuildReport(record, units, u'.', QStringLiteral("3/1/27")).Items);
}
QString PageText(const TRLFilter& record, UnitSystem units) {
  return ReportReadingText(BuildReport(record, units, u'.', QStringLiteral("3/1/27")).Items);
}

QJsonObject SizeJson(const QStringList& arguments, int& status) {
  std::istringstream in;
  std::ostringstream out, err;
  status = RunSizeCommand(arguments, in, out, err);
  EXPECT_TRUE(err.str().empty()) << err.str();
  return QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
}

template <class Window>
void ExpectOneFilter(const Case& c, const QTemporaryDir& dir) {
  SCOPED_TRACE(c.Name);
  const QString windowFile = dir.filePath(QStringLiteral("%1-window.brennmoor").arg(QLatin1String(c.Name)));
  const QString commandFile = dir.filePath(QStringLiteral("%1-command.brennmoor").arg(QLatin1String(c.Name)));

  Window first(c.Units);
  first.form->ShowApplication(MakeApplication(c), c.ChosenSize);
  const QString partNumber = first.FilterText();
  ASSERT_FALSE(partNumber.isEmpty());
  if (c.ChosenSize) {
    EXPECT_EQ(first.record.ChosenSize, c.ChosenSize);
  }
  first.fake.fileNames.push_back(windowFile);
  ASSERT_TRUE(first.form->SaveApplicationAs());
  const FilterApplication shown = first.form->ReadApplication();
  EXPECT_EQ(shown.Fields.FlowText, QString::number(QString::fromLatin1(c.Flow).toInt()))
      << "a flow typed with leading zeros is that number";

  int status = -1;
  const QJsonObject report = SizeJson({"--open", windowFile, "--save", commandFile, "--json"}, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(report.value("part_number").toString(), partNumber);
  EXPECT_EQ(report.value("chosen_size").toInt(), first.record.ChosenSize);
  EXPECT_TRUE(report.value("messages").toArray().isEmpty());
  EXPECT_EQ(ReadAll(commandFile), ReadAll(windowFile)) << "both programs save the same file";

  Window second(c.Units);
  ASSERT_TRUE(second.form->OpenApplicationFile(commandFile));
  EXPECT_EQ(second.fake.Texts(), QStringList());
  EXPECT_TRUE(second.form->ReadApplication() == shown);
  EXPECT_EQ(second.FilterText(), partNumber);
  EXPECT_EQ(PageText(second.record, c.Units), PageText(first.record, c.Units));
  EXPECT_FALSE(second.form->HasUnsavedChanges());

  // A window started in the other unit system opens the file in the file's; switched, the typed
  // flow converts as the plain number does.
  const UnitSystem other = c.Units == UnitSystem::Metric ? UnitSystem::UsCustomary : UnitSystem::Metric;
  FilterApplication plain = MakeApplication(c);
  plain.Fields.FlowText = QString::number(plain.Fields.FlowText.toInt());
  Window converted(other);
  ASSERT_TRUE(converted.form->OpenApplicationFile(windowFile));
  EXPECT_EQ(converted.form->Units(), c.Units);
  EXPECT_EQ(converted.form->ReadApplication().Fields.FlowText, plain.Fields.FlowText);
  converted.form->SwitchUnits(other);
  EXPECT_EQ(converted.form->ReadApplication().Fields.FlowText, ConvertedTo(plain, other).Fields.FlowText);
}

TEST(OneFileOneFilter, WindowCommandLineAndWindowAgreeOnEverything) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Case& c : Cases) {
    if (c.TheSeries == Series::HighPressure)
      ExpectOneFilter<HPWindow>(c, dir);
    else
      ExpectOneFilter<RLWindow>(c, dir);
  }
}

}  // namespace
