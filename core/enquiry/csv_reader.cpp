#include "core/enquiry/csv_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <istream>
#include <streambuf>

namespace {

constexpr std::size_t BlockSize = 64 * 1024;

}  // namespace

CsvReader::CsvReader(std::istream& in, std::function<bool()> beforeWait, CsvLimits limits)
    : in_(in), beforeWait_(std::move(beforeWait)), limits_(limits), buffer_(BlockSize) {}

bool CsvReader::More() {
  if (atEnd_ || readError_) return false;
  // The unread part moves to the front; a record longer than the buffer makes it grow.
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, Buffered());
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  try {
    std::streambuf& source = *in_.rdbuf();
    // What can be read without waiting; only when nothing can, the reader waits for more.
    std::streamsize available = source.in_avail();
    if (available <= 0) {
      if (beforeWait_ && !beforeWait_()) {
        atEnd_ = true;
        return false;
      }
      if (source.sgetc() == std::char_traits<char>::eof()) {
        atEnd_ = true;
        return false;
      }
      available = source.in_avail();
    }
    const auto room = static_cast<std::streamsize>(buffer_.size() - end_);
    const std::streamsize got =
        source.sgetn(buffer_.data() + end_, std::clamp<std::streamsize>(available, 1, room));
    if (got <= 0) {
      atEnd_ = true;
      return false;
    }
    end_ += static_cast<std::size_t>(got);
    return true;
  } catch (...) {  // a file buffer reports a failed read by throwing
    readError_ = true;
    return false;
  }
}

char CsvReader::DetectSeparator() {
  // The first line, to its first line end outside quotes (a quote opens or closes quoting here
  // wherever it stands), as far as the limit of a record.
  std::size_t commas = 0, semicolons = 0;
  bool quoted = false;
  for (std::size_t i = 0;;) {
    if (i == Buffered()) {
      if (i > limits_.RecordBytes || !More()) break;
      continue;
    }
    const char c = Data()[i++];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') break;
    commas += c == ',';
    semicolons += c == ';';
  }
  separator_ = semicolons > 0 && commas == 0 ? ';' : ',';
  return separator_;
}

CsvReader::Outcome CsvReader::Next(CsvRecord& record) {
  record.Fields.clear();
  record.Unterminated = false;
  record.TextAfterQuote = -1;
  record.TooLong = false;
  record.TooManyFields = false;

  if (first_) {
    first_ = false;
    // A UTF-8 byte order mark; its first two bytes are enough.
    while (Buffered() < 1 && More()) {
    }
    while (Buffered() >= 1 && Data()[0] == '\xEF' && Buffered() < 3 && More()) {
    }
    if (Buffered() >= 2 && Data()[0] == '\xEF' && Data()[1] == '\xBB')
      begin_ += Buffered() >= 3 && Data()[2] == '\xBF' ? 3 : 2;
  }

  if (const Outcome plain = NextPlain(record); plain == Outcome::Record) return plain;

  // First the end of the record, reading more input where needed; positions count from begin_,
  // which More() may move.
  std::size_t pos = 0;
  std::size_t length = 0;  // the record without its line end
  std::size_t next = 0;    // where the next record starts
  bool quoted = false;
  bool fieldStart = true;
  std::size_t commas = 0;
  for (;;) {
    if (pos > limits_.RecordBytes) return SkipLongRecord(record, pos, quoted, fieldStart);
    if (pos == Buffered()) {
      if (More()) continue;
      if (readError_) return Outcome::ReadError;
      if (pos == 0) return Outcome::End;
      record.Unterminated = quoted;
      length = next = pos;
      break;
    }
    const char c = Data()[pos];
    // A quote or a carriage return at the end of what is buffered needs the byte after it.
    if ((c == '"' && quoted) || (c == '\r' && !quoted)) {
      if (pos + 1 == Buffered() && More()) continue;
      if (readError_) return Outcome::ReadError;
    }
    const bool followed = pos + 1 < Buffered();
    if (quoted) {
      if (c == '"') {
        if (followed && Data()[pos + 1] == '"') {
          pos += 2;
          continue;
        }
        quoted = false;
      }
      ++pos;
    } else if (c == '\n' || c == '\r') {
      length = pos;
      next = pos + 1 + (c == '\r' && followed && Data()[pos + 1] == '\n' ? 1 : 0);
      break;
    } else {
      if (c == '"' && fieldStart) quoted = true;
      fieldStart = c == separator_;
      commas += fieldStart;
      ++pos;
    }
  }
  if (commas >= MaxCsvFields) {
    record.TooManyFields = true;
    begin_ += next;
    return Outcome::Record;
  }

  // Then its fields, unquoted in place: a quoted field's text is never longer than the field.
  char* p = Data();
  char* const stop = p + length;
  for (int index = 0;; ++index) {
    char* const start = p;
    char* write = p;
    if (p < stop && *p == '"') {
      for (++p; p < stop; ++p) {
        if (*p == '"') {
          if (p + 1 < stop && p[1] == '"') {
            ++p;
          } else {
            ++p;
            break;
          }
        }
        *write++ = *p;
      }
      if (p < stop && *p != separator_) {
        if (record.TextAfterQuote < 0) record.TextAfterQuote = index;
        while (p < stop && *p != separator_) *write++ = *p++;
      }
    } else {
      while (p < stop && *p != separator_) ++p;
      write = p;
    }
    record.Fields.emplace_back(start, static_cast<std::size_t>(write - start));
    if (p == stop) break;
    ++p;  // the separator
  }
  begin_ += next;
  return Outcome::Record;
}

