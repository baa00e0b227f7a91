// The saved application file: written from the application value with Qt's JSON classes (keys in
// a fixed order, so that the same application always gives the same bytes), read back with every
// value checked against what the windows can hold.

#include "core/engine/application_file.h"

#include "core/engine/json_reader.h"
#include "core/engine/json_text.h"
#include "core/engine/option_catalog.h"
#include "core/engine/pressure_drop.h"
#include "core/number_format.h"

#include "brennmoor_version.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QVector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

using JsonChecks::FieldRange;
using JsonChecks::Reader;
using JsonChecks::Tr;

// The ranges of the windows' fields: a number outside them cannot come from a window.
FieldRange TemperatureRange(Series series) {
  return series == Series::HighPressure ? FieldRange{-60, 400} : FieldRange{-50, 200};
}
constexpr FieldRange ViscosityRange{1, 3000};
constexpr FieldRange FlowRange{0, 600};
constexpr FieldRange GradeRange{0, 1000};
using JsonChecks::MaxFieldText;
constexpr int MaxOptionText = 200;
constexpr int MaxOrderText = OrderDetailsMaxText;

// ReadApplicationJson matches these names and those of UnitsName literally, so a change on one
// side alone makes files unreadable.
QString SeriesName(Series series) {
  return series == Series::HighPressure ? QStringLiteral("HK") : QStringLiteral("LK");
}
QString UnitsName(UnitSystem units) {
  return units == UnitSystem::Metric ? QStringLiteral("metric") : QStringLiteral("us");
}

// A field text as the file keeps it: a whole number within the field's range as a number (the
// text being exactly that number), anything else as the text itself.
// A text that reads as a whole number (leading blanks, zeros or a sign included) is that number,
// as the checks read it.
QJsonValue FieldValue(const QString& text, FieldRange range) {
  int number = 0;
  // For the flow, "0120" is written as the number 120, while "700" lies above 600 and stays a
  // string, so an unfinished or wrong entry is kept as the user left it.
  if (ReadInteger(text, number) && number >= range.Lowest && number <= range.Highest) return number;
  return text;
}

QJsonObject Option(const QString& code, const QString& text) {
  return QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("text"), text}};
}

// Gives templates the code tables of their record type without a switch on the series. The
// overload for combo items further down shares only the name.
template <class Record>
const SeriesCodes& CodesOf() {
  return Record::Codes;
}

// Chosen by the record type held in the application; the reading overload for the same type must
// be kept in step with the keys written here.
void WriteSeriesOptions(const THPFilter& record, const SuggestInputs& fields, QJsonObject& file) {
  file.insert(QStringLiteral("connection"), Option(QString(record.ConnectionCode), fields.ConnectionText));
  file.insert(QStringLiteral("valve"), Option(QString(record.ValveCode), fields.ValveText));
  QJsonObject indicator = Option(QString(record.IndicatorCode), fields.IndicatorText);
  indicator.insert(QStringLiteral("voltage"), record.VoltageCode.text());
  indicator.insert(QStringLiteral("thermostop"), record.HasThermostop);
  file.insert(QStringLiteral("indicator"), indicator);
}

void WriteSeriesOptions(const TRLFilter& record, const SuggestInputs& fields, QJsonObject& file) {
  // ConnectionCode joins letter and size; the file keeps them under separate keys and
  // ReadSeriesOptions puts them together again.
  QJsonObject connection = Option(QString(record.ConnectionLetter()), fields.ConnectionText);
  connection.insert(QStringLiteral("size"), QString(record.ConnectionSize()));
  file.insert(QStringLiteral("connection"), connection);
  QJsonObject indicator = Option(record.IndicatorCode.text(), fields.IndicatorText);
  indicator.insert(QStringLiteral("position"), QString(record.IndicatorPos));
  file.insert(QStringLiteral("indicator"), indicator);
  file.insert(QStringLiteral("features"),
              QJsonObject{{QStringLiteral("leakageOil"), QString(record.LeakageOil)},
                          {QStringLiteral("leakagePosition"), QString(record.LeakagePos)},
                          {QStringLiteral("threadedOutlet"), QString(record.ThreadedOutlet)},
                          {QStringLiteral("text"), fields.FeatureText}});
}

