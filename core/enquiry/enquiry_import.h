#pragma once
// An enquiry list read into positions of a project: a CSV file (commas, or semicolons with decimal
// commas, as its header shows) or the first sheet of an XLSX workbook (spreadsheet/
// workbook_reader.h), with the batch's columns. Every row goes the batch's own road: the header's
// layout (batch_layout.h), the records skipped or refused and the messages in the sheet's terms
// (enquiry_rows.h), the request of the row's options and its sizing (size_request.h,
// sizing_run.h), the application saved of it (saved_application.h). An accepted row becomes a
// position with the cells of the user's own columns; a rejected one a message naming its sheet row
// and, where it is about one, its column (a workbook's with its letter).

#include "core/engine/project.h"
#include "core/units.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The most rows of a list one import reads, and the largest file.
inline constexpr int MaxImportRows = 10000;
inline constexpr qint64 MaxImportFileBytes = qint64(32) << 20;

struct EnquiryImport {
  QVector<ProjectPosition> Positions;  // each named: unused in the project and among them
  QStringList Refused;                 // a message for each row not imported, in the list's order
  QString ReadAs;                      // how the list was read: its separator and decimal sign, or its sheet
  QStringList Own;                     // the list's own columns, as the positions keep them
  QString Problem;  // the list cannot be read at all ("The enquiry list "NAME" cannot be read: ...")
  [[nodiscard]] bool Ok() const { return Problem.isEmpty(); }
};

// Reads the list at `path`: a workbook when its name ends in .xlsx, else CSV. `project` is the
// project the positions go to (their names are not its positions'); `defaultUnits` the units of a
// row without a units column.
[[nodiscard]] EnquiryImport ImportEnquiryList(const QString& path, const Project& project,
                                              UnitSystem defaultUnits);
// The same from the file's bytes; `name` names the file in the messages.
[[nodiscard]] EnquiryImport ImportEnquiryCsv(const QByteArray& bytes, const QString& name,
                                             const Project& project, UnitSystem defaultUnits);
[[nodiscard]] EnquiryImport ImportEnquiryWorkbook(const QByteArray& bytes, const QString& name,
                                                  const Project& project, UnitSystem defaultUnits);
