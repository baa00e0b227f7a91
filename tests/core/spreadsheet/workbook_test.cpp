// Workbooks: what the writer writes the reader reads back as the same cells (and python3's reader
// sees the same); the reader places cells by their references, reads shared and inline strings,
// numbers, truth values and formulas' results, and refuses, naming the file and what is wrong, a
// file that is no workbook, a broken one, and one past a bound (a small archive that unpacks to
// much more than the bound among them).

#include "core/spreadsheet/sheet.h"
#include "core/spreadsheet/workbook_reader.h"
#include "core/spreadsheet/workbook_writer.h"

#include "tests/support/file_bytes.h"
#include "tests/support/workbook_cells.h"
#include "tests/support/zip_parts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// T and N keep the tables below short enough to read like the sheets they stand for; a gap in a
// row is written as a default SheetCell.
SheetCell T(const QString& text) {
  return SheetCell::OfText(text);
}
SheetCell N(double value) {
  return SheetCell::OfNumber(value);
}

// Columns count from zero, while their letters have no zero digit: 25 is Z, 26 is AA, 701 is ZZ
// and 702 is AAA. The loop takes the values on both sides of each change of length and checks that
// the letters lead back to the same column.
TEST(Sheet, ColumnLettersAndCellReferences) {
  EXPECT_EQ(ColumnLetters(0), "A");
  EXPECT_EQ(ColumnLetters(25), "Z");
  EXPECT_EQ(ColumnLetters(26), "AA");
  EXPECT_EQ(ColumnLetters(255), "IV");
  EXPECT_EQ(ColumnLetters(16383), "XFD");
  for (int column : {0, 25, 26, 701, 702, 16383}) {
    const std::optional<CellPlace> place = ReadCellReference(ColumnLetters(column) + "7");
    ASSERT_TRUE(place) << column;
    EXPECT_EQ(place->Column, column);
    // Rows count from zero too, so the 7 in the reference is row 6.
    EXPECT_EQ(place->Row, 6);
  }
  // Besides missing parts, lower case, a row of zero and stray characters, two of these overflow:
  // eight letters and a row of eleven digits both go past a 32-bit integer and must be refused,
  // not wrapped round to some valid place.
  for (const char* wrong : {"", "A", "7", "A0", "a1", "A1B", "AAAAAAAA1", "A99999999999", "A-1", "A 1"})
    EXPECT_FALSE(ReadCellReference(QString::fromLatin1(wrong))) << wrong;
}

TEST(Workbook, WhatIsWrittenIsReadBackAsTheSameCells) {
  QTemporaryDir folder;
  SheetTable table;
  // The rows cover what a round trip could lose: quotes, letters outside ASCII and a line feed
  // within a text, a row with no cells, a gap between two cells, and a number small enough to be
  // written with an exponent.
  table.Rows = {
      {T("position"), T("flow"), T("note")},
      {T("Press 4"), N(45.5), T("Grüße; \"quoted\", a\nline")},
      {},  // an empty row stays one
      {T("Gap"), SheetCell{}, T("after a gap")},
      {T("Tiny"), N(1e-7), SheetCell{}, N(-12)},
  };
  const QString path = folder.filePath("book.xlsx");
  const FileWriteResult written = WriteWorkbookFile(path, "Results", table);
  ASSERT_TRUE(written.Ok()) << written.Reason.toStdString();

  const WorkbookRead read = ReadWorkbookFile(path);
  ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
  EXPECT_EQ(read.SheetName, "Results");
  // The row written as empty reads as empty; the trailing empty cell of the last row is not kept.
  SheetTable expected = table;
  expected.Rows[4].removeLast();
  expected.Rows[4].removeLast();
  expected.Rows[4] << SheetCell{} << N(-12);
  EXPECT_TRUE(*read.Sheet == expected);

  // Another reader sees the same cells.
  EXPECT_EQ(WorkbookCells(path).join("\n").toStdString(),
            "s:position|s:flow|s:note\n"
            "s:Press 4|n:45.5|s:Grüße; \"quoted\", a\n"
            "line\n"
            "s:Gap||s:after a gap\n"
            "s:Tiny|n:1E-07||n:-12");
}

