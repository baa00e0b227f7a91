// The saved application file: written from the application value with Qt's JSON classes (keys in
// a fixed order, so that the same application always gives the same bytes), read back with every
// value checked against what the windows can hold.

#include "engine/application_file.h"

#include "engine/json_text.h"
#include "engine/option_catalog.h"
#include "engine/pressure_drop.h"
#include "number_format.h"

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

#include "brennmoor_version.h"

namespace {

// The refusals a person reads are translated; the file's keys and texts stay as they are, since
// both programs read them back.
struct Tr {
  Q_DECLARE_TR_FUNCTIONS(ApplicationFile)
};

// The ranges of the windows' fields: a number outside them cannot come from a window.
struct FieldRange {
  int Lowest;
  int Highest;
};
FieldRange TemperatureRange(Series series) {
  return series == Series::HighPressure ? FieldRange{-60, 400} : FieldRange{-50, 200};
}
constexpr FieldRange ViscosityRange{1, 3000};
constexpr FieldRange FlowRange{0, 600};
constexpr FieldRange GradeRange{0, 1000};
// The longest text a field of the file may hold; longer ones cannot come from a window.
constexpr int MaxFieldText = 20;
constexpr int MaxOptionText = 200;
constexpr int MaxOrderText = 1000;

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
  if (ReadInteger(text, number) && number >= range.Lowest && number <= range.Highest) return number;
  return text;
}

QJsonObject Option(const QString& code, const QString& text) {
  return QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("text"), text}};
}

template <class Record>
const SeriesCodes& CodesOf() {
  return Record::Codes;
}

void WriteSeriesOptions(const THPFilter& record, const SuggestInputs& fields, QJsonObject& file) {
  file.insert(QStringLiteral("connection"), Option(QString(record.ConnectionCode), fields.ConnectionText));
  file.insert(QStringLiteral("valve"), Option(QString(record.ValveCode), fields.ValveText));
  QJsonObject indicator = Option(QString(record.IndicatorCode), fields.IndicatorText);
  indicator.insert(QStringLiteral("voltage"), record.VoltageCode.text());
  indicator.insert(QStringLiteral("thermostop"), record.HasThermostop);
  file.insert(QStringLiteral("indicator"), indicator);
}