// Builds the object shared by both series, leaving the parts that differ to WriteSeriesOptions and
// CodesOf. What the user typed comes from the fields, the codes from the record. QJsonObject sorts
// its keys, so the order of the inserts does not affect the bytes written.
template <class Record>
QJsonObject FileObject(const FilterApplication& application, const Record& record,
                       const SavedOutcome& outcome) {
  const Series series = application.TheSeries();
  const SuggestInputs& fields = application.Fields;
  const FieldRange temperatures = TemperatureRange(series);
  QJsonObject file;
  file.insert(QStringLiteral("series"), SeriesName(series));
  file.insert(QStringLiteral("units"), UnitsName(application.Units));
  file.insert(
      QStringLiteral("conditions"),
      QJsonObject{
          {QStringLiteral("specify"), fields.OilMode ? QStringLiteral("oil") : QStringLiteral("viscosity")},
          {QStringLiteral("oil"), fields.OilText},
          {QStringLiteral("oilGrade"), record.OilGrade},
          {QStringLiteral("hotTemperature"), FieldValue(fields.HotTempText, temperatures)},
          {QStringLiteral("coldTemperature"), FieldValue(fields.ColdTempText, temperatures)},
          {QStringLiteral("hotViscosity"), FieldValue(fields.HotViscosityText, ViscosityRange)},
          {QStringLiteral("coldViscosity"), FieldValue(fields.ColdViscosityText, ViscosityRange)},
          {QStringLiteral("flow"), FieldValue(fields.FlowText, FlowRange)},
      });
  const SeriesCodes& codes = CodesOf<Record>();
  // The trim turns a blank letter into an empty text, which ReadRecord takes as no media chosen.
  QJsonObject media = Option(codes.MediaLetter(record.MediaCode).trimmed(), fields.MediaText);
  // The index MicronCode becomes the rating itself, so the file does not depend on the order of
  // the table. Index 0 has no rating to look up and is written as 0.
  media.insert(QStringLiteral("micron"),
               record.MicronCode == 0 ? 0 : codes.MicronText(record.MicronCode).toInt());
  file.insert(QStringLiteral("media"), media);
  file.insert(QStringLiteral("seal"), Option(QString(record.SealCode), fields.SealText));
  WriteSeriesOptions(record, fields, file);
  // The limits are in bar whichever unit system the file names; ReadRecord bounds them by
  // LimitUpperBound, which is in bar as well.
  file.insert(QStringLiteral("pressureLimits"),
              QJsonObject{{QStringLiteral("hot"), fields.Limits.HotLimit},
                          {QStringLiteral("cold"), fields.Limits.ColdLimit}});
  file.insert(QStringLiteral("order"), QJsonObject{{QStringLiteral("company"), record.CompanyName},
                                                   {QStringLiteral("application"), record.ApplicationDesc},
                                                   {QStringLiteral("reference"), record.OrderReference}});
  const SavedOutcome kept = AsSaved(outcome);  // an outcome made by hand may be unrounded
  file.insert(QStringLiteral("outcome"), QJsonObject{{QStringLiteral("size"), outcome.ChosenSize},
                                                     {QStringLiteral("partNumber"), outcome.PartNumber},
                                                     {QStringLiteral("elementNumber"), outcome.ElementNumber},
                                                     {QStringLiteral("operatingDrop"), kept.OperatingDrop},
                                                     {QStringLiteral("startUpDrop"), kept.StartUpDrop}});
  return file;
}

// Joins the codes of a list into the characters Reader::Code may accept, with a blank in front for
// nothing chosen: items A and B give " AB".
QString CodesOf(const QVector<ComboItem>& items) {
  QString codes = QStringLiteral(" ");
  for (const ComboItem& item : items) codes += item.Code;
  return codes;
}

