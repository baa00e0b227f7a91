#include "enquiry/saved_application.h"

#include "conditions/oil.h"
#include "engine/application_texts.h"
#include "engine/option_catalog.h"

#include <QFileInfo>

#include <iterator>

namespace {

QString Flag(bool set) {
  return set ? QStringLiteral("1") : QStringLiteral("0");
}

// "1", "cover" or "2" for a position code.
QString PositionText(QChar code) {
  return code == u'1' ? QStringLiteral("1") : code == u'2' ? QStringLiteral("2") : QStringLiteral("cover");
}

void PutSeriesOptions(const THPFilter& record, OptionValues& values) {
  values.insert(QStringLiteral("connection"), QString(record.ConnectionCode).trimmed());
  values.insert(QStringLiteral("valve"), QString(record.ValveCode).trimmed());
  if (record.IndicatorCode == u' ') return;
  values.insert(QStringLiteral("indicator"), QString(record.IndicatorCode));
  if (record.IndicatorCode == u'P') values.insert(QStringLiteral("voltage"), record.VoltageCode.text());
  if (record.HasThermostop) values.insert(QStringLiteral("thermostop"), Flag(true));
}

void PutSeriesOptions(const TRLFilter& record, OptionValues& values) {
  // The connection size belongs to the filter size it was chosen for (TakeFileFields).
  values.insert(QStringLiteral("connection"), QString(record.ConnectionLetter()).trimmed());
  if (record.IndicatorCode.text() != QStringLiteral(" ")) {
    values.insert(QStringLiteral("indicator"), record.IndicatorCode.text());
    values.insert(QStringLiteral("indicator-pos"), PositionText(record.IndicatorPos));
  }
  if (record.LeakageOil == u'L') values.insert(QStringLiteral("leakage"), PositionText(record.LeakagePos));
  if (record.ThreadedOutlet == u'G') values.insert(QStringLiteral("threaded-outlet"), Flag(true));
}

// The options that give this application, as a user would type them.
template <class Record>
OptionValues OptionsOf(const FilterApplication& application, const Record& record) {
  const SuggestInputs& fields = application.Fields;
  OptionValues values;
  values.insert(QStringLiteral("series"), application.TheSeries() == Series::HighPressure
                                              ? QStringLiteral("HK")
                                              : QStringLiteral("LK"));
  values.insert(QStringLiteral("units"),
                application.Units == UnitSystem::Metric ? QStringLiteral("metric") : QStringLiteral("us"));
  if (fields.OilMode) {
    if (FindOilEntry(fields.OilText) || fields.OilText.trimmed().isEmpty() || record.OilGrade <= 0)
      values.insert(QStringLiteral("oil"), fields.OilText);
    else
      values.insert(QStringLiteral("grade"), QString::number(record.OilGrade));
    values.insert(QStringLiteral("hot-temp"), fields.HotTempText);
    values.insert(QStringLiteral("cold-temp"), fields.ColdTempText);
  } else {
    values.insert(QStringLiteral("hot-viscosity"), fields.HotViscosityText);
    values.insert(QStringLiteral("cold-viscosity"), fields.ColdViscosityText);
  }
  if (!fields.FlowText.isEmpty()) values.insert(QStringLiteral("flow"), fields.FlowText);
  if (record.MediaCode != 0) {
    values.insert(QStringLiteral("media"), Record::MediaLetter(record.MediaCode));
    values.insert(QStringLiteral("micron"), QString::number(Record::MicronText(record.MicronCode).toInt()));
  }
  values.insert(QStringLiteral("seal"), QString(record.SealCode).trimmed());
  PutSeriesOptions(record, values);
  if (!record.CompanyName.isEmpty()) values.insert(QStringLiteral("company"), record.CompanyName);
  if (!record.ApplicationDesc.isEmpty()) values.insert(QStringLiteral("application"), record.ApplicationDesc);
  if (!record.OrderReference.isEmpty()) values.insert(QStringLiteral("order-ref"), record.OrderReference);
  return values;
}

bool GivesAny(const OptionValues& given, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (given.contains(QLatin1String(name))) return true;
  return false;
}

void Remove(OptionValues& values, std::initializer_list<const char*> names) {
  for (const char* name : names) values.remove(QLatin1String(name));
}

// The given options over the file's: an option given replaces the file's options it belongs with
// (an oil the oil, a viscosity the oil and its temperatures but only its own viscosity, media and
// micron, the indicator and its details, the connection and its size; another series keeps only
// what both series share).
OptionValues Merged(OptionValues values, const OptionValues& given, const SuggestInputs& fields) {
  if (GivesAny(given, {"oil", "grade"})) {
    Remove(values, {"oil", "grade", "hot-viscosity", "cold-viscosity"});
  } else if (GivesAny(given, {"hot-viscosity", "cold-viscosity"})) {
    // The viscosity fields keep their texts in oil mode too (the oil's viscosities, once sized).
    Remove(values, {"oil", "grade", "hot-temp", "cold-temp"});
    if (!values.contains(QStringLiteral("hot-viscosity")))
      values.insert(QStringLiteral("hot-viscosity"), fields.HotViscosityText);
    if (!values.contains(QStringLiteral("cold-viscosity")))
      values.insert(QStringLiteral("cold-viscosity"), fields.ColdViscosityText);
  }
  if (GivesAny(given, {"media", "micron"})) Remove(values, {"media", "micron"});
  if (GivesAny(given, {"indicator"})) Remove(values, {"voltage", "thermostop", "indicator-pos"});
  if (GivesAny(given, {"connection"})) Remove(values, {"connection-size"});
  if (given.contains(QStringLiteral("series")) &&
      given.value(QStringLiteral("series")).trimmed().toUpper() != values.value(QStringLiteral("series")))
    Remove(values, {"connection", "connection-size", "valve", "indicator", "voltage", "thermostop",
                    "indicator-pos", "leakage", "threaded-outlet", "media", "micron"});
  for (auto it = given.cbegin(); it != given.cend(); ++it) values.insert(it.key(), it.value());
  return values;
}

}  // namespace

