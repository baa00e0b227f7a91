// The project file: the application file's checks on the bytes and its object of one application
// for each position, with the project's own keys around them.

#include "core/engine/project_file.h"

#include "core/engine/application_file.h"
#include "core/engine/json_reader.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <cerrno>
#include <cmath>

namespace {

using JsonChecks::FieldRange;
using JsonChecks::Reader;
using JsonChecks::Tr;

// The conversion to UTC makes Qt end the text in "Z", which ReadRevisions demands when the file is
// read back.
QString DateText(const QDateTime& date) {
  return date.toUTC().toString(Qt::ISODate);
}

QJsonObject CustomerJson(const OrderInfo& customer) {
  return QJsonObject{{QStringLiteral("company"), customer.CompanyName},
                     {QStringLiteral("application"), customer.ApplicationDesc},
                     {QStringLiteral("reference"), customer.OrderReference}};
}

QString PositionLabel(int index, const QString& name) {
  // A name too long to be taken is not repeated in the message.
  return name.isEmpty() || name.size() > MaxPositionName
             ? Tr::tr("position %1").arg(index + 1)
             : Tr::tr("position %1 (\"%2\")").arg(index + 1).arg(name);
}

// A position's own columns (optional: a position without them has no "own").
QVector<OwnCell> ReadOwn(Reader& reader, const QJsonObject& entry) {
  // Problems go to the caller's reader, and the list returned then holds just the columns before
  // the fault. The caller must therefore test the reader before it uses the list.
  QVector<OwnCell> own;
  const QJsonValue value = entry.value(QStringLiteral("own"));
  if (value.isUndefined()) return own;
  if (!value.isArray()) {
    reader.Fail(Tr::tr("\"own\" is not a list"));
    return own;
  }
  const QJsonArray list = value.toArray();
  if (list.size() > MaxOwnColumns) {
    reader.Fail(Tr::tr("\"own\" holds more than %1 columns").arg(MaxOwnColumns));
    return own;
  }
  for (int i = 0; i < list.size() && !reader.Failed(); ++i) {
    if (!list.at(i).isObject()) {
      reader.Fail(Tr::tr("own column %1 is not an object").arg(i + 1));
      break;
    }
    const QJsonObject cell = list.at(i).toObject();
    // Each column gets a reader of its own, so that its problem can be prefixed with the column's
    // number before it is passed up. ReadPositions adds the position in the same way, giving for
    // example: position 2 ("Pump"): own column 3: "column" is empty.
    Reader column;
    const QString name = column.Text(cell, QStringLiteral("column"), MaxOwnColumnName);
    if (!column.Failed() && name.trimmed().isEmpty()) column.Fail(Tr::tr("\"column\" is empty"));
    // OwnValue returns the first cell of a column's name, so a second one of that name could not
    // be reached. The comparison is exact, and a list stopped by a fault is not compared further.
    for (const OwnCell& earlier : own)
      if (!column.Failed() && earlier.Column == name) column.Fail(Tr::tr("the column is named twice"));
    const QJsonValue stored = cell.value(QStringLiteral("value"));
    SheetCell kept;
    // A column that has failed already skips the checks of its value, so the problem found first
    // is the one reported.
    if (column.Failed()) {
    } else if (stored.isString() && stored.toString().size() <= MaxOwnText) {
      // An empty text is a valid value and stands for an empty cell; a "value" key that is absent
      // is refused below.
      kept = SheetCell::OfText(stored.toString());
    } else if (stored.isDouble() && std::isfinite(stored.toDouble())) {
      kept = SheetCell::OfNumber(stored.toDouble());
    } else {
      // A text arrives here only when it is too long, since shorter ones were taken above. That is
      // why the type alone chooses the message.
      column.Fail(stored.isString() ? Tr::tr("\"value\" is longer than %1 characters").arg(MaxOwnText)
                                    : Tr::tr("\"value\" is missing or neither a text nor a number"));
    }
    if (column.Failed()) {
      reader.Fail(Tr::tr("own column %1: %2").arg(i + 1).arg(column.Problem()));
      break;
    }
    own.append(OwnCell{name, std::move(kept)});
  }
  return own;
}

// Keeps the order of the columns. Numbers stay JSON numbers, so that ReadOwn restores them as
// numbers and not as texts; a cell of another kind is written as its text.
QJsonValue OwnJson(const QVector<OwnCell>& own) {
  QJsonArray list;
  for (const OwnCell& cell : own)
    list.append(QJsonObject{
        {QStringLiteral("column"), cell.Column},
        {QStringLiteral("value"), cell.Value.Type == SheetCell::Kind::Number ? QJsonValue(cell.Value.Number)
                                                                             : QJsonValue(cell.Value.Text)}});
  return list;
}

// Stops at the first fault and leaves the positions before it in the project. ReadProjectBytes
// hands the project on only when the whole file was read, so a partly filled one goes no further.
bool ReadPositions(Reader& reader, const QJsonObject& file, Project& project) {
  const QJsonValue positions = file.value(QStringLiteral("positions"));
  if (!positions.isArray()) return reader.Fail(Tr::tr("\"positions\" is missing or not a list"));
  const QJsonArray list = positions.toArray();
  for (int i = 0; i < list.size(); ++i) {
    if (!list.at(i).isObject()) return reader.Fail(Tr::tr("position %1 is not an object").arg(i + 1));
    const QJsonObject entry = list.at(i).toObject();
    Reader own;
    const QString name = own.Text(entry, QStringLiteral("name"), MaxPositionName);
    if (!own.Failed() && name.trimmed().isEmpty()) own.Fail(Tr::tr("\"name\" is empty"));
    // The project holds just the positions read so far, so of two equal names the later one is
    // reported.
    if (!own.Failed() && project.IndexOf(name) >= 0)
      own.Fail(Tr::tr("its name is the name of an earlier position"));
    const QJsonObject object = own.Object(entry, QStringLiteral("application"));
    // The own columns are read only after name and application passed, and they report into the
    // same reader. The one test that follows thus covers all three.
    QVector<OwnCell> cells = own.Failed() ? QVector<OwnCell>() : ReadOwn(own, entry);
    if (own.Failed()) return reader.Fail(QStringLiteral("%1: %2").arg(PositionLabel(i, name), own.Problem()));
    QString problem;
    std::optional<SavedApplication> saved = ReadApplicationJson(object, problem);
    if (!saved) return reader.Fail(QStringLiteral("%1: %2").arg(PositionLabel(i, name), problem));
    // Moving the application out of the saved record leaves its outcome untouched, so the outcome
    // can still be copied in the same expression.
    project.Positions.append(
        ProjectPosition{name, std::move(saved->Application), saved->Outcome, std::move(cells)});
  }
  return true;
}

// Revisions must be numbered without gaps, in file order, but the first may carry a number above
// 1. WithRevision relies on the last entry being the newest when it picks the next number.
bool ReadRevisions(Reader& reader, const QJsonObject& file, Project& project) {
  const QJsonValue revisions = file.value(QStringLiteral("revisions"));
  if (!revisions.isArray()) return reader.Fail(Tr::tr("\"revisions\" is missing or not a list"));
  const QJsonArray list = revisions.toArray();
  for (int i = 0; i < list.size(); ++i) {
    if (!list.at(i).isObject()) return reader.Fail(Tr::tr("revision %1 is not an object").arg(i + 1));
    const QJsonObject entry = list.at(i).toObject();
    Reader own;
    ProjectRevision revision;
    revision.Number = own.Integer(entry, QStringLiteral("number"), FieldRange{1, 1000000}).value_or(0);
    const QString date = own.Text(entry, QStringLiteral("date"), 40);
    revision.Program = own.Text(entry, QStringLiteral("savedBy"), 100);
    const QJsonValue changed = entry.value(QStringLiteral("changed"));
    if (!own.Failed() && !changed.isArray()) own.Fail(Tr::tr("\"changed\" is missing or not a list"));
    // A value that is not a list converts to an empty array, so the loop is then skipped and the
    // failure noted above stands.
    for (const QJsonValue& name : changed.toArray()) {
      if (own.Failed()) break;
      if (!name.isString() || name.toString().size() > MaxPositionName)
        own.Fail(Tr::tr("\"changed\" holds something that is no position's name"));
      revision.Changed << name.toString();
    }
    if (!own.Failed()) {
      revision.Date = QDateTime::fromString(date, Qt::ISODate);
      // Qt also parses a date without a zone, as local time, and one with an offset such as
      // +01:00. Demanding the "Z" refuses both, so the moment read does not depend on the
      // computer's time zone.
      if (!revision.Date.isValid() || !date.endsWith(u'Z'))
        own.Fail(Tr::tr("\"date\" is \"%1\", not a date and time in UTC (2027-01-31T12:00:00Z)").arg(date));
      revision.Date = revision.Date.toUTC();
    }
    // 0 means that there is no earlier revision to follow. After revision 4 the expected number is
    // 5; a 6 is refused as numbered 6 after revision 4.
    const int expected = project.Revisions.isEmpty() ? 0 : project.Revisions.last().Number + 1;
    if (!own.Failed() && expected != 0 && revision.Number != expected)
      own.Fail(Tr::tr("it is numbered %1 after revision %2").arg(revision.Number).arg(expected - 1));
    if (own.Failed()) return reader.Fail(Tr::tr("revision %1: %2").arg(i + 1).arg(own.Problem()));
    project.Revisions.append(std::move(revision));
  }
  return true;
}

ProjectRead Refused(const QString& name, const QString& what) {
  ProjectRead read;
  read.Problem = Refusal(name, what);
  return read;
}

// A version 1 file: its one application, named after the file.
ProjectRead OneApplication(const QByteArray& bytes, const QString& name) {
  // Takes the bytes, not the parsed object, so the application reader applies its own checks from
  // the start. The version is set before the result is tested and is therefore known for a refused
  // file too.
  const ApplicationRead read = ReadApplicationBytes(bytes, name);
  ProjectRead project;
  project.Version = ApplicationFormatVersion;
  if (!read.Ok()) {
    project.Problem = read.Problem;
    return project;
  }
  Project one;
  // Only the last suffix is cut: "pump.station.abc" gives "pump.station". The name is then
  // shortened to 100 characters, the most PositionNameProblem accepts.
  QString position = QFileInfo(name).completeBaseName().left(MaxPositionName);
  // A file name such as ".abc" leaves no base name, and "-" says nothing about a position, so both
  // give "1".
  if (position.trimmed().isEmpty() || name == u"-") position = QStringLiteral("1");
  const TSelectionRecord& record = read.Saved->Application.Common();
  one.Customer = OrderInfo{record.CompanyName, record.ApplicationDesc, record.OrderReference};
  // The position has no own columns and the project no revisions, so the first save after opening
  // becomes revision 1.
  one.Positions.append(ProjectPosition{position, read.Saved->Application, read.Saved->Outcome, {}});
  project.Read = std::move(one);
  return project;
}

}  // namespace