// The sections are fetched first and the values afterwards. The reader remembers a failure, so the
// reads run on without a test after each, and the result is false if any of them failed.
bool ReadSeriesOptions(Reader& reader, const QJsonObject& file, THPFilter& record, SuggestInputs& fields) {
  const QJsonObject connection = reader.Object(file, QStringLiteral("connection"));
  const QJsonObject valve = reader.Object(file, QStringLiteral("valve"));
  const QJsonObject indicator = reader.Object(file, QStringLiteral("indicator"));
  if (reader.Failed()) return false;
  record.ConnectionCode = reader.Code(connection, Tr::tr("connection"), QStringLiteral("code"),
                                      CodesOf(ConnectionItems(Series::HighPressure)));
  fields.ConnectionText = reader.Text(connection, QStringLiteral("text"), MaxOptionText);
  record.ValveCode = reader.Code(valve, Tr::tr("valve"), QStringLiteral("code"), CodesOf(ValveItems()));
  fields.ValveText = reader.Text(valve, QStringLiteral("text"), MaxOptionText);
  // No blank is added here, unlike in CodesOf: a blank indicator passes only if the list of types
  // contains one.
  QString indicators;
  for (const HPIndicatorType& type : HPIndicatorTypes()) indicators += type.Code;
  record.IndicatorCode = reader.Code(indicator, Tr::tr("indicator"), QStringLiteral("code"), indicators);
  fields.IndicatorText = reader.Text(indicator, QStringLiteral("text"), MaxOptionText);
  const QString voltage = reader.Text(indicator, QStringLiteral("voltage"), 3);
  // Two or three blanks count as a known code beside the listed voltages.
  bool knownVoltage = voltage == QStringLiteral("  ") || voltage == QStringLiteral("   ");
  for (const HPVoltage& known : HPVoltages()) knownVoltage = knownVoltage || voltage == known.Code;
  // Asked only while nothing has failed, so that a text the reader has already refused is not
  // reported a second time as an unknown code.
  if (!reader.Failed() && !knownVoltage)
    return reader.Fail(Tr::tr("the voltage code \"%1\" is unknown").arg(voltage));
  record.VoltageCode = voltage;
  record.HasThermostop = reader.Flag(indicator, QStringLiteral("thermostop"));
  return !reader.Failed();
}

bool ReadSeriesOptions(Reader& reader, const QJsonObject& file, TRLFilter& record, SuggestInputs& fields) {
  const QJsonObject connection = reader.Object(file, QStringLiteral("connection"));
  const QJsonObject indicator = reader.Object(file, QStringLiteral("indicator"));
  const QJsonObject features = reader.Object(file, QStringLiteral("features"));
  if (reader.Failed()) return false;
  const QChar letter = reader.Code(connection, Tr::tr("connection"), QStringLiteral("code"),
                                   CodesOf(ConnectionItems(Series::ReturnLine)));
  const QChar size =
      reader.Code(connection, Tr::tr("connection size"), QStringLiteral("size"), QStringLiteral(" 12"));
  record.ConnectionCode = QString(letter) + size;
  fields.ConnectionText = reader.Text(connection, QStringLiteral("text"), MaxOptionText);
  // This code can have several characters, up to 5, so it is compared whole with the listed types
  // instead of going through Reader::Code.
  const QString code = reader.Text(indicator, QStringLiteral("code"), 5);
  bool knownIndicator = false;
  for (const RLIndicatorType& type : RLIndicatorTypes()) knownIndicator = knownIndicator || code == type.Code;
  if (!reader.Failed() && !knownIndicator)
    return reader.Fail(Tr::tr("the indicator code \"%1\" is unknown").arg(code));
  record.IndicatorCode = code;
  QString positions;
  for (const RLPosition& position : RLPositions()) positions += position.Code;
  record.IndicatorPos =
      reader.Code(indicator, Tr::tr("indicator position"), QStringLiteral("position"), positions);
  fields.IndicatorText = reader.Text(indicator, QStringLiteral("text"), MaxOptionText);
  record.LeakageOil =
      reader.Code(features, Tr::tr("leakage oil"), QStringLiteral("leakageOil"), QStringLiteral(" L"));
  record.LeakagePos =
      reader.Code(features, Tr::tr("leakage oil position"), QStringLiteral("leakagePosition"), positions);
  record.ThreadedOutlet = reader.Code(features, Tr::tr("threaded outlet"), QStringLiteral("threadedOutlet"),
                                      QStringLiteral(" G"));
  fields.FeatureText = reader.Text(features, QStringLiteral("text"), MaxOptionText);
  return !reader.Failed();
}