CsvReader::Outcome CsvReader::SkipLongRecord(CsvRecord& record, std::size_t scanned, bool quoted,
                                             bool fieldStart) {
  record.Fields.clear();
  record.Unterminated = false;
  record.TextAfterQuote = -1;
  record.TooLong = true;
  // What was scanned is dropped; then whole blocks, up to the first line end outside quotes. A
  // quote that ends a block inside a quoted field either closes it or, doubled, stands for one:
  // `closed` keeps that open until the next byte tells.
  begin_ += scanned;
  bool closed = false;
  std::size_t skipped = 0;
  for (;;) {
    const char* const data = Data();
    const std::size_t buffered = Buffered();
    for (std::size_t i = 0; i < buffered; ++i) {
      const char c = data[i];
      if (quoted) {
        if (c == '"') {
          quoted = false;
          closed = true;
        }
        continue;
      }
      if (closed && c == '"') {  // a doubled quote: the field goes on
        quoted = true;
        closed = false;
        continue;
      }
      closed = false;
      if (c == '\n' || c == '\r') {
        // CR LF is one line end, even when the LF is not read yet.
        begin_ += i + 1;
        if (c == '\r' && (Buffered() > 0 || More()) && Data()[0] == '\n') ++begin_;
        return Outcome::Record;
      }
      if (c == '"' && fieldStart) quoted = true;
      fieldStart = c == separator_;
    }
    skipped += buffered;
    begin_ = end_;
    if (skipped > limits_.SkippedBytes) return Outcome::Endless;
    if (!More()) return readError_ ? Outcome::ReadError : Outcome::Record;
  }
}

CsvReader::Outcome CsvReader::NextPlain(CsvRecord& record) {
  // Most records are a buffered line without quotes: its fields are split where they are.
  const char* const data = Data();
  const auto* newline = static_cast<const char*>(std::memchr(data, '\n', Buffered()));
  if (!newline) return Outcome::End;
  const char* stop = newline;
  if (stop > data && stop[-1] == '\r') --stop;
  const auto length = static_cast<std::size_t>(stop - data);
  if (std::memchr(data, '"', length) || std::memchr(data, '\r', length)) return Outcome::End;
  if (length > limits_.RecordBytes ||
      std::count(data, stop, separator_) >= static_cast<std::ptrdiff_t>(MaxCsvFields)) {
    (length > limits_.RecordBytes ? record.TooLong : record.TooManyFields) = true;
    begin_ += static_cast<std::size_t>(newline + 1 - data);
    return Outcome::Record;
  }
  const char* start = data;
  for (const char* p = data; p < stop; ++p)
    if (*p == separator_) {
      record.Fields.emplace_back(start, static_cast<std::size_t>(p - start));
      start = p + 1;
    }
  record.Fields.emplace_back(start, static_cast<std::size_t>(stop - start));
  begin_ += static_cast<std::size_t>(newline + 1 - data);
  return Outcome::Record;
}