// A spreadsheet writes a control character as "_xHHHH_"; a text holding such a sequence itself
// keeps it, and a carriage return, which XML would read as a line feed, stays one.
TEST(Workbook, ControlCharactersAndTextsThatLookLikeTheirEscapesComeBackAsWritten) {
  QTemporaryDir folder;
  SheetTable table;
  // The first literal is split because a hex escape takes in every hex digit after it: unsplit,
  // the "c" would become part of the control character. The second text holds whole escapes, which
  // must come back as typed and not as "A" or "B"; "_x12" is too short to be one.
  table.Rows = {{T("a\rb\x01"
                   "c"),
                 T("_x0041_ and _x005F_x0042_"), T("_x12"), T("tab\there")}};
  ASSERT_TRUE(WriteWorkbookFile(folder.filePath("escapes.xlsx"), "Results", table).Ok());
  const WorkbookRead read = ReadWorkbookFile(folder.filePath("escapes.xlsx"));
  ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
  // The loop below indexes into the first row, so the test has to stop here if there is none.
  ASSERT_EQ(read.Sheet->Rows.size(), 1);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(read.Sheet->Rows[0][i].Text.toStdString(), table.Rows[0][i].Text.toStdString()) << i;
  // An escape of what no text may hold (NUL, half a surrogate pair) stays as it is written.
  const WorkbookRead odd =
      ReadWorkbookBytes(ZipOf(WorkbookParts("<row><c r=\"A1\" t=\"s\"><v>0</v></c></row>",
                                            "<si><t>_x0000_ _xD800_ _x0041_</t></si>")),
                        "odd.xlsx");
  ASSERT_TRUE(odd.Ok()) << odd.Problem.toStdString();
  // The two escapes left alone do not stop the decoding: the valid one after them in the same text
  // still becomes "A".
  EXPECT_EQ(odd.Sheet->Rows[0][0].Text.toStdString(), "_x0000_ _xD800_ A");
}

TEST(Workbook, ATextCellTooLongOrAPlaceBeyondTheSheetIsRefusedByTheWriter) {
  QTemporaryDir folder;
  SheetTable tooLong;
  // 40000 characters against the 32767 a cell can hold.
  tooLong.Rows = {{T(QString(40000, 'x'))}};
  const FileWriteResult refused = WriteWorkbookFile(folder.filePath("long.xlsx"), "Results", tooLong);
  EXPECT_TRUE(refused.Reason.contains("32,767")) << refused.Reason.toStdString();
  EXPECT_FALSE(QFile::exists(folder.filePath("long.xlsx"))) << "nothing is written";
  WorkbookWriter writer("Results");
  // Column 20000 lies past the last one, 16383. The call reports this at once, and the writer
  // remembers it: Finish below fails as well and gives the reason, so a caller may check only at
  // the end.
  EXPECT_FALSE(writer.Number(0, 20000, 1));
  QByteArray bytes;
  QString problem;
  EXPECT_FALSE(writer.Finish(bytes, problem));
  EXPECT_EQ(problem, "more columns than a worksheet holds (16384)");
}

TEST(Workbook, CellsArePlacedByTheirReferencesAndEveryKindIsRead) {
  // C1 after A1 leaves B1 empty. The inline string joins its runs, "in" and "line ", keeps the
  // trailing space and leaves out the phonetic text. The row without a number becomes row 2, and
  // its formula cell gives the stored result, not the formula. Row 5 then leaves rows 3 and 4
  // empty. An error value is read as its text, and D5, which has no value, as an empty cell.
  const QByteArray rows =
      "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"inlineStr\"><is><r><t>in</t></r>"
      "<r><t xml:space=\"preserve\">line </t></r><rPh><t>phonetic</t></rPh></is></c></row>"
      // Rows and cells without references follow the ones before them.
      "<row><c><v>2.5</v></c><c t=\"b\"><v>1</v></c><c t=\"str\"><f>A1&amp;\"x\"</f><v>sizex</v></c></row>"
      "<row r=\"5\"><c r=\"B5\" t=\"e\"><v>#N/A</v></c><c r=\"D5\"/><c r=\"E5\" t=\"s\"><v>1</v></c></row>";
  // Cells name these by position from zero: 0 is "size", 1 is a text made of runs, whose escape is
  // read as a tab.
  const QByteArray strings = "<si><t>size</t></si><si><r><t>a_x0009_b</t></r></si>";
  const WorkbookRead read = ReadWorkbookBytes(ZipOf(WorkbookParts(rows, strings)), "list.xlsx");
  ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
  EXPECT_EQ(read.SheetName, "Enquiry");
  SheetTable expected;
  expected.Rows = {{T("size"), SheetCell{}, T("inline ")},
                   {N(2.5), SheetCell{SheetCell::Kind::Boolean, {}, 1}, T("sizex")},
                   {},
                   {},
                   {SheetCell{}, T("#N/A"), SheetCell{}, SheetCell{}, T("a\tb")}};
  // Sizes are compared first, since the loop uses the expected row count to index the rows that
  // were read.
  ASSERT_EQ(read.Sheet->Rows.size(), expected.Rows.size());
  for (int i = 0; i < expected.Rows.size(); ++i)
    EXPECT_TRUE(read.Sheet->Rows[i] == expected.Rows[i]) << "row " << i + 1;
}