// Fills fields, record and outcome section by section, and puts the record into Choices last.
// After a failure `saved` may be partly filled; ReadApplicationJson then discards it.
template <class Record>
bool ReadRecord(Reader& reader, const QJsonObject& file, Series series, SavedApplication& saved) {
  Record record;
  SuggestInputs& fields = saved.Application.Fields;
  const QJsonObject conditions = reader.Object(file, QStringLiteral("conditions"));
  const QJsonObject media = reader.Object(file, QStringLiteral("media"));
  const QJsonObject seal = reader.Object(file, QStringLiteral("seal"));
  const QJsonObject limits = reader.Object(file, QStringLiteral("pressureLimits"));
  const QJsonObject order = reader.Object(file, QStringLiteral("order"));
  const QJsonObject outcome = reader.Object(file, QStringLiteral("outcome"));
  if (reader.Failed()) return false;

  const QString specify = reader.Text(conditions, QStringLiteral("specify"), 10);
  if (!reader.Failed() && specify != u"oil" && specify != u"viscosity")
    return reader.Fail(Tr::tr("\"specify\" is \"%1\", not \"oil\" or \"viscosity\"").arg(specify));
  fields.OilMode = specify == u"oil";
  fields.OilText = reader.Text(conditions, QStringLiteral("oil"), MaxOptionText);
  // The 0 merely fills the record when the read failed; the test of Failed() below then refuses
  // the file.
  record.OilGrade = reader.Integer(conditions, QStringLiteral("oilGrade"), GradeRange).value_or(0);
  const FieldRange temperatures = TemperatureRange(series);
  // Field is the counterpart of FieldValue: a number or a string in the file becomes the field's
  // text.
  fields.HotTempText = reader.Field(conditions, QStringLiteral("hotTemperature"), temperatures);
  fields.ColdTempText = reader.Field(conditions, QStringLiteral("coldTemperature"), temperatures);
  fields.HotViscosityText = reader.Field(conditions, QStringLiteral("hotViscosity"), ViscosityRange);
  fields.ColdViscosityText = reader.Field(conditions, QStringLiteral("coldViscosity"), ViscosityRange);
  fields.FlowText = reader.Field(conditions, QStringLiteral("flow"), FlowRange);
  if (reader.Failed()) return false;

  // Media by its letter, the rating by its number; none chosen: an empty letter and 0.
  const SeriesCodes& codes = CodesOf<Record>();
  const QString letter = reader.Text(media, QStringLiteral("code"), 1);
  const std::optional<int> rating = reader.Integer(media, QStringLiteral("micron"), FieldRange{0, 1000});
  fields.MediaText = reader.Text(media, QStringLiteral("text"), MaxOptionText);
  // Must stay ahead of the loops: they use *rating untested, relying on Integer to give a value
  // unless the reader has failed.
  if (reader.Failed()) return false;
  int mediaCode = 0;
  // Table codes count from 1 and end at the first empty letter. The search stops at the match, and
  // with no letter it does not run, leaving 0 for none.
  for (int code = 1; !letter.isEmpty() && mediaCode == 0 && !codes.MediaLetter(code).isEmpty(); ++code)
    if (codes.MediaLetter(code) == letter) mediaCode = code;
  if (!letter.isEmpty() && mediaCode == 0)
    return reader.Fail(Tr::tr("the media code \"%1\" is unknown").arg(letter));
  int micronCode = 0;
  // Same search for the rating, compared as numbers and not as texts; a rating of 0 skips it.
  for (int code = 1; *rating != 0 && micronCode == 0 && !codes.MicronText(code).isEmpty(); ++code)
    if (codes.MicronText(code).toInt() == *rating) micronCode = code;
  if (*rating != 0 && micronCode == 0) return reader.Fail(Tr::tr("%1 micron is not offered").arg(*rating));
  // Media and rating come together or not at all: a letter with 0 micron is refused here, and so
  // is a rating without a letter, whereas neither passes. When both are given, the pair must be on
  // offer for the series.
  if ((mediaCode == 0) != (micronCode == 0) ||
      (mediaCode != 0 && !MicronAvailable(series, mediaCode, micronCode)))
    return reader.Fail(Tr::tr("the media \"%1\" is not offered with %2 micron").arg(letter).arg(*rating));
  record.MediaCode = static_cast<quint8>(mediaCode);
  record.MicronCode = static_cast<quint8>(micronCode);

  record.SealCode = reader.Code(seal, Tr::tr("seal"), QStringLiteral("code"), CodesOf(SealItems()));
  fields.SealText = reader.Text(seal, QStringLiteral("text"), MaxOptionText);
  if (!ReadSeriesOptions(reader, file, record, fields)) return false;

  fields.Limits.HotLimit = reader.Number(limits, QStringLiteral("hot"), 0, LimitUpperBound);
  fields.Limits.ColdLimit = reader.Number(limits, QStringLiteral("cold"), 0, LimitUpperBound);
  record.CompanyName = reader.Text(order, QStringLiteral("company"), MaxOrderText);
  record.ApplicationDesc = reader.Text(order, QStringLiteral("application"), MaxOrderText);
  record.OrderReference = reader.Text(order, QStringLiteral("reference"), MaxOrderText);

  SavedOutcome& kept = saved.Outcome;
  kept.ChosenSize = reader.Integer(outcome, QStringLiteral("size"), FieldRange{0, SizeCount}).value_or(0);
  kept.PartNumber = reader.Text(outcome, QStringLiteral("partNumber"), CodeText::Capacity);
  kept.ElementNumber = reader.Text(outcome, QStringLiteral("elementNumber"), CodeText::Capacity);
  kept.OperatingDrop = reader.Number(outcome, QStringLiteral("operatingDrop"), 0, 1e9);
  kept.StartUpDrop = reader.Number(outcome, QStringLiteral("startUpDrop"), 0, 1e9);
  kept = AsSaved(kept);  // as a file written now keeps it, so that an older file's digits compare alike
  saved.Application.Choices = record;
  return !reader.Failed();
}