QByteArray ProjectFileBytes(const Project& project) {
  QJsonArray positions;
  for (const ProjectPosition& position : project.Positions) {
    QJsonObject entry{
        {QStringLiteral("name"), position.Name},
        {QStringLiteral("application"), ApplicationJson(position.Application, position.Outcome)}};
    // Written only where there are any, so that a project without them keeps its bytes.
    if (!position.Own.isEmpty()) entry.insert(QStringLiteral("own"), OwnJson(position.Own));
    positions.append(entry);
  }
  QJsonArray revisions;
  for (const ProjectRevision& revision : project.Revisions)
    revisions.append(QJsonObject{{QStringLiteral("number"), revision.Number},
                                 {QStringLiteral("date"), DateText(revision.Date)},
                                 {QStringLiteral("savedBy"), revision.Program},
                                 {QStringLiteral("changed"), QJsonArray::fromStringList(revision.Changed)}});
  // QJsonObject sorts its keys, so the order in which they are listed here does not affect the
  // bytes.
  const QJsonObject file{{QStringLiteral("format"), QLatin1String(ApplicationFormatName)},
                         {QStringLiteral("version"), ProjectFormatVersion},
                         {QStringLiteral("savedBy"), ApplicationFileProgram()},
                         {QStringLiteral("customer"), CustomerJson(project.Customer)},
                         {QStringLiteral("positions"), positions},
                         {QStringLiteral("revisions"), revisions}};
  return BrennmoorFileBytes(file);
}