std::optional<QString> ReadOpenedFile(const QString& path, std::istream& in, OpenedFile& file) {
  if (path != u"-") {
    QString problem;
    std::optional<QByteArray> bytes = ReadBrennmoorFileBytes(path, problem);
    if (!bytes) return QStringLiteral("--open: %1").arg(problem);
    file.Bytes = std::move(*bytes);
    file.Name = QFileInfo(path).fileName();
    return std::nullopt;
  }
  char buffer[65536];
  file.Bytes.clear();
  while (in && file.Bytes.size() <= ApplicationFileMaxBytes) {
    in.read(buffer, sizeof buffer);
    file.Bytes.append(buffer, static_cast<qsizetype>(in.gcount()));
  }
  file.Name = QStringLiteral("-");
  return std::nullopt;
}

std::optional<QString> OpenApplication(const OpenedFile& file, const OptionValues& given,
                                       OpenedApplication& opened) {
  const ApplicationRead read = ReadApplicationBytes(file.Bytes, file.Name);
  if (!read.Ok()) return QStringLiteral("--open: %1").arg(read.Problem);
  OpenApplication(*read.Saved, given, opened);
  return std::nullopt;
}

void OpenApplication(const SavedApplication& saved, const OptionValues& given, OpenedApplication& opened) {
  FilterApplication application = saved.Application;
  const QString units = given.value(QStringLiteral("units")).trimmed().toLower();
  if (units == u"metric")
    application = ConvertedTo(application, UnitSystem::Metric);
  else if (units == u"us")
    application = ConvertedTo(application, UnitSystem::UsCustomary);
  opened.Values = Merged(
      std::visit([&](const auto& record) { return OptionsOf(application, record); }, application.Choices),
      given, application.Fields);
  opened.Limits = application.Fields.Limits;
  opened.Application = application;
  opened.Outcome = saved.Outcome;
  opened.SavedIn = saved.Application.Units;
  opened.AsSaved = true;
  for (auto it = given.cbegin(); it != given.cend(); ++it)
    if (!QStringList{QStringLiteral("units"), QStringLiteral("order-form"), QStringLiteral("company"),
                     QStringLiteral("application"), QStringLiteral("order-ref")}
             .contains(it.key()))
      opened.AsSaved = false;
}