ApplicationRead Refused(const QString& name, const QString& what) {
  ApplicationRead read;
  read.Problem = Refusal(name, what);
  return read;
}

}  // namespace

// The sentence supplies the colon and the final stop, so `what` is a clause without either. Both
// values go in by one call of arg, which keeps a "%2" in a file name from being replaced by the
// reason.
QString Refusal(const QString& name, const QString& what) {
  return Tr::tr("The file \"%1\" cannot be opened: %2.").arg(name, what);
}

QString ApplicationFileProgram() {
  return QStringLiteral("Brennmoor " BRENNMOOR_VERSION);
}

// The record type held in Choices selects the FileObject instance. The result describes the
// application alone, without the format keys that ApplicationFileBytes adds.
QJsonObject ApplicationJson(const FilterApplication& application, const SavedOutcome& outcome) {
  return std::visit([&](const auto& record) { return FileObject(application, record, outcome); },
                    application.Choices);
}

QByteArray BrennmoorFileBytes(const QJsonObject& file) {
  QByteArray bytes = QJsonDocument(file).toJson(QJsonDocument::Indented);
  if (!bytes.endsWith('\n')) bytes += '\n';  // a text file ends with its last line
  return bytes;
}

QByteArray ApplicationFileBytes(const FilterApplication& application, const SavedOutcome& outcome) {
  QJsonObject file = ApplicationJson(application, outcome);
  file.insert(QStringLiteral("format"), QLatin1String(ApplicationFormatName));
  file.insert(QStringLiteral("version"), ApplicationFormatVersion);
  file.insert(QStringLiteral("savedBy"), ApplicationFileProgram());
  return BrennmoorFileBytes(file);
}