ProjectRead ReadProjectBytes(const QByteArray& bytes, const QString& name) {
  const BrennmoorJson json = ReadBrennmoorJson(bytes, name);
  if (!json.Ok()) {
    ProjectRead read;
    read.Problem = json.Problem;
    return read;
  }
  // Must come before the project's keys are asked for: a single application goes to its own reader
  // and is not held to "customer", "positions" and "revisions".
  if (json.Version == ApplicationFormatVersion) return OneApplication(bytes, name);
  const QJsonObject& file = *json.Object;
  Project project;
  Reader reader;
  const QJsonObject customer = reader.Object(file, QStringLiteral("customer"));
  project.Customer.CompanyName = reader.Text(customer, QStringLiteral("company"), OrderDetailsMaxText);
  project.Customer.ApplicationDesc =
      reader.Text(customer, QStringLiteral("application"), OrderDetailsMaxText);
  project.Customer.OrderReference = reader.Text(customer, QStringLiteral("reference"), OrderDetailsMaxText);
  // The reads run in this order and stop at the first that fails, so the reader's problem names
  // the earliest fault. The project is a local until all have passed.
  if (reader.Failed() || !ReadPositions(reader, file, project) || !ReadRevisions(reader, file, project))
    return Refused(name, reader.Problem());
  ProjectRead read;
  read.Version = json.Version;
  read.Read = std::move(project);
  return read;
}

ProjectRead ReadProjectFile(const QString& path) {
  ProjectRead read;
  // On failure the reason is already in the result's Problem, so returning it unchanged reports
  // the refusal.
  const std::optional<QByteArray> bytes = ReadBrennmoorFileBytes(path, read.Problem);
  if (!bytes) return read;
  // Only the file's name is passed on, without its folders. It serves the messages and, for a
  // single application, the name of the position.
  return ReadProjectBytes(*bytes, QFileInfo(path).fileName());
}

FileWriteResult WriteProjectFile(const QString& path, const Project& project) {
  // The target is checked before the bytes are built or anything is written. No system call has
  // failed at this point, so the error code is filled in by hand.
  if (const QString problem = ApplicationTargetProblem(path); !problem.isEmpty()) {
    FileWriteResult refused;
    refused.Reason = problem;
    refused.Error = EACCES;
    return refused;
  }
  return WriteFileWhole(path, ProjectFileBytes(project));
}