// Each refusal names the file and what is wrong.
struct Refusal {
  const char* Case;
  QByteArray Bytes;
  const char* Says;  // after "The file "list.xlsx" cannot be opened: "
  WorkbookLimits Limits = {};
};

// Lowers only the bound on one unpacked part; the other limits keep their defaults.
WorkbookLimits Small(qint64 partBytes) {
  WorkbookLimits limits;
  limits.PartBytes = partBytes;
  return limits;
}

TEST(Workbook, RefusalsNameTheFileAndWhatIsWrong) {
  // Puts the given rows and shared strings into an otherwise complete workbook, so that the
  // refusal can come only from them.
  const auto cells = [](const QByteArray& rows, const QByteArray& strings = {}) {
    return ZipOf(WorkbookParts(rows, strings));
  };
  WorkbookLimits fewCells;
  // The case using this has only two written cells, F1 and F2. The gaps before them count as well:
  // two rows of six places make 12, which is over 10.
  fewCells.Cells = 10;
  WorkbookLimits fewStrings;
  // Three strings go against this bound. No cell uses them, so the table itself is counted, not
  // its use.
  fewStrings.SharedStrings = 2;
  // Ten MiB of one letter deflate to a few KiB.
  const QByteArray bomb =
      ZipOf(WithPart(WorkbookParts({}), "xl/worksheets/sheet1.xml", QByteArray(10 << 20, 'a')));
  // Makes sure the archive is far below the 1 MiB set for this case, so the refusal can come only
  // from the unpacked size. The part is not XML either, yet the size is what must be reported.
  ASSERT_LT(bomb.size(), 64 * 1024);
  // Each row breaks one thing. Shared strings count from zero, so with one string only index 0 is
  // valid, and both 2 and -1 are refused. IV is the 256th column and IW the 257th. The row bound
  // is tested twice, through the row's own number and through a cell's reference alone, since
  // either can set the place. "1e999" is well formed but overflows a double. The document type
  // declaration is refused even though its entity is never used.
  const std::vector<Refusal> refusals = {
      {"not a zip", "position,flow\nA,45\n", "it is not an XLSX workbook (Not a zip archive)"},
      {"empty", "", "it is empty"},
      {"a zip of something else", ZipOf({{"readme.txt", "hello"}}), "it holds no workbook (xl/workbook.xml)"},
      {"no sheet", ZipOf(WithPart(WorkbookParts({}), "xl/workbook.xml", "<workbook><sheets/></workbook>")),
       "its workbook has no sheet"},
      {"the sheet's part missing", ZipOf(WithoutPart(WorkbookParts({}), "xl/worksheets/sheet1.xml")),
       "the sheet \"Enquiry\" is missing from it (xl/worksheets/sheet1.xml)"},
      {"broken sheet XML", ZipOf(WithPart(WorkbookParts({}), "xl/worksheets/sheet1.xml", "<worksheet><row>")),
       "xl/worksheets/sheet1.xml is not well-formed XML (it ends too soon)"},
      {"mismatched tags",
       ZipOf(WithPart(WorkbookParts({}), "xl/worksheets/sheet1.xml", "<worksheet>\n<row></c></worksheet>")),
       "xl/worksheets/sheet1.xml is not well-formed XML (line 2: Opening and ending tag mismatch.)"},
      {"broken workbook XML", ZipOf(WithPart(WorkbookParts({}), "xl/workbook.xml", "<workbook><sheets")),
       "xl/workbook.xml is not well-formed XML (it ends too soon)"},
      {"a document type declaration",
       ZipOf(WithPart(WorkbookParts({}), "xl/sharedStrings.xml",
                      "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY a \"aaaaaaaaaa\">]><sst/>")),
       "xl/sharedStrings.xml holds a document type declaration"},
      {"a shared string out of range",
       cells("<row><c r=\"B1\" t=\"s\"><v>2</v></c></row>", "<si><t>x</t></si>"),
       "cell B1 names shared string 2, but the file holds 1"},
      {"a negative shared string", cells("<row><c r=\"A1\" t=\"s\"><v>-1</v></c></row>", "<si><t>x</t></si>"),
       "cell A1 names shared string -1, but the file holds 1"},
      {"a column past IV", cells("<row><c r=\"IW3\"><v>1</v></c></row>"),
       "cell IW3 is beyond column IV (256 columns)"},
      {"a row past the bound", cells("<row r=\"100001\"><c><v>1</v></c></row>"),
       "row 100001 is beyond the 100000 rows a sheet may have here"},
      {"a cell's row past the bound", cells("<row><c r=\"A100001\"><v>1</v></c></row>"),
       "cell A100001 is beyond the 100000 rows a sheet may have here"},
      {"a reference that names no cell", cells("<row><c r=\"1A\"><v>1</v></c></row>"),
       "a cell's reference \"1A\" names no cell"},
      {"a number past the finite ones", cells("<row><c r=\"A1\"><v>1e999</v></c></row>"),
       "cell A1: \"1e999\" is not a number"},
      {"a number that is none", cells("<row><c r=\"C2\"><v>4x</v></c></row>"),
       "cell C2: \"4x\" is not a number"},
      {"a truth value that is none", cells("<row><c r=\"A1\" t=\"b\"><v>yes</v></c></row>"),
       "cell A1: \"yes\" is not a truth value (0 or 1)"},
      {"an unknown type", cells("<row><c r=\"A1\" t=\"q\"><v>1</v></c></row>"),
       "cell A1 is of a type \"q\" this program does not read"},
      {"a text too long",
       cells("<row><c r=\"A1\" t=\"inlineStr\"><is><t>" + QByteArray(40000, 'x') + "</t></is></c></row>"),
       "cell A1 holds more than 32767 characters"},
      {"too many cells", cells("<row><c r=\"F1\"><v>1</v></c></row><row><c r=\"F2\"><v>1</v></c></row>"),
       "the sheet has more than 10 cells", fewCells},
      {"too many shared strings", cells({}, "<si><t>a</t></si><si><t>b</t></si><si><t>c</t></si>"),
       "xl/sharedStrings.xml holds more than 2 shared strings", fewStrings},
      {"a part that unpacks past the bound", bomb,
       "xl/worksheets/sheet1.xml is larger than 1 MiB once unpacked", Small(1 << 20)},
  };
  // The checks in the loop do not end the test, so one wrong message does not hide the others; the
  // case's name tells which row failed.
  for (const Refusal& refusal : refusals) {
    const WorkbookRead read = ReadWorkbookBytes(refusal.Bytes, "list.xlsx", refusal.Limits);
    EXPECT_FALSE(read.Ok()) << refusal.Case;
    // The whole sentence is compared, so a table row holds only its middle part, without the file
    // name and the closing full stop.
    EXPECT_EQ(read.Problem.toStdString(),
              "The file \"list.xlsx\" cannot be opened: " + std::string(refusal.Says) + ".")
        << refusal.Case;
  }
}

TEST(Workbook, AFileThatIsMissingOrTooLargeIsRefusedBeforeItIsRead) {
  QTemporaryDir folder;
  const WorkbookRead missing = ReadWorkbookFile(folder.filePath("none.xlsx"));
  // The message gives the bare file name, without its folder.
  EXPECT_EQ(missing.Problem.toStdString(), "The file \"none.xlsx\" cannot be opened: it does not exist.");
  // These bytes are no zip archive either. That the message speaks of the size shows that the size
  // is checked before the content.
  Put(folder.filePath("big.xlsx"), QByteArray(2000, 'x'));
  WorkbookLimits limits;
  limits.FileBytes = 1000;
  EXPECT_EQ(ReadWorkbookFile(folder.filePath("big.xlsx"), limits).Problem.toStdString(),
            "The file \"big.xlsx\" cannot be opened: it is larger than 1000 bytes.");
}

}  // namespace