// Takes the bytes through size, encoding, syntax, repeated keys, format name and version, and
// stops at the first that fails with the reason in Problem. The version may be any up to
// NewestFormatVersion; whether it suits is for the caller to decide, as ReadApplicationBytes does.
BrennmoorJson ReadBrennmoorJson(const QByteArray& bytes, const QString& name) {
  BrennmoorJson read;
  const auto refuse = [&](const QString& what) {
    read.Problem = Refusal(name, what);
    return read;
  };
  if (bytes.size() > ApplicationFileMaxBytes) return refuse(Tr::tr("it is larger than 1 MiB"));
  if (const qsizetype invalid = FirstInvalidUtf8(bytes); invalid >= 0)
    return refuse(Tr::tr("it is not valid UTF-8 text (byte %1)").arg(invalid));
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError)
    return refuse(Tr::tr("it is not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
  // Qt's parser accepts a repeated key and keeps one of the values without notice, so the raw
  // bytes are searched. This runs after the parser, when the bytes are known to be JSON.
  if (const std::optional<QString> key = DuplicateKey(bytes))
    return refuse(Tr::tr("the key \"%1\" is given twice in one object").arg(*key));
  // For a document that is an array this is an empty object, so it can be taken before isObject is
  // tested.
  const QJsonObject file = document.object();
  if (!document.isObject() ||
      file.value(QStringLiteral("format")).toString() != QLatin1String(ApplicationFormatName))
    return refuse(Tr::tr("it is no Brennmoor application"));
  const QJsonValue version = file.value(QStringLiteral("version"));
  // 1 and 2.0 pass this test; 1.5 differs from its floor, 0 is below 1, and a version in quotes is
  // no number.
  if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) || version.toDouble() < 1)
    return refuse(Tr::tr("its format version is not a whole number from 1"));
  // Compared as a double, before the cast to int below: a number such as 1e300 does not fit an
  // int.
  if (version.toDouble() > NewestFormatVersion)
    return refuse(Tr::tr("it was saved in format version %1 by a newer Brennmoor; this one reads "
                         "versions up to %2")
                      .arg(version.toDouble())
                      .arg(NewestFormatVersion));
  read.Object = file;
  read.Version = static_cast<int>(version.toDouble());
  return read;
}

// Reads one application without looking at format or version. `problem` is set only when nullopt
// is returned, and holds the bare reason, without the file's name.
std::optional<SavedApplication> ReadApplicationJson(const QJsonObject& object, QString& problem) {
  SavedApplication saved;
  Reader reader;
  const QString series = object.value(QStringLiteral("series")).toString();
  const QString units = object.value(QStringLiteral("units")).toString();
  if (units == u"metric")
    saved.Application.Units = UnitSystem::Metric;
  else if (units == u"us")
    saved.Application.Units = UnitSystem::UsCustomary;
  else
    reader.Fail(Tr::tr("\"units\" is not \"metric\" or \"us\""));
  // The empty branch keeps the units message: the series is not looked at once the units are
  // refused.
  if (reader.Failed())
    ;
  else if (series == u"HK")
    ReadRecord<THPFilter>(reader, object, Series::HighPressure, saved);
  else if (series == u"LK")
    ReadRecord<TRLFilter>(reader, object, Series::ReturnLine, saved);
  else
    reader.Fail(Tr::tr("\"series\" is not \"HK\" or \"LK\""));
  // The result of ReadRecord is not used above; the reader's state tells for every branch whether
  // something failed.
  if (reader.Failed()) {
    problem = reader.Problem();
    return std::nullopt;
  }
  return saved;
}

