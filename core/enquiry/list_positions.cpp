#include "core/enquiry/list_positions.h"

#include <QStringList>

namespace {

// A name as a position takes it: without blanks around it, and no longer than the longest name.
QString Bounded(const QString& text) {
  return text.trimmed().left(MaxPositionName).trimmed();
}

}  // namespace

bool NamesPositions(const QString& column) {
  static const QStringList Names{QStringLiteral("name"),       QStringLiteral("position"),
                                 QStringLiteral("pos"),        QStringLiteral("pos."),
                                 QStringLiteral("item"),       QStringLiteral("tag"),
                                 QStringLiteral("bezeichnung")};
  return Names.contains(column.trimmed().toLower());
}

ListPositions::ListPositions(const BatchLayout& layout, const Project& project, bool columnLetters) {
  for (const ProjectPosition& position : project.Positions) taken_.insert(position.Name);
  for (qsizetype i = 0; i < layout.Columns.size(); ++i) {
    if (!layout.Own[i]) continue;
    const QString written = layout.OwnNames.at(ownNames_.size());
    QString name = written.left(MaxOwnColumnName).trimmed();
    // (A column's name is file content, as a position's is: the same under any translation.)
    if (name.isEmpty())
      name = columnLetters ? QStringLiteral("column %1").arg(ColumnLetters(static_cast<int>(i)))
                           : QStringLiteral("column %1").arg(i + 1);
    const QString base = name;
    for (int n = 2; ownNames_.contains(name); ++n) name = QStringLiteral("%1 (%2)").arg(base).arg(n);
    if (nameColumn_ < 0 && NamesPositions(written)) nameColumn_ = static_cast<int>(ownNames_.size());
    ownNames_ << name;
  }
}

QString ListPositions::NameOf(long long sheetRow, const QVector<SheetCell>& own, const QString& application) {
  QString name;
  if (nameColumn_ >= 0 && nameColumn_ < own.size()) name = Bounded(CellText(own.at(nameColumn_), u'.'));
  if (name.isEmpty()) name = Bounded(application);
  // A name is file content, as the batch's CSV is: it stays the same under any translation.
  if (name.isEmpty()) name = QStringLiteral("Row %1").arg(sheetRow);
  QString unused = UnusedPositionName(taken_, name);
  // "NAME (2)" may pass the longest name: the base is shortened until it does not.
  while (unused.size() > MaxPositionName && !name.isEmpty()) {
    name.chop(1);
    unused = UnusedPositionName(taken_, name.trimmed());
  }
  taken_.insert(unused);
  return unused;
}

qsizetype ListPositions::TooLongOwnCell(const QVector<SheetCell>& own) {
  for (qsizetype i = 0; i < own.size(); ++i)
    if (own.at(i).Text.size() > MaxOwnText) return i;
  return -1;
}

ProjectPosition ListPositions::PositionOf(long long sheetRow, const QVector<SheetCell>& own,
                                          const SavedApplication& saved) {
  ProjectPosition position{NameOf(sheetRow, own, saved.Application.Common().ApplicationDesc),
                           saved.Application,
                           saved.Outcome,
                           {}};
  for (qsizetype i = 0; i < own.size() && i < ownNames_.size(); ++i)
    position.Own << OwnCell{ownNames_.at(i), own.at(i)};
  return position;
}
