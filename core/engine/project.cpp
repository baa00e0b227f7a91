/*
 * Edits a project's list of positions and records what a save changed. A position is known by its
 * name: AddPosition, DuplicatePosition and RenamePosition pass the name through
 * PositionNameProblem before they touch the list, so a refusal leaves the project as it was.
 * WithRevision has ChangedPositions match positions by name against the saved project and appends
 * the result as a new revision. Own columns and common customer details are gathered from the
 * positions at each call.
 */
#include "core/engine/project.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

struct Tr {
  Q_DECLARE_TR_FUNCTIONS(Project)
};

}  // namespace

int Project::IndexOf(const QString& name) const {
  for (int i = 0; i < Positions.size(); ++i)
    if (Positions.at(i).Name == name) return i;
  return -1;
}

QStringList OwnColumns(const Project& project) {
  QStringList columns;
  for (const ProjectPosition& position : project.Positions)
    for (const OwnCell& cell : position.Own)
      if (!columns.contains(cell.Column)) columns << cell.Column;
  return columns;
}

SheetCell OwnValue(const ProjectPosition& position, const QString& column) {
  for (const OwnCell& cell : position.Own)
    if (cell.Column == column) return cell.Value;
  return {};
}

// The blank test trims, but length and uniqueness take the name as given, so "Pump" and " Pump"
// are two names.
std::optional<QString> PositionNameProblem(const Project& project, const QString& name, int except) {
  if (name.trimmed().isEmpty()) return Tr::tr("A position needs a name.");
  if (name.size() > MaxPositionName)
    return Tr::tr("A position's name has at most %1 characters.").arg(MaxPositionName);
  const int other = project.IndexOf(name);
  // RenamePosition passes its own index as except, so a position may keep its name.
  if (other >= 0 && other != except) return Tr::tr("The project has a position \"%1\" already.").arg(name);
  return std::nullopt;
}

namespace {

template <typename Taken>
QString FirstUnused(const QString& base, Taken taken) {
  if (!taken(base)) return base;
  // Ends because the taken names are finite. The result can pass the length limit: 98 characters
  // plus " (2)" make 102.
  for (int n = 2;; ++n) {
    const QString name = QStringLiteral("%1 (%2)").arg(base).arg(n);
    if (!taken(name)) return name;
  }
}

}  // namespace

QString UnusedPositionName(const Project& project, const QString& base) {
  return FirstUnused(base, [&](const QString& name) { return project.IndexOf(name) >= 0; });
}

QString UnusedPositionName(const QSet<QString>& taken, const QString& base) {
  return FirstUnused(base, [&](const QString& name) { return taken.contains(name); });
}

OrderInfo CommonCustomer(const QVector<ProjectPosition>& positions) {
  const auto common = [&positions](QString TSelectionRecord::*detail) {
    const QString first = positions.isEmpty() ? QString() : positions.first().Application.Common().*detail;
    for (const ProjectPosition& position : positions)
      if (position.Application.Common().*detail != first) return QString();
    return first;
  };
  return OrderInfo{common(&TSelectionRecord::CompanyName), common(&TSelectionRecord::ApplicationDesc),
                   common(&TSelectionRecord::OrderReference)};
}

std::optional<QString> AddPosition(Project& project, ProjectPosition position) {
  if (std::optional<QString> problem = PositionNameProblem(project, position.Name)) return problem;
  project.Positions.append(std::move(position));
  return std::nullopt;
}

std::optional<QString> DuplicatePosition(Project& project, int index) {
  ProjectPosition copy = project.Positions.at(index);
  // "Pump (2)" copied gives "Pump (3)", not "Pump (2) (2)".
  QString base = copy.Name;
  static const QRegularExpression Numbered(QStringLiteral("^(.*) \\((\\d+)\\)$"));
  if (const QRegularExpressionMatch match = Numbered.match(base); match.hasMatch()) base = match.captured(1);
  copy.Name = UnusedPositionName(project, base);
  // Stripping the number can leave an empty name and adding one can make it too long, so the
  // finished name is checked before the insert.
  if (std::optional<QString> problem = PositionNameProblem(project, copy.Name)) return problem;
  project.Positions.insert(index + 1, std::move(copy));
  return std::nullopt;
}

std::optional<QString> RenamePosition(Project& project, int index, const QString& name) {
  if (std::optional<QString> problem = PositionNameProblem(project, name, index)) return problem;
  project.Positions[index].Name = name;
  return std::nullopt;
}

void RemovePosition(Project& project, int index) {
  project.Positions.removeAt(index);
}

void MovePosition(Project& project, int from, int to) {
  project.Positions.move(from, to);
}

QStringList ChangedPositions(const Project& now, const Project& saved) {
  QStringList changed;
  for (const ProjectPosition& position : now.Positions) {
    const int before = saved.IndexOf(position.Name);
    // Inputs edited without a change of outcome do not count. A renamed position counts as added
    // when the saved project lacks its new name; a removed one is not listed.
    if (before < 0 || saved.Positions.at(before).Outcome != position.Outcome) changed << position.Name;
  }
  return changed;
}

Project WithRevision(Project now, const Project& saved, const QDateTime& when) {
  ProjectRevision revision;
  // Counts on from the last number, not from the list's length: after a sole revision 7 comes 8.
  revision.Number = now.Revisions.isEmpty() ? 1 : now.Revisions.last().Number + 1;
  QDateTime date = when.toUTC();
  // Drops the milliseconds, which the project file does not write, so the date compares equal
  // after reading back.
  date.setTime(QTime(date.time().hour(), date.time().minute(), date.time().second()));
  revision.Date = date;
  revision.Program = ApplicationFileProgram();
  revision.Changed = ChangedPositions(now, saved);
  now.Revisions.append(std::move(revision));
  return now;
}
