// The batch's CSV reader, fed in pieces of every size: a record, a quote or a line end split
// across two reads must come out as from one piece.

#include "core/enquiry/csv_reader.h"

#include <gtest/gtest.h>

#include <istream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Hands out its text `piece` bytes at a time, as a pipe does: only what has "arrived" is
// available without waiting.
class PiecewiseInput : public std::streambuf {
 public:
  PiecewiseInput(std::string text, std::size_t piece) : text_(std::move(text)), piece_(piece) {}

 protected:
  int_type underflow() override {
    if (position_ >= text_.size()) return traits_type::eof();
    const std::size_t size = std::min(piece_, text_.size() - position_);
    char* begin = text_.data() + position_;
    setg(begin, begin, begin + size);
    position_ += size;
    return traits_type::to_int_type(*begin);
  }
  std::streamsize showmanyc() override { return 0; }

 private:
  std::string text_;
  std::size_t piece_;
  std::size_t position_ = 0;
};

struct Read {
  std::vector<std::vector<std::string>> Records;
  std::vector<bool> Unterminated;
  std::vector<int> TextAfterQuote;
  int Waits = 0;
};

Read ReadAll(const std::string& text, std::size_t piece) {
  PiecewiseInput input(text, piece);
  std::istream in(&input);
  Read read;
  CsvReader reader(in, [&read] {
    ++read.Waits;
    return true;
  });
  CsvRecord record;
  while (reader.Next(record) == CsvReader::Outcome::Record) {
    read.Records.emplace_back(record.Fields.begin(), record.Fields.end());
    read.Unterminated.push_back(record.Unterminated);
    read.TextAfterQuote.push_back(record.TextAfterQuote);
  }
  return read;
}

using Records = std::vector<std::vector<std::string>>;

struct CsvCase {
  const char* Name;
  std::string Text;
  Records Expected;
};

TEST(CsvReader, ReadsTheSameRecordsInPiecesOfAnySize) {
  const std::vector<CsvCase> cases = {
      {"plain lines", "a,b,c\nd,,f\n", {{"a", "b", "c"}, {"d", "", "f"}}},
      {"CR LF, CR and a last line without end", "a\r\nb\rc", {{"a"}, {"b"}, {"c"}}},
      {"quoted commas, quotes and line ends",
       "\"a,b\",\"say \"\"hi\"\"\",\"x\r\ny\"\n",
       {{"a,b", "say \"hi\"", "x\r\ny"}}},
      {"empty quoted fields and a blank line", "\"\",\"\"\n\nz\n", {{"", ""}, {""}, {"z"}}},
      {"a quote inside a plain field stays", "4\"5,a\n", {{"4\"5", "a"}}},
      {"byte order mark", "\xEF\xBB\xBFh1,h2\n1,2\n", {{"h1", "h2"}, {"1", "2"}}},
      {"a long record", std::string(200000, 'x') + ",y\n", {{std::string(200000, 'x'), "y"}}},
  };
  for (const CsvCase& c : cases)
    for (const std::size_t piece : {1, 2, 3, 7, 64 * 1024, 1 << 20}) {
      const Read read = ReadAll(c.Text, piece);
      EXPECT_EQ(read.Records, c.Expected) << c.Name << ", pieces of " << piece;
      EXPECT_EQ(read.Unterminated, std::vector<bool>(c.Expected.size(), false)) << c.Name;
      EXPECT_EQ(read.TextAfterQuote, std::vector<int>(c.Expected.size(), -1)) << c.Name;
    }
}

TEST(CsvReader, MarksTextAfterAClosingQuoteAndAnOpenQuote) {
  for (const std::size_t piece : {1, 2, 5, 4096}) {
    const Read read = ReadAll("a,\"12\"5,\"x\"\n\"b\" ,c\nd,\"open,\nend", piece);
    ASSERT_EQ(read.Records.size(), 3u) << piece;
    EXPECT_EQ(read.TextAfterQuote, (std::vector<int>{1, 0, -1})) << piece;
    EXPECT_EQ(read.Unterminated, (std::vector<bool>{false, false, true})) << piece;
    EXPECT_EQ(read.Records[2], (std::vector<std::string>{"d", "open,\nend"})) << piece;
  }
}

// Before it waits for input it has not got, the reader says so (the batch writes out its rows
// there); it reads on while input is at hand.
TEST(CsvReader, TellsBeforeItWaits) {
  EXPECT_GT(ReadAll("a\nb\nc\n", 2).Waits, 1);
  std::istringstream whole("a\nb\nc\n");
  int waits = 0;
  CsvReader reader(whole, [&waits] {
    ++waits;
    return true;
  });
  CsvRecord record;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(reader.Next(record), CsvReader::Outcome::Record);
  EXPECT_EQ(waits, 0);
  EXPECT_EQ(reader.Next(record), CsvReader::Outcome::End);

  // A stop asked for there ends the reading.
  PiecewiseInput input("a\nb\nc\n", 2);
  std::istream in(&input);
  CsvReader stopped(in, [] { return false; });
  EXPECT_EQ(stopped.Next(record), CsvReader::Outcome::End);
}