void TakeFileFields(const OpenedApplication& opened, const OptionValues& given, Request& request) {
  request.Limits = opened.Limits;
  if (opened.AsSaved) request.KeptSize = opened.Outcome.ChosenSize;
  const auto* savedLine = std::get_if<TRLFilter>(&opened.Application.Choices);
  const auto* nowLine = std::get_if<TRLFilter>(&request.Application.Choices);
  if (savedLine && nowLine && savedLine->ConnectionSize() != u' ' &&
      savedLine->ConnectionLetter() == nowLine->ConnectionLetter() &&
      !given.contains(QStringLiteral("connection-size")))
    request.SavedConnection =
        Request::SavedConnectionSize{opened.Outcome.ChosenSize, savedLine->ConnectionSize() == u'1' ? 1 : 2};
  SuggestInputs& fields = request.Application.Fields;
  const SuggestInputs& saved = opened.Application.Fields;
  // The oil as the file names it (a name typed into the window's oil field stays as typed) with
  // the grade the file holds, unless another oil is given.
  if (fields.OilMode && saved.OilMode && !GivesAny(given, {"oil", "grade"})) {
    fields.OilText = saved.OilText;
    request.Application.Common().OilGrade = opened.Application.Common().OilGrade;
  }
  if (fields.OilMode || saved.OilMode || GivesAny(given, {"hot-temp", "cold-temp"})) return;
  fields.OilText = saved.OilText;
  fields.HotTempText = saved.HotTempText;
  fields.ColdTempText = saved.ColdTempText;
  request.Application.Common().OilGrade = opened.Application.Common().OilGrade;
}

void NoteChangedOutcome(const OpenedApplication& opened, SizeResult& result) {
  if (!opened.AsSaved || result.State == Status::Rejected) return;
  SavedOutcome now = OutcomeOf(result.Sized);
  if (opened.SavedIn != result.Units) {
    // Converted numbers are rounded, and the drops move with them: only the part number counts.
    now.OperatingDrop = opened.Outcome.OperatingDrop;
    now.StartUpDrop = opened.Outcome.StartUpDrop;
  }
  const QString changed = ChangedOutcomeText(opened.Outcome, now, result.Units, Separator);
  if (!changed.isEmpty()) result.Messages << changed.split(u'\n');
}

SavedApplication SavedApplicationOf(const Request& request, const SizeResult& result) {
  // The sized record holds what the suggestion's questions were answered with (the connection size).
  FilterApplication application = request.Application;
  application.Choices = result.Sized;
  // The fields as the window's checks leave them: in oil mode the oil's viscosities stand in the
  // viscosity fields, so that both programs save the same file for the same application.
  if (application.Fields.OilMode) {
    application.Fields.HotViscosityText = QString::number(result.HotViscosity);
    application.Fields.ColdViscosityText = QString::number(result.ColdViscosity);
  }
  application.Fields.Limits = PressureLimits{result.HotLimit, result.ColdLimit};
  return SavedApplication{InputsOf(application), OutcomeOf(result.Sized)};
}

QByteArray SavedApplicationBytes(const Request& request, const SizeResult& result) {
  const SavedApplication saved = SavedApplicationOf(request, result);
  return ApplicationFileBytes(saved.Application, saved.Outcome);
}
