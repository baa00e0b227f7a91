/*
 * Judges the records of an enquiry list and words the messages of its refused rows. The importer
 * asks IsBlankRecord first, then RecordProblem; a CSV record that gets past both has its cells
 * read by the header's columns. Messages from building the request or sizing it, which may speak
 * of options, then go through NameColumnsAndRow, which rewrites them in place. Nothing is kept
 * between calls.
 */
#include "core/enquiry/enquiry_rows.h"

#include "core/number_format.h"
#include "core/spreadsheet/sheet.h"

namespace {

// `source` is marked with QT_TRANSLATE_NOOP("EnquiryRows", ...).
QString Text(TextLanguage language, const char* source) {
  return LanguageText(language, "EnquiryRows", source);
}

}  // namespace

QString SheetColumnName(const BatchLayout& layout, qsizetype field, const SheetTerms& terms) {
  const QString name = Quoted(layout.Names[field]);
  // Both texts go into one arg() call, so a "%2" inside a column's name stays as it is. Letters
  // count from field 0: field 2 is C.
  return terms.ColumnLetters ? Text(terms.Language, QT_TRANSLATE_NOOP("EnquiryRows", "column %1 (%2)"))
                                   .arg(name, ColumnLetters(static_cast<int>(field)))
                             : Text(terms.Language, QT_TRANSLATE_NOOP("EnquiryRows", "column %1")).arg(name);
}

bool IsBlankRecord(const CsvRecord& record, const BatchLayout& layout) {
  // A record handed out without fields, too long or with too many, has size 0: it is not blank and
  // goes on to RecordProblem.
  return record.Fields.size() == 1 && record.Fields.front().empty() && layout.Columns.size() > 1;
}

std::optional<QString> RecordProblem(const CsvRecord& record, const BatchLayout& layout,
                                     TextLanguage language) {
  const QStringList& names = layout.Names;
  // The two marks of a record without fields come before the count below, which would otherwise
  // report 0 fields.
  if (record.TooLong)
    return Text(language, QT_TRANSLATE_NOOP("EnquiryRows", "the row is longer than %1"))
        .arg(SizeText(layout.LongestRecord));
  if (record.TooManyFields)
    return Text(language, QT_TRANSLATE_NOOP("EnquiryRows", "the row has more than %1 fields"))
        .arg(MaxCsvFields);
  if (record.Unterminated)
    return Text(language,
                QT_TRANSLATE_NOOP("EnquiryRows", "a quoted field is not closed before the end of the input"));
  // The index counts from 0 and may lie past the header, as the counts are compared only
  // afterwards: with 3 columns, index 4 gives "field 5".
  if (record.TextAfterQuote >= 0)
    return Text(language,
                QT_TRANSLATE_NOOP("EnquiryRows", "%1: a quoted field has text after its closing quote"))
        .arg(record.TextAfterQuote < names.size()
                 ? SheetColumnName(layout, record.TextAfterQuote, SheetTerms{language, false})
                 : Text(language, QT_TRANSLATE_NOOP("EnquiryRows", "field %1"))
                       .arg(record.TextAfterQuote + 1));
  if (record.Fields.size() != static_cast<std::size_t>(layout.Columns.size()))
    return Text(language, QT_TRANSLATE_NOOP("EnquiryRows", "the row has %1 fields, the header %2"))
        .arg(record.Fields.size())
        .arg(layout.Columns.size());
  return std::nullopt;
}

void NameColumnsAndRow(QStringList& errors, long long sheetRow, const BatchLayout& layout,
                       const OptionTexts& texts, const std::vector<QString>& cells, const SheetTerms& terms) {
  for (QString& error : errors) {
    for (qsizetype at = error.indexOf(QLatin1String("--")); at >= 0;
         at = error.indexOf(QLatin1String("--"), at + 1)) {
      qsizetype end = at + 2;
      while (end < error.size() && (error[end].isLower() || error[end] == u'-')) ++end;
      const QString name = error.mid(at + 2, end - at - 2);
      if (!FindOption(name)) continue;
      // The column of that name, where the list has it (its letter in a workbook).
      const qsizetype field = layout.Names.indexOf(name);
      const QString column =
          field >= 0 && !layout.Own[field]
              ? SheetColumnName(layout, field, terms)
              : Text(terms.Language, QT_TRANSLATE_NOOP("EnquiryRows", "column %1")).arg(Quoted(name));
      error.replace(at, end - at, column);
      // The search resumes behind the inserted text: "--micron" at 0 becomes the 15 characters of
      // "column 'micron'", `at` 14, the next search 15.
      at += column.size() - 1;
    }
    // The window's conversion names the text it refused, not the field: the column whose cell
    // gave that very text.
    for (qsizetype i = 0; i < layout.Columns.size(); ++i) {
      const QString* cell = layout.Own[i] ? nullptr : texts.Get(layout.Columns[i]);
      // Compared by address, so `cells` must be the very vector `texts` points into. A row refused
      // early passes no cells; the null test keeps that empty vector from being indexed.
      if (!cell || cell != &cells[static_cast<std::size_t>(i)]) continue;
      if (error != InvalidIntegerMessage(*cell, terms.Language) &&
          error != InvalidDecimalMessage(*cell, terms.Language))
        continue;
      error = Text(terms.Language, QT_TRANSLATE_NOOP("EnquiryRows", "%1: %2"))
                  .arg(SheetColumnName(layout, i, terms), error);
      // Where two cells hold the same refused text, the leftmost is named.
      break;
    }
  }
  if (!errors.isEmpty())
    errors.first().prepend(
        Text(terms.Language, QT_TRANSLATE_NOOP("EnquiryRows", "sheet row %1: ")).arg(sheetRow));
}