// A record over the limit is skipped to its end as the reader finds the end of any record: a line
// end inside quotes (after a doubled quote too, or a quote split from its twin by a read) does
// not end it, and text hidden in it never comes out as a record of its own.
TEST(CsvReader, SkipsARecordOverTheLimitToItsOwnEnd) {
  const CsvLimits small{16, MaxCsvSkippedBytes};
  const auto run = [](std::size_t count, char c) { return std::string(count, c); };
  const auto text = [](std::initializer_list<std::string> parts) {
    std::string joined;
    for (const std::string& part : parts) joined.append(part);
    return joined;
  };
  const struct {
    const char* Name;
    std::string Text;
    std::vector<bool> TooLong;  // by record
  } cases[] = {
      {"quoted line end after the limit", text({"a,\"", run(20, 'x'), "\nHK,45\"\nb\n"}), {true, false}},
      {"many quoted line ends", text({"\"", run(20, 'x'), run(300, '\n'), "\"\nb\n"}), {true, false}},
      {"doubled quotes keep the field open",
       text({"\"", run(20, 'x'), "\"\"\n\"\"y\nz\"\nb\n"}),
       {true, false}},
      {"CR LF after the field closes", text({"\"", run(20, 'x'), "\"\r\nb\r\n"}), {true, false}},
      {"plain record over the limit", text({run(40, 'p'), "\nb\n"}), {true, false}},
      {"quote inside a plain field opens nothing", text({run(20, 'p'), "\"q\nb\"\n"}), {true, false}},
      {"open quote to the end of the input", text({"b\n\"", run(20, 'x'), "\nc\n"}), {false, true}},
      {"exactly at the limit", text({run(16, 'p'), "\n", run(17, 'p'), "\n"}), {false, true}},
  };
  for (const auto& c : cases)
    for (const std::size_t piece : {1, 2, 3, 5, 4096}) {
      SCOPED_TRACE(std::string(c.Name) + ", pieces of " + std::to_string(piece));
      PiecewiseInput input(c.Text, piece);
      std::istream in(&input);
      CsvReader reader(in, {}, small);
      CsvRecord record;
      std::vector<bool> tooLong;
      while (reader.Next(record) == CsvReader::Outcome::Record) {
        tooLong.push_back(record.TooLong);
        if (record.TooLong)
          EXPECT_TRUE(record.Fields.empty());
        else
          EXPECT_NE(record.Fields.front(), "HK");
      }
      EXPECT_EQ(tooLong, c.TooLong);
    }
}

// The separator comes from the first line: semicolons without a comma outside quotes make a
// semicolon CSV (a spreadsheet with a decimal comma); anything else is read with commas.
TEST(CsvReader, TakesTheSeparatorFromTheFirstLine) {
  const std::vector<std::tuple<std::string, char, Records>> cases = {
      {"a;b\n1,5;2\n", ';', {{"a", "b"}, {"1,5", "2"}}},
      {"a,b;c\n1;2,3\n", ',', {{"a", "b;c"}, {"1;2", "3"}}},
      {"\"x,y\";b\n\"1;2\";3\n", ';', {{"x,y", "b"}, {"1;2", "3"}}},
      {"\"a\nb,c\";d\n1;2\n", ';', {{"a\nb,c", "d"}, {"1", "2"}}},
      {"a;b", ';', {{"a", "b"}}},
      {"plain\nx;y\n", ',', {{"plain"}, {"x;y"}}},
      {"", ',', {}},
  };
  for (const auto& [text, separator, expected] : cases)
    for (const std::size_t piece : {1, 2, 4096}) {
      SCOPED_TRACE(text + ", pieces of " + std::to_string(piece));
      PiecewiseInput input(text, piece);
      std::istream in(&input);
      CsvReader reader(in);
      EXPECT_EQ(reader.DetectSeparator(), separator);
      Records read;
      CsvRecord record;
      while (reader.Next(record) == CsvReader::Outcome::Record)
        read.emplace_back(record.Fields.begin(), record.Fields.end());
      EXPECT_EQ(read, expected);
    }
  std::string line = "1;";
  std::string scratch;
  line += "a,b";
  QuoteCsvField(line, 2, scratch, ';');
  EXPECT_EQ(line, "1;a,b") << "a comma needs no quotes in a semicolon CSV";
  line = "1;a;b";
  QuoteCsvField(line, 2, scratch, ';');
  EXPECT_EQ(line, "1;\"a;b\"");
}

TEST(CsvReader, QuotesAFieldOnlyWhereItMust) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain text", "plain text"},         {"a,b", "\"a,b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""}, {"", ""},
  };
  std::string scratch;
  for (const auto& [field, expected] : cases) {
    std::string line = "1,";
    line += field;
    QuoteCsvField(line, 2, scratch);
    EXPECT_EQ(line, "1," + expected) << field;
  }
}

}  // namespace
