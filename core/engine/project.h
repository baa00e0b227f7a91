#pragma once
// A project: the positions of one enquiry or quote, each a named application with the outcome of
// its last sizing, the customer's details the order forms carry, and the list of its revisions
// (each save adds one: when, by which program, which positions' outcomes changed). A file of one
// application opens as a project of one position (engine/project_file.h).

#include "core/engine/application_file.h"
#include "core/engine/filter_application.h"
#include "core/orderform/order_info_file.h"
#include "core/spreadsheet/sheet.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// A cell of a column of the user's own, which the sizing does not read (an enquiry number, a
// customer's item, a note), as the enquiry list held it: a text, or a number of a workbook.
struct OwnCell {
  QString Column;   // the column's name as its header wrote it
  SheetCell Value;  // a text (empty for an empty cell) or a number
  friend bool operator==(const OwnCell&, const OwnCell&) = default;
};

struct ProjectPosition {
  QString Name;
  FilterApplication Application;  // the inputs, in the unit system they were entered in
  SavedOutcome Outcome;           // of its last sizing
  QVector<OwnCell> Own;           // the user's own columns, in the list's order; none for most
  friend bool operator==(const ProjectPosition&, const ProjectPosition&) = default;
};

struct ProjectRevision {
  int Number = 0;       // 1, 2, ...
  QDateTime Date;       // UTC, whole seconds
  QString Program;      // "Brennmoor 4.0"
  QStringList Changed;  // the positions whose outcome this save changed, added ones included
  friend bool operator==(const ProjectRevision&, const ProjectRevision&) = default;
};

struct Project {
  OrderInfo Customer;
  QVector<ProjectPosition> Positions;
  QVector<ProjectRevision> Revisions;  // oldest first

  // The index of the position of that name, or -1.
  [[nodiscard]] int IndexOf(const QString& name) const;
  friend bool operator==(const Project&, const Project&) = default;
};

// The longest name of a position.
inline constexpr int MaxPositionName = 100;
// The most own columns a position keeps, the longest name of one and the longest text of a cell.
inline constexpr int MaxOwnColumns = 256;
inline constexpr int MaxOwnColumnName = 100;
inline constexpr int MaxOwnText = 32767;

// The own columns of the positions, each once, in the order they first come.
[[nodiscard]] QStringList OwnColumns(const Project& project);
// The position's cell of the own column `column`, or an empty cell.
[[nodiscard]] SheetCell OwnValue(const ProjectPosition& position, const QString& column);

// Why `name` cannot name a position of `project` (empty, too long, the name of another position
// than the one at `except`), or nullopt.
[[nodiscard]] std::optional<QString> PositionNameProblem(const Project& project, const QString& name,
                                                         int except = -1);
// `base` when no position has that name, else "base (2)", "base (3)", ... the first one free.
[[nodiscard]] QString UnusedPositionName(const Project& project, const QString& base);
// The same among the names `taken`.
[[nodiscard]] QString UnusedPositionName(const QSet<QString>& taken, const QString& base);

// The customer's details of positions from one list: a detail every position gives alike is the
// customer's; one that differs belongs to the positions (an empty text).
[[nodiscard]] OrderInfo CommonCustomer(const QVector<ProjectPosition>& positions);

// The changes a project window makes; each returns the refusal, or nullopt when done.
[[nodiscard]] std::optional<QString> AddPosition(Project& project, ProjectPosition position);
// The copy goes right after the original, named "NAME (2)" or the next free name.
[[nodiscard]] std::optional<QString> DuplicatePosition(Project& project, int index);
[[nodiscard]] std::optional<QString> RenamePosition(Project& project, int index, const QString& name);
void RemovePosition(Project& project, int index);
// Moves the position at `from` to `to` (both valid indexes).
void MovePosition(Project& project, int from, int to);

// The positions of `now` whose outcome differs from that of `saved`'s position of the same name,
// or that `saved` does not hold, in the order of `now`.
[[nodiscard]] QStringList ChangedPositions(const Project& now, const Project& saved);
// `now` with the revision of a save at `when` added: numbered after the last one, naming this
// program and the positions changed since `saved` (what the file held before, or an empty project).
[[nodiscard]] Project WithRevision(Project now, const Project& saved, const QDateTime& when);
