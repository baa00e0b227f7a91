// The batch's CSV reader on its own, fed as a pipe feeds it: in pieces, only what has arrived at
// hand. Input: one byte whose low six bits set the size of the pieces (1 to 64 bytes, or the whole
// input at once for 0xFF) and whose two high bits the longest record (the batch's own, or 16, 64
// or 256 bytes, so that records over the limit, quoted line ends in them included, come up), then
// the CSV bytes.
//
// Properties: the reader gives the records of the plain reading of csv_reference.h, each with its
// fields, its open quote and its first field with text behind a closing quote, a record over the
// limit as one record without fields; then End, and End again when asked once more; it tells
// before each wait for input it has not got: once for each piece, and once more before it finds
// the end.

#include "core/enquiry/csv_reader.h"

#include "tests/fuzz/csv_reference.h"
#include "tests/fuzz/fuzz_support.h"

#include <algorithm>
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// Hands out its text `piece` bytes at a time; nothing more is at hand before the reader asks.
class PiecewiseInput : public std::streambuf {
 public:
  PiecewiseInput(std::string text, std::size_t piece) : text_(std::move(text)), piece_(piece) {}
  [[nodiscard]] std::size_t Pieces() const { return pieces_; }

 protected:
  int_type underflow() override {
    if (position_ >= text_.size()) return traits_type::eof();
    const std::size_t size = std::min(piece_, text_.size() - position_);
    char* begin = text_.data() + position_;
    setg(begin, begin, begin + size);
    position_ += size;
    ++pieces_;
    return traits_type::to_int_type(*begin);
  }
  std::streamsize showmanyc() override { return 0; }

 private:
  std::string text_;
  std::size_t piece_;
  std::size_t position_ = 0;
  std::size_t pieces_ = 0;
};

QString Shown(const std::vector<ReferenceRecord>& records) {
  QString text;
  for (const ReferenceRecord& record : records) {
    text += QStringLiteral("[");
    for (const std::string& field : record.Fields) text += Shown(QString::fromStdString(field)) + u' ';
    text += QStringLiteral("] open %1, after quote %2, too many fields %3, too long %4\n")
                .arg(record.Unterminated)
                .arg(record.TextAfterQuote)
                .arg(record.TooManyFields)
                .arg(record.TooLong);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = data[0] == 0xFF ? size : 1 + data[0] % 64;
  constexpr std::size_t limits[] = {MaxCsvRecordBytes, 16, 64, 256};
  const CsvLimits bounds{limits[data[0] / 64], MaxCsvSkippedBytes};
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  PiecewiseInput input(text, piece);
  std::istream in(&input);
  std::size_t waits = 0;
  CsvReader reader(
      in,
      [&waits] {
        ++waits;
        return true;
      },
      bounds);
  std::vector<ReferenceRecord> read;
  CsvRecord record;
  CsvReader::Outcome outcome;
  while ((outcome = reader.Next(record)) == CsvReader::Outcome::Record)
    read.push_back({std::vector<std::string>(record.Fields.begin(), record.Fields.end()), record.Unterminated,
                    record.TextAfterQuote, record.TooManyFields, record.TooLong});
  Require(outcome == CsvReader::Outcome::End, "the reader ends at the end of the input");
  Require(reader.Next(record) == CsvReader::Outcome::End, "and stays at the end");

  const std::vector<ReferenceRecord> expected = ReferenceRecords(text, bounds.RecordBytes);
  Require(read == expected, "the reader gives the records of the plain reading",
          QStringLiteral("pieces of %1, records up to %2 bytes\nread:\n%3expected:\n%4")
              .arg(piece)
              .arg(bounds.RecordBytes)
              .arg(Shown(read), Shown(expected)));
  Require(waits == input.Pieces() + 1, "the reader tells before each wait, once",
          QStringLiteral("%1 waits for %2 pieces").arg(waits).arg(input.Pieces()));
  return 0;
}
