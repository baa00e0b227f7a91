/*
 * Turns the first CSV record into the column layout of a batch, or into a message saying why it
 * can't be used. The four lists by field grow together, so one index serves Columns, Own and
 * Names. ReadHeader appends without clearing, so it needs a fresh layout, and a refusal can leave
 * it partly filled.
 */
#include "core/enquiry/batch_layout.h"

#include "core/enquiry/csv_reader.h"

#include <QCoreApplication>

#include <string_view>

QString Quoted(const QString& text) {
  constexpr qsizetype Longest = 40;
  return u'\'' + (text.size() > Longest ? text.left(Longest) + QStringLiteral("...") : text) + u'\'';
}

const char* WideEncodingOf(const CsvRecord& header) {
  using namespace std::string_view_literals;
  const std::string_view first = header.Fields.empty() ? std::string_view() : header.Fields.front();
  // The UTF-32 little-endian mark begins with the UTF-16 one, so UTF-32 is tested first.
  if (first.starts_with("\xFF\xFE\0\0"sv) || first.starts_with("\0\0\xFE\xFF"sv)) return "UTF-32";
  if (first.starts_with("\xFF\xFE"sv) || first.starts_with("\xFE\xFF"sv)) return "UTF-16";
  for (const std::string_view field : header.Fields) {
    // An ASCII character has three zero bytes in UTF-32 but one in UTF-16.
    if (field.find("\0\0\0"sv) != std::string_view::npos) return "UTF-32";
    if (field.find('\0') != std::string_view::npos) return "UTF-16";
  }
  return nullptr;
}

QString SizeText(std::size_t bytes) {
  // 2097152 gives "2 MiB", while 1572864 is no whole multiple and stays in bytes.
  if (bytes >= (1 << 20) && bytes % (1 << 20) == 0) return QStringLiteral("%1 MiB").arg(bytes >> 20);
  return QStringLiteral("%1 bytes").arg(bytes);
}

bool BatchLayout::Has(Option option) const {
  for (qsizetype i = 0; i < Columns.size(); ++i)
    if (!Own[i] && Columns[i] == option) return true;
  return false;
}

QString ReadHeader(const CsvRecord& header, BatchLayout& layout) {
  // The reader leaves no fields for an overlong or overfull record, so these flags must be tested
  // before the loop.
  if (header.TooLong)
    return QCoreApplication::translate("BatchHeader", "longer than %1").arg(SizeText(layout.LongestRecord));
  if (header.TooManyFields)
    return QCoreApplication::translate("BatchHeader", "more than %1 columns").arg(MaxCsvFields);
  if (header.Unterminated)
    return QCoreApplication::translate("BatchHeader", "unterminated quoted column name");
  if (header.TextAfterQuote >= 0)
    return QCoreApplication::translate("BatchHeader",
                                       "column %1: a quoted name has text after its closing quote")
        .arg(header.TextAfterQuote + 1);
  for (const std::string_view field : header.Fields) {
    const QString written = QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size())).trimmed();
    const QString name = written.toLower();
    const OptionInfo* option = FindOption(name);
    // Only option names must be unique; the user's own columns may repeat.
    if (option && layout.Names.contains(name) && !layout.Own[layout.Names.indexOf(name)])
      return QCoreApplication::translate("BatchHeader", "column %1 appears twice").arg(Quoted(name));
    layout.Names << name;
    // Series is a mere filler for an own column, which is why Has() tests Own first.
    layout.Columns << (option ? option->Id : Option::Series);
    layout.Own << (option == nullptr);
    if (!option) layout.OwnNames << written;
  }
  if (!layout.Has(Option::Series)) return QCoreApplication::translate("BatchHeader", "no series column");
  layout.UnitsColumn = layout.Has(Option::Units);
  return {};
}
