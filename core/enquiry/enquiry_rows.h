#pragma once
// The rows of an enquiry list, as the batch (tarnwick-size --batch) and the project window's
// import read them, in one place: which records are skipped, which cannot be a row, and how a
// rejected row's messages name its place in the sheet. The cells' options, the request and the
// sizing are size_request.h's and sizing_run.h's.

#include "core/enquiry/batch_layout.h"
#include "core/enquiry/csv_reader.h"
#include "core/enquiry/size_request.h"
#include "core/text_language.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// How the messages name the sheet's places: in the source language for the batch's CSV, which
// programs read back, translated for a window; a workbook's columns with their letters too.
struct SheetTerms {
  TextLanguage Language = TextLanguage::Source;
  bool ColumnLetters = false;
};

// The column of input field `field` in a message: "column 'flow'", in a workbook "column 'flow' (C)".
[[nodiscard]] QString SheetColumnName(const BatchLayout& layout, qsizetype field, const SheetTerms& terms);

// A blank line, which a list skips (unless its header has a single column, whose empty cell is a
// row).
[[nodiscard]] bool IsBlankRecord(const CsvRecord& record, const BatchLayout& layout);

// Why a record cannot be a row of the list: longer than the reader takes, more fields than it
// splits, a quoted field not closed, text after a closing quote, another number of fields than
// the header has. Nullopt for a record that can.
[[nodiscard]] std::optional<QString> RecordProblem(const CsvRecord& record, const BatchLayout& layout,
                                                   TextLanguage language);

// The messages of a rejected row, of row `sheetRow` of the sheet (its header is row 1), in the
// sheet's terms: an option's name ("--micron") becomes its column ("column 'micron'", in a
// workbook "column 'micron' (D)"), a number the window's conversion refused ("'45,5' is not a
// valid integer value") is put after the column whose cell holds it, and the first message starts
// with the row. `texts` are the options the row's `cells` (by input field) gave.
void NameColumnsAndRow(QStringList& errors, long long sheetRow, const BatchLayout& layout,
                       const OptionTexts& texts, const std::vector<QString>& cells, const SheetTerms& terms);
