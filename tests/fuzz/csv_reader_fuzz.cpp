// The CSV reader of the batch, and its writer. Input: any bytes, read as a CSV file.
//
// Properties: reading ends, every record has at least one field, and the records written back
// with WriteCsvRow read again as the same records (quoting, doubled quotes, line ends and
// invalid UTF-8 included). Only a byte order mark at the very start is not a field's: the reader
// drops it, so a first field that still begins with one after that is left out of the round trip.

#include "fuzz_support.h"

#include "csv.h"

#include <QList>

#include <sstream>
#include <string>

namespace {

QList<QStringList> ReadAll(const std::string& bytes, int& unterminatedCount) {
  std::istringstream in(bytes);
  CsvReader reader(in);
  QList<QStringList> records;
  QStringList fields;
  bool unterminated = false;
  unterminatedCount = 0;
  while (reader.Next(fields, unterminated)) {
    Require(!fields.isEmpty(), "a record has at least one field");
    Require(records.size() <= static_cast<qsizetype>(bytes.size()), "each record takes at least one byte");
    if (unterminated) ++unterminatedCount;
    records << fields;
  }
  return records;
}

QString Describe(const QList<QStringList>& records) {
  QString text;
  for (const QStringList& record : records) text += Shown(record.join(QLatin1String("|"))) + u'\n';
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  int unterminated = 0;
  const QList<QStringList> records = ReadAll(input, unterminated);
  Require(unterminated <= 1, "only the last record can run to the end of the input");
  if (records.isEmpty()) return 0;
  if (records.first().first().startsWith(QChar(0xFEFF))) return 0;

  std::ostringstream out;
  for (const QStringList& record : records) WriteCsvRow(out, record);
  int again = 0;
  const QList<QStringList> reread = ReadAll(out.str(), again);
  Require(again == 0, "written records are all terminated");
  Require(reread == records, "written records read back as they were",
          Describe(records) + QStringLiteral("read back as\n") + Describe(reread));
  return 0;
}