void WriteSeriesOptions(const TRLFilter& record, const SuggestInputs& fields, QJsonObject& file) {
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

template <class Record>
QJsonObject FileObject(const FilterApplication& application, const Record& record,
                       const SavedOutcome& outcome) {
  const Series series = application.TheSeries();
  const SuggestInputs& fields = application.Fields;
  const FieldRange temperatures = TemperatureRange(series);
  QJsonObject file;
  file.insert(QStringLiteral("format"), QLatin1String(ApplicationFormatName));
  file.insert(QStringLiteral("version"), ApplicationFormatVersion);
  file.insert(QStringLiteral("savedBy"), ApplicationFileProgram());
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
  QJsonObject media = Option(codes.MediaLetter(record.MediaCode).trimmed(), fields.MediaText);
  media.insert(QStringLiteral("micron"),
               record.MicronCode == 0 ? 0 : codes.MicronText(record.MicronCode).toInt());
  file.insert(QStringLiteral("media"), media);
  file.insert(QStringLiteral("seal"), Option(QString(record.SealCode), fields.SealText));
  WriteSeriesOptions(record, fields, file);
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

// Reads the values of one file; the first value that cannot be taken ends the reading, and
// Problem() says which and why.
class Reader {
 public:
  [[nodiscard]] const QString& Problem() const { return problem_; }
  [[nodiscard]] bool Failed() const { return !problem_.isEmpty(); }

  bool Fail(const QString& what) {
    if (problem_.isEmpty()) problem_ = what;
    return false;
  }

  // A member that must be an object.
  QJsonObject Object(const QJsonObject& parent, const QString& key) {
    const QJsonValue value = parent.value(key);
    if (!value.isObject()) Fail(Tr::tr("\"%1\" is missing or not an object").arg(key));
    return value.toObject();
  }

  QString Text(const QJsonObject& parent, const QString& key, int maxLength) {
    const QJsonValue value = parent.value(key);
    if (!value.isString()) {
      Fail(Tr::tr("\"%1\" is missing or not a text").arg(key));
      return QString();
    }
    const QString text = value.toString();
    if (text.size() > maxLength) Fail(Tr::tr("\"%1\" is longer than %2 characters").arg(key).arg(maxLength));
    return text;
  }

  std::optional<int> Integer(const QJsonObject& parent, const QString& key, FieldRange range) {
    const QJsonValue value = parent.value(key);
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::floor(number)) {
      Fail(Tr::tr("\"%1\" is missing or not a whole number").arg(key));
      return std::nullopt;
    }
    if (number < range.Lowest || number > range.Highest) {
      Fail(
          Tr::tr("\"%1\" is %2, outside %3 to %4").arg(key).arg(number).arg(range.Lowest).arg(range.Highest));
      return std::nullopt;
    }
    return static_cast<int>(number);
  }

  // A field text: a number within the field's range, or a text as it was typed.
  QString Field(const QJsonObject& parent, const QString& key, FieldRange range) {
    const QJsonValue value = parent.value(key);
    if (value.isString()) return Text(parent, key, MaxFieldText);
    const std::optional<int> number = Integer(parent, key, range);
    return number ? QString::number(*number) : QString();
  }

  double Number(const QJsonObject& parent, const QString& key, double lowest, double highest) {
    const QJsonValue value = parent.value(key);
    const double number = value.toDouble();
    if (!value.isDouble() || !std::isfinite(number)) {
      Fail(Tr::tr("\"%1\" is missing or not a number").arg(key));
      return 0;
    }
    if (number < lowest || number > highest)
      Fail(Tr::tr("\"%1\" is %2, outside %3 to %4").arg(key).arg(number).arg(lowest).arg(highest));
    return number;
  }

  bool Flag(const QJsonObject& parent, const QString& key) {
    const QJsonValue value = parent.value(key);
    if (!value.isBool()) Fail(Tr::tr("\"%1\" is missing or not true or false").arg(key));
    return value.toBool();
  }

  // A code of one character out of `allowed`.
  QChar Code(const QJsonObject& parent, const QString& what, const QString& key, const QString& allowed) {
    const QString code = Text(parent, key, 5);
    if (Failed()) return u' ';
    if (code.size() != 1 || !allowed.contains(code.at(0))) {
      Fail(Tr::tr("the %1 code \"%2\" is unknown").arg(what, code));
      return u' ';
    }
    return code.at(0);
  }

 private:
  QString problem_;
};

QString CodesOf(const QVector<ComboItem>& items) {
  QString codes = QStringLiteral(" ");
  for (const ComboItem& item : items) codes += item.Code;
  return codes;
}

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
  QString indicators;
  for (const HPIndicatorType& type : HPIndicatorTypes()) indicators += type.Code;
  record.IndicatorCode = reader.Code(indicator, Tr::tr("indicator"), QStringLiteral("code"), indicators);
  fields.IndicatorText = reader.Text(indicator, QStringLiteral("text"), MaxOptionText);
  const QString voltage = reader.Text(indicator, QStringLiteral("voltage"), 3);
  bool knownVoltage = voltage == QStringLiteral("  ") || voltage == QStringLiteral("   ");
  for (const HPVoltage& known : HPVoltages()) knownVoltage = knownVoltage || voltage == known.Code;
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
  record.OilGrade = reader.Integer(conditions, QStringLiteral("oilGrade"), GradeRange).value_or(0);
  const FieldRange temperatures = TemperatureRange(series);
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
  if (reader.Failed()) return false;
  int mediaCode = 0;
  for (int code = 1; !letter.isEmpty() && mediaCode == 0 && !codes.MediaLetter(code).isEmpty(); ++code)
    if (codes.MediaLetter(code) == letter) mediaCode = code;
  if (!letter.isEmpty() && mediaCode == 0)
    return reader.Fail(Tr::tr("the media code \"%1\" is unknown").arg(letter));
  int micronCode = 0;
  for (int code = 1; *rating != 0 && micronCode == 0 && !codes.MicronText(code).isEmpty(); ++code)
    if (codes.MicronText(code).toInt() == *rating) micronCode = code;
  if (*rating != 0 && micronCode == 0) return reader.Fail(Tr::tr("%1 micron is not offered").arg(*rating));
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
  saved.Application.Choices = record;
  return !reader.Failed();
}

QString Refusal(const QString& name, const QString& what) {
  return Tr::tr("The file \"%1\" cannot be opened: %2.").arg(name, what);
}

ApplicationRead Refused(const QString& name, const QString& what) {
  ApplicationRead read;
  read.Problem = Refusal(name, what);
  return read;
}

}  // namespace

QString ApplicationFileProgram() {
  return QStringLiteral("Brennmoor " BRENNMOOR_VERSION);
}

