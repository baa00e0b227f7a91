#pragma once
// CSV (RFC 4180): fields separated by commas (or by semicolons, as spreadsheets with a decimal
// comma write it), records by line ends; a field in double quotes may hold separators, line ends
// and doubled quotes, and nothing may follow its closing quote.
//
// The reader takes its input in large blocks and hands out the fields of a record as views into
// its block, unquoted in place, so that a batch reads its rows without allocating for each.

#include "core/csv_field.h"  // QuoteCsvField, for the batch output

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// The longest record and the most fields a record may have. A longer record is skipped to its
// end, the quotes in it followed as in any record (a line end inside a quoted field does not end
// it), and one with more fields is not split; either is handed out without fields, marked, so
// that a batch refuses its row and goes on: one record is one row, whatever its cells hold. The
// memory a reader needs stays bounded.
inline constexpr std::size_t MaxCsvRecordBytes = 1 << 20;
inline constexpr std::size_t MaxCsvFields = 256;
// A record whose end does not come within this many bytes more is taken for input that never
// ends (such as /dev/zero): the reader stops there.
inline constexpr std::size_t MaxCsvSkippedBytes = std::size_t(1) << 30;

// The bounds of one reader: the batch's are the constants above; a test may make them small.
struct CsvLimits {
  std::size_t RecordBytes = MaxCsvRecordBytes;
  std::size_t SkippedBytes = MaxCsvSkippedBytes;
};

struct CsvRecord {
  std::vector<std::string_view> Fields;  // valid until the reader's next call
  bool Unterminated = false;             // a quoted field ran to the end of the input
  int TextAfterQuote = -1;               // the first field with text after its closing quote, or -1
  bool TooLong = false;                  // longer than MaxCsvRecordBytes: no fields
  bool TooManyFields = false;            // more than MaxCsvFields fields: no fields
};

class CsvReader {
 public:
  // `beforeWait` runs whenever the reader is about to wait for more input (a batch writes out
  // what it has there, so that each output row leaves before the next input row is needed);
  // when it returns false the reader stops as at the end of the input.
  explicit CsvReader(std::istream& in, std::function<bool()> beforeWait = {}, CsvLimits limits = {});

  // Reads ahead to the end of the first line and takes its separator: a semicolon when the line
  // has semicolons and no comma outside quotes (as spreadsheets with a decimal comma save CSV),
  // else the comma. Before the first Next(); the reader splits by it from then on.
  char DetectSeparator();
  [[nodiscard]] char Separator() const { return separator_; }

  // Endless: a record ran on for MaxCsvSkippedBytes past its limit without a line end.
  enum class Outcome { Record, End, ReadError, Endless };
  Outcome Next(CsvRecord& record);

 private:
  // A record that is a whole buffered line without quotes; End when the record is another kind.
  Outcome NextPlain(CsvRecord& record);
  // Skips the rest of a record that is too long, to its end: the first line end outside quotes.
  // `quoted` and `fieldStart` tell where the first `scanned` bytes left off.
  Outcome SkipLongRecord(CsvRecord& record, std::size_t scanned, bool quoted, bool fieldStart);
  // Reads more input behind what the buffer holds; false at the end, on a read error or a stop.
  bool More();
  [[nodiscard]] std::size_t Buffered() const { return end_ - begin_; }
  [[nodiscard]] char* Data() { return buffer_.data() + begin_; }

  std::istream& in_;
  std::function<bool()> beforeWait_;
  const CsvLimits limits_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // the first byte not yet handed out
  std::size_t end_ = 0;    // behind the last byte read
  bool atEnd_ = false;
  bool readError_ = false;
  bool first_ = true;
  char separator_ = ',';
};