ApplicationRead ReadApplicationBytes(const QByteArray& bytes, const QString& name) {
  const BrennmoorJson json = ReadBrennmoorJson(bytes, name);
  // json.Problem is already a full sentence with the file's name and is passed on as it is; the
  // reason from ReadApplicationJson further down still needs Refused around it.
  if (!json.Ok()) {
    ApplicationRead read;
    read.Problem = json.Problem;
    return read;
  }
  if (json.Version != ApplicationFormatVersion)
    return Refused(name,
                   Tr::tr("it is a project of several positions (format version %1); open it as a project")
                       .arg(json.Version));
  QString problem;
  std::optional<SavedApplication> saved = ReadApplicationJson(*json.Object, problem);
  if (!saved) return Refused(name, problem);
  ApplicationRead result;
  result.Saved = std::move(saved);
  return result;
}

// Reads the raw content for ReadBrennmoorJson, refusing what is missing, no regular file or too
// large before any content is read. nullopt comes with a full sentence in `problem`; on success
// `problem` is left alone.
std::optional<QByteArray> ReadBrennmoorFileBytes(const QString& path, QString& problem) {
  const QString name = QFileInfo(path).fileName();
  const auto refuse = [&](const QString& what) {
    problem = Refusal(name, what);
    return std::nullopt;
  };
  // Opened by the very bytes of its name (a name from the command line need not be UTF-8), and
  // looked at as the file opened.
  const QByteArray bytes = FileNameBytes(path);
  // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; O_CLOEXEC keeps the
  // descriptor out of programs started meanwhile. An empty name is not tried at all.
  const int fd = bytes.isEmpty() ? -1 : ::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (bytes.isEmpty() || errno == ENOENT || errno == ENOTDIR) return refuse(Tr::tr("it does not exist"));
    return refuse(Tr::tr("it cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno))));
  }
  QFile file;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return refuse(Tr::tr("it is not a regular file"));
  }
  // Up to here nothing owns the descriptor, so this refusal and the one above close it by hand;
  // once open with AutoCloseHandle, the QFile closes it.
  if (status.st_size > ApplicationFileMaxBytes) {
    ::close(fd);
    return refuse(Tr::tr("it is larger than 1 MiB"));
  }
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    return refuse(Tr::tr("it cannot be read (%1)").arg(file.errorString()));
  // One byte more than allowed tells a file that grew since it was looked at.
  QByteArray content = file.read(ApplicationFileMaxBytes + 1);
  // A failed read can give the same empty array as an empty file, so the error is asked for.
  if (file.error() != QFileDevice::NoError)
    return refuse(Tr::tr("it cannot be read (%1)").arg(file.errorString()));
  // May be one byte over the limit; the size test in ReadBrennmoorJson then refuses it.
  return content;
}

ApplicationRead ReadApplicationFile(const QString& path) {
  ApplicationRead read;
  const std::optional<QByteArray> bytes = ReadBrennmoorFileBytes(path, read.Problem);
  if (!bytes) return read;
  return ReadApplicationBytes(*bytes, QFileInfo(path).fileName());
}

QString ApplicationTargetProblem(const QString& path) {
  // A file the user has made read-only is one they meant to keep: the writer's rename would
  // replace it all the same. (No write bit at all counts for the superuser too, whom access() lets
  // write anything.)
  const QByteArray name = FileNameBytes(path);
  struct stat status;
  // A target that does not exist or is no regular file is no problem here. Mode 0444 is refused by
  // the first test even for the superuser; mode 0644 owned by someone else is normally refused by
  // access() for an ordinary user.
  if (::stat(name.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
      ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(name.constData(), W_OK) != 0))
    return Tr::tr("the file is write-protected");
  return QString();
}

FileWriteResult WriteApplicationFile(const QString& path, const FilterApplication& application,
                                     const SavedOutcome& outcome) {
  // Asked before anything is serialised or written, so a refusal leaves the target untouched.
  if (const QString problem = ApplicationTargetProblem(path); !problem.isEmpty()) {
    FileWriteResult refused;
    refused.Reason = problem;
    // No system call has reported a failure to pass on at this point, so the error number is given
    // by hand.
    refused.Error = EACCES;
    return refused;
  }
  return WriteFileWhole(path, ApplicationFileBytes(application, outcome));
}