QByteArray ApplicationFileBytes(const FilterApplication& application, const SavedOutcome& outcome) {
  const QJsonObject file = std::visit(
      [&](const auto& record) { return FileObject(application, record, outcome); }, application.Choices);
  QByteArray bytes = QJsonDocument(file).toJson(QJsonDocument::Indented);
  if (!bytes.endsWith('\n')) bytes += '\n';  // a text file ends with its last line
  return bytes;
}

ApplicationRead ReadApplicationBytes(const QByteArray& bytes, const QString& name) {
  if (bytes.size() > ApplicationFileMaxBytes) return Refused(name, Tr::tr("it is larger than 1 MiB"));
  if (const qsizetype invalid = FirstInvalidUtf8(bytes); invalid >= 0)
    return Refused(name, Tr::tr("it is not valid UTF-8 text (byte %1)").arg(invalid));
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError)
    return Refused(name, Tr::tr("it is not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
  if (const std::optional<QString> key = DuplicateKey(bytes))
    return Refused(name, Tr::tr("the key \"%1\" is given twice in one object").arg(*key));
  const QJsonObject file = document.object();
  if (!document.isObject() ||
      file.value(QStringLiteral("format")).toString() != QLatin1String(ApplicationFormatName))
    return Refused(name, Tr::tr("it is no Brennmoor application"));
  const QJsonValue version = file.value(QStringLiteral("version"));
  if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) || version.toDouble() < 1)
    return Refused(name, Tr::tr("its format version is not a whole number from 1"));
  if (version.toDouble() > ApplicationFormatVersion)
    return Refused(name, Tr::tr("it was saved in format version %1 by a newer Brennmoor; this one reads "
                                "version %2")
                             .arg(version.toDouble())
                             .arg(ApplicationFormatVersion));

  SavedApplication saved;
  Reader reader;
  const QString series = file.value(QStringLiteral("series")).toString();
  const QString units = file.value(QStringLiteral("units")).toString();
  if (units == u"metric")
    saved.Application.Units = UnitSystem::Metric;
  else if (units == u"us")
    saved.Application.Units = UnitSystem::UsCustomary;
  else
    return Refused(name, Tr::tr("\"units\" is not \"metric\" or \"us\""));
  bool read = false;
  if (series == u"HK")
    read = ReadRecord<THPFilter>(reader, file, Series::HighPressure, saved);
  else if (series == u"LK")
    read = ReadRecord<TRLFilter>(reader, file, Series::ReturnLine, saved);
  else
    return Refused(name, Tr::tr("\"series\" is not \"HK\" or \"LK\""));
  if (!read) return Refused(name, reader.Problem());
  ApplicationRead result;
  result.Saved = std::move(saved);
  return result;
}

ApplicationRead ReadApplicationFile(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  // Opened by the very bytes of its name (a name from the command line need not be UTF-8), and
  // looked at as the file opened.
  const QByteArray bytes = FileNameBytes(path);
  const int fd = bytes.isEmpty() ? -1 : ::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (bytes.isEmpty() || errno == ENOENT || errno == ENOTDIR)
      return Refused(name, Tr::tr("it does not exist"));
    return Refused(name, Tr::tr("it cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno))));
  }
  QFile file;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return Refused(name, Tr::tr("it is not a regular file"));
  }
  if (status.st_size > ApplicationFileMaxBytes) {
    ::close(fd);
    return Refused(name, Tr::tr("it is larger than 1 MiB"));
  }
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    return Refused(name, Tr::tr("it cannot be read (%1)").arg(file.errorString()));
  // One byte more than allowed tells a file that grew since it was looked at.
  const QByteArray content = file.read(ApplicationFileMaxBytes + 1);
  if (file.error() != QFileDevice::NoError)
    return Refused(name, Tr::tr("it cannot be read (%1)").arg(file.errorString()));
  return ReadApplicationBytes(content, name);
}

QString ApplicationTargetProblem(const QString& path) {
  // A file the user has made read-only is one they meant to keep: the writer's rename would
  // replace it all the same. (No write bit at all counts for the superuser too, whom access() lets
  // write anything.)
  const QByteArray name = FileNameBytes(path);
  struct stat status;
  if (::stat(name.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
      ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(name.constData(), W_OK) != 0))
    return Tr::tr("the file is write-protected");
  return QString();
}

FileWriteResult WriteApplicationFile(const QString& path, const FilterApplication& application,
                                     const SavedOutcome& outcome) {
  if (const QString problem = ApplicationTargetProblem(path); !problem.isEmpty()) {
    FileWriteResult refused;
    refused.Reason = problem;
    refused.Error = EACCES;
    return refused;
  }
  return WriteFileWhole(path, ApplicationFileBytes(application, outcome));
}
