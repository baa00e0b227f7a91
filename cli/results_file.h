#pragma once
// tarnwick-size --batch ... --results FILE: the batch's results table as a file, CSV as the batch
// writes it, or an XLSX workbook of one sheet with the table's numbers as numbers, made by core's
// workbook writer (spreadsheet/workbook_writer.h). Written through the checked writer
// (file_writer.h), whole or not at all.

#include "core/file_writer.h"

#include <QString>

#include <string>

// Whether a results file name ends in .csv or .xlsx (in any case).
[[nodiscard]] bool ResultsFileNameAccepted(const QString& path);

// Writes `table`, the batch's CSV output, as the file `path`.
[[nodiscard]] FileWriteResult WriteResultsFile(const QString& path, const std::string& table);
