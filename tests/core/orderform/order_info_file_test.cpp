// The order details file: path rule and the user's file, case-insensitive reading, encodings and
// line ends, files that must not be read, and writes that keep the rest of the file as it was.

#include "core/orderform/order_info_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>

namespace {

// A file that cannot be opened gives the same empty bytes as an empty file, so tests that care
// about absence ask QFileInfo::exists or Describe instead.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates what was there, and the QFile destructor closes the file, so
// the bytes are in place when this returns. A failed ASSERT leaves only this helper: the calling
// test is marked as failed but runs on.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Each test gets its own temporary folder, which is removed with the fixture. `path` is
// initialized from `dir`, so `dir` must stay declared before it. The settings file itself is not
// created here: a test that needs one writes it first.
class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Tarnwick.INI"));
};

struct PathCase {
  const char* program;
  const char* settings;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay in the same
// namespace as PathCase. A failing case is then listed by its program path instead of its raw
// bytes.
void PrintTo(const PathCase& c, std::ostream* out) {
  *out << c.program;
}

class SettingsPathTest : public ::testing::TestWithParam<PathCase> {};

// Only the last suffix of the file name is replaced, so tarnwick.app.bin becomes tarnwick.app.INI.
// A name without a suffix gets one appended, and the dot in a folder such as travek-4.0 must not
// be taken for the start of a suffix.
TEST_P(SettingsPathTest, ReplacesTheProgramsExtension) {
  EXPECT_EQ(SettingsPathFor(QString::fromUtf8(GetParam().program)), QString::fromUtf8(GetParam().settings));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, SettingsPathTest,
    ::testing::Values(PathCase{"/opt/travek/Tarnwick", "/opt/travek/Tarnwick.INI"},
                      PathCase{"C:/Programs/Travek/Tarnwick.exe", "C:/Programs/Travek/Tarnwick.INI"},
                      PathCase{"/opt/travek/Renamed.exe", "/opt/travek/Renamed.INI"},  // follows a rename
                      PathCase{"/opt/travek-4.0/Tarnwick", "/opt/travek-4.0/Tarnwick.INI"},
                      PathCase{"/opt/tarnwick.app.bin", "/opt/tarnwick.app.INI"}));

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheFallback) {
  // The object is created before the file exists and is used again after the file is written, so
  // its construction alone must not fix what later reads see.
  const TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("Order Info", "Company Name", "none"), "none");

  // The wanted key stands in another section and the wanted section lacks it, so a search that
  // ignored section borders would return "Wrong".
  WriteAll(path, "[Other]\nCompany Name=Wrong\n[Order Info]\nOrder Reference=A1\n");
  EXPECT_EQ(ini.ReadString("Order Info", "Company Name", "none"), "none");
  EXPECT_EQ(ini.ReadString("Missing", "Order Reference", "none"), "none");
  EXPECT_EQ(ReadOrderInfo(path), (OrderInfo{"", "", "A1"}));
}

TEST_F(IniFileTest, ReadsSectionsAndKeysWhateverTheirCase) {
  // Blanks around the equals sign and at the end of the value are dropped, and a line starting
  // with a semicolon is no entry even if it contains a key. The value begins after the first
  // equals sign, so PO-77=B keeps its own.
  WriteAll(path,
           "; written by hand\r\n"
           "[ORDER INFO]\r\n"
           "company name = Hydraulik Nord GmbH \r\n"
           ";Application Desc=commented out\r\n"
           "APPLICATION DESC=Press line 3\r\n"
           "order reference=PO-77=B\r\n");
  EXPECT_EQ(ReadOrderInfo(path), (OrderInfo{"Hydraulik Nord GmbH", "Press line 3", "PO-77=B"}));
}

TEST_F(IniFileTest, FirstRunCreatesOneSectionWithTheThreeKeys) {
  // With no file to take a style from, the line ends are plain LF, and no blank line comes before
  // the first section.
  ASSERT_TRUE(WriteOrderInfo(path, OrderInfo{"Acme Hydraulics", "Mobile crane", "PO-1234"}));
  EXPECT_EQ(ReadAll(path),
            "[Order Info]\n"
            "Company Name=Acme Hydraulics\n"
            "Application Desc=Mobile crane\n"
            "Order Reference=PO-1234\n");
  EXPECT_EQ(ReadOrderInfo(path), (OrderInfo{"Acme Hydraulics", "Mobile crane", "PO-1234"}));
}

TEST_F(IniFileTest, WriteKeepsOtherSectionsKeysCommentsAndLineEnds) {
  // An existing entry is replaced on its own line and takes the writer's spelling of the key,
  // while the section header keeps its case. Missing keys go after the section's last entry but
  // before the blank line that separates the next section. The equally named key under [Last]
  // belongs to another section and must not change.
  WriteAll(path,
           "; Brennmoor settings\r\n"
           "[Window]\r\n"
           "Left=10\r\n"
           "\r\n"
           "[order info]\r\n"
           "company name=Old Name\r\n"
           "; keep me\r\n"
           "Printer=Office\r\n"
           "\r\n"
           "[Last]\r\n"
           "Application Desc=not this one\r\n");
  ASSERT_TRUE(WriteOrderInfo(path, OrderInfo{"New Name", "Gearbox", "X-1"}));
  EXPECT_EQ(ReadAll(path),
            "; Brennmoor settings\r\n"
            "[Window]\r\n"
            "Left=10\r\n"
            "\r\n"
            "[order info]\r\n"
            "Company Name=New Name\r\n"
            "; keep me\r\n"
            "Printer=Office\r\n"
            "Application Desc=Gearbox\r\n"
            "Order Reference=X-1\r\n"
            "\r\n"
            "[Last]\r\n"
            "Application Desc=not this one\r\n");
}

TEST_F(IniFileTest, AppendsTheSectionAfterOthers) {
  // The last line has no line end. It must be given one before the blank line and the new header,
  // or the header would be glued to "Left=10" and not be recognized as a section.
  WriteAll(path, "[Window]\nLeft=10");
  TIniFile ini(path);
  ASSERT_TRUE(ini.WriteString("Order Info", "Company Name", "Acme"));
  EXPECT_EQ(ReadAll(path), "[Window]\nLeft=10\n\n[Order Info]\nCompany Name=Acme\n");
}

TEST_F(IniFileTest, ValueWithLineBreaksStaysOneEntry) {
  TIniFile ini(path);
  // Each CR and each LF becomes one space, so the CR LF pair leaves two. Written unchanged, the
  // value would add a second header and a separate Order Reference entry to the file.
  ASSERT_TRUE(ini.WriteString("Order Info", "Company Name", "Acme\n[Order Info]\r\nOrder Reference=FAKE"));
  EXPECT_EQ(ini.ReadString("Order Info", "Order Reference", "none"), "none");
  EXPECT_EQ(ini.ReadString("Order Info", "Company Name", ""), "Acme [Order Info]  Order Reference=FAKE");
}

TEST_F(IniFileTest, UnicodeTextsRoundTrip) {
  const OrderInfo info{QString::fromUtf8("Müller & Söhne"), QString::fromUtf8("Presse 200 t – Zylinder"),
                       QString::fromUtf8("BESTÄTIGT-7")};
  ASSERT_TRUE(WriteOrderInfo(path, info));
  EXPECT_EQ(ReadOrderInfo(path), info);
}

TEST_F(IniFileTest, AnEightBitFileIsConvertedToUtf8OnceKeepingItsOtherLines) {
  // The byte FC cannot occur in UTF-8, so the file has to be taken as 8-bit text, in which it is
  // ü. After the first write that letter is the pair C3 BC. The second write must recognize the
  // file as UTF-8, because converting again would turn the two bytes into four.
  WriteAll(path, "[Notes]\nText=M\xFCller\n[Order Info]\nCompany Name=Old\n");
  TIniFile ini(path);
  ASSERT_TRUE(ini.WriteString("Order Info", "Company Name", "New"));
  EXPECT_EQ(ReadAll(path), "[Notes]\nText=M\xC3\xBCller\n[Order Info]\nCompany Name=New\n");
  ASSERT_TRUE(ini.WriteString("Order Info", "Company Name", "Newer"));
  EXPECT_EQ(ReadAll(path), "[Notes]\nText=M\xC3\xBCller\n[Order Info]\nCompany Name=Newer\n");
  EXPECT_EQ(ini.ReadString("Notes", "Text", ""), QString::fromUtf8("M\u00fcller"));
}

TEST_F(IniFileTest, UnwritablePlaceFailsAndCreatesNothing) {
  // A plain file where a folder is needed makes the write fail for every user, including root,
  // which permission bits would not do.
  WriteAll(dir.filePath("not-a-folder"), "x");
  const QString inside = dir.filePath("not-a-folder/Tarnwick.INI");
  TIniFile ini(inside);
  EXPECT_FALSE(ini.WriteString("Order Info", "Company Name", "Acme"));
  EXPECT_FALSE(WriteOrderInfo(inside, OrderInfo{"Acme", "", ""}));
  EXPECT_EQ(ReadAll(dir.filePath("not-a-folder")), "x");
}

// Files of the encodings and line ends met in the field. Each is read, then written with a value
// outside every 8-bit code page: the file becomes UTF-8 with its own line ends and its other lines.
enum class Encoding { Utf8, Utf8WithByteOrderMark, Utf16LittleEndian, Utf16BigEndian, Windows1252 };

struct EncodingCase {
  const char* name;
  Encoding encoding;
  const char* lineEnd;
};

void PrintTo(const EncodingCase& c, std::ostream* out) {
  *out << c.name;
}

// The byte order marks are put in front by hand because QStringEncoder does not write one unless
// asked. The UTF-8 case without a mark differs from the marked one by exactly those three bytes.
QByteArray Encode(const QString& text, Encoding encoding) {
  switch (encoding) {
    case Encoding::Utf8:
      return text.toUtf8();
    case Encoding::Utf8WithByteOrderMark:
      return "\xEF\xBB\xBF" + text.toUtf8();
    case Encoding::Utf16LittleEndian: {
      QStringEncoder utf16(QStringEncoder::Utf16LE);
      return "\xFF\xFE" + QByteArray(utf16(text));
    }
    case Encoding::Utf16BigEndian: {
      QStringEncoder utf16(QStringEncoder::Utf16BE);
      return "\xFE\xFF" + QByteArray(utf16(text));
    }
    // Windows-1252 has the euro sign at 80 and the en dash at 96, where Latin-1 has control
    // characters, so these two are mapped by hand. Any other character must be ASCII; one that is
    // not fails the test and is written as a question mark.
    case Encoding::Windows1252: {
      QByteArray bytes;
      for (const QChar c : text) {
        if (c == QChar(0x20AC)) {
          bytes += '\x80';
        } else if (c == QChar(0x2013)) {
          bytes += '\x96';
        } else {
          EXPECT_LT(c.unicode(), 0x80) << "no Latin-1 letters beyond ASCII in this text";
          bytes += char(c.unicode() < 0x80 ? c.unicode() : u'?');
        }
      }
      return bytes;
    }
  }
  return {};
}

// Builds both the input and the expected output of the encoding test, so the two differ in nothing
// but the three values and the encoding. The comment, the [Window] section and the blank line are
// there to show that a write keeps them.
QString SettingsText(const QString& end, const QString& company, const QString& application,
                     const QString& order) {
  return "; Travek settings" + end + "[Window]" + end + "Left=10" + end + end + "[Order Info]" + end +
         "Company Name=" + company + end + "Application Desc=" + application + end +
         "Order Reference=" + order + end;
}

class IniEncodingTest : public ::testing::TestWithParam<EncodingCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Tarnwick.INI"));
};

TEST_P(IniEncodingTest, IsReadAndWrittenBackAsUtf8WithItsLineEnds) {
  const QString end = QString::fromLatin1(GetParam().lineEnd);
  // Only characters every one of the encodings has: ASCII, the euro sign and the en dash.
  const OrderInfo old{QString::fromUtf8("Travek \u20ac Partner"), QString::fromUtf8("Press \u2013 200 t"),
                      "PO-1"};
  WriteAll(path, Encode(SettingsText(end, old.CompanyName, old.ApplicationDesc, old.OrderReference),
                        GetParam().encoding));
  EXPECT_EQ(ReadOrderInfo(path), old);
  EXPECT_EQ(TIniFile(path).ReadString("Window", "Left", ""), "10");

  const OrderInfo typed{QString::fromUtf8("\u017babka Sp. z o.o."),
                        QString::fromUtf8("Presse \u2013 M\u00fchle"), QString::fromUtf8("\u00c4-2")};
  ASSERT_TRUE(WriteOrderInfo(path, typed));
  // A UTF-8 mark survives the rewrite, while the mark of a UTF-16 file goes away together with
  // that encoding.
  const QByteArray byteOrderMark =
      GetParam().encoding == Encoding::Utf8WithByteOrderMark ? "\xEF\xBB\xBF" : "";
  EXPECT_EQ(ReadAll(path),
            byteOrderMark +
                SettingsText(end, typed.CompanyName, typed.ApplicationDesc, typed.OrderReference).toUtf8());
  EXPECT_EQ(ReadOrderInfo(path), typed);
}

// The last argument turns each case name into part of the test name, so the names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, IniEncodingTest,
    ::testing::Values(EncodingCase{"Utf8Lf", Encoding::Utf8, "\n"},
                      EncodingCase{"Utf8CrLf", Encoding::Utf8, "\r\n"},
                      EncodingCase{"Utf8CrOnly", Encoding::Utf8, "\r"},
                      EncodingCase{"Utf8ByteOrderMark", Encoding::Utf8WithByteOrderMark, "\r\n"},
                      EncodingCase{"Utf16LittleEndianCrLf", Encoding::Utf16LittleEndian, "\r\n"},
                      EncodingCase{"Utf16BigEndianLf", Encoding::Utf16BigEndian, "\n"},
                      EncodingCase{"Utf16LittleEndianCrOnly", Encoding::Utf16LittleEndian, "\r"},
                      EncodingCase{"Windows1252CrLf", Encoding::Windows1252, "\r\n"}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, AUtf16FileWhoseTextStartsWithAByteOrderMarkKeepsItInUtf8) {
  // The second mark is the first character of the text, and it stays one.
  QStringEncoder utf16(QStringEncoder::Utf16LE);
  WriteAll(path, "\xFF\xFE" + QByteArray(utf16(QChar(0xFEFF) + QStringLiteral("[Notes]\nText=x\n"))));
  ASSERT_TRUE(WriteOrderInfo(path, OrderInfo{"Acme", "", ""}));
  // The first mark tells the encoding and the second is the character from the text. With a single
  // mark in the file, the next read would take that character for the encoding mark and the text
  // would lose it.
  EXPECT_EQ(ReadAll(path),
            "\xEF\xBB\xBF\xEF\xBB\xBF[Notes]\nText=x\n\n[Order Info]\nCompany Name=Acme\n"
            "Application Desc=\nOrder Reference=\n");
  ASSERT_TRUE(WriteOrderInfo(path, OrderInfo{"Acme", "", ""}));
  EXPECT_TRUE(ReadAll(path).startsWith("\xEF\xBB\xBF\xEF\xBB\xBF[Notes]")) << "a second write keeps it too";
}

TEST_F(IniFileTest, MixedLineEndsAreAllLineEnds) {
  // CR LF, a lone CR and a lone LF end one line each here. Splitting at LF alone would run
  // Application Desc into the company name.
  WriteAll(path, "[Order Info]\r\nCompany Name=Acme\rApplication Desc=Crane\nOrder Reference=PO-1\r");
  EXPECT_EQ(ReadOrderInfo(path), (OrderInfo{"Acme", "Crane", "PO-1"}));
}

// Runs `call` on another thread. A reader that opens a pipe waits for a writer; if the call has
// not returned after a few seconds, the pipe at `path` (if it is one) gets a writer that closes
// at once, so that the test fails instead of hanging.
template <typename Call>
auto ReturnsPromptly(const QString& path, Call call, bool& prompt) {
  // The launch policy is needed: without it the call may be deferred until get(), and wait_for
  // would then report "deferred" at once instead of measuring anything.
  auto result = std::async(std::launch::async, call);
  prompt = result.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  if (!prompt) {
    // Without O_NONBLOCK this open could itself wait for a reader. With it, the open fails at once
    // if no reader is there. If one is blocked, the open lets it go on, and the close gives it end
    // of file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  }
  return result.get();
}

// What stands at the settings file's path, for a file that must be neither read nor replaced.
struct UnreadableCase {
  const char* name;
  std::function<void(const QString& path)> make;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) {
  *out << c.name;
}

// The filler sits behind a semicolon, so it is one long comment line and the file stays a valid
// one with the company "Big". The fixed start takes 31 bytes and the final line end one more, so
// `size` must be at least 32: for 100, the filler is 68 bytes.
QByteArray FileOfSize(qint64 size) {
  QByteArray bytes = "[Order Info]\nCompany Name=Big\n;";
  bytes += QByteArray(size - bytes.size() - 1, 'x') + '\n';
  return bytes;
}

// The kind of thing at a path, without following a symbolic link, and a hash of a regular file's bytes.
std::string Describe(const QString& path) {
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return "missing";
  // These kinds are answered before the last line reads the content, because opening a pipe would
  // wait for a writer and following a link to /dev/zero would read without end.
  if (S_ISFIFO(status.st_mode)) return "pipe";
  if (S_ISDIR(status.st_mode)) return "folder";
  if (S_ISLNK(status.st_mode)) return "link to " + QFileInfo(path).symLinkTarget().toStdString();
  return "file of " + std::to_string(status.st_size) + " bytes, " + std::to_string(qHash(ReadAll(path)));
}

class UnreadableFileTest : public ::testing::TestWithParam<UnreadableCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Tarnwick.INI"));
};

// Reading must give the same empty details as a missing file, yet writing must not treat the path
// as free. The description taken before and after shows that neither call replaced, emptied or
// followed what stands there.
TEST_P(UnreadableFileTest, ReadsAsMissingAndIsNotOverwritten) {
  GetParam().make(path);
  const std::string before = Describe(path);

  bool prompt = false;
  const OrderInfo read = ReturnsPromptly(
      path, [&] { return ReadOrderInfo(path); }, prompt);
  EXPECT_TRUE(prompt) << "reading waited";
  EXPECT_EQ(read, OrderInfo{});

  const bool written = ReturnsPromptly(
      path,
      [&] {
        return WriteOrderInfo(path, OrderInfo{"Acme", "Crane", "PO-1"});
      },
      prompt);
  EXPECT_TRUE(prompt) << "writing waited";
  EXPECT_FALSE(written);
  EXPECT_EQ(Describe(path), before);
}

// The first three cases are not regular files, the fourth is one byte over the limit, and the last
// two cannot be decoded as UTF-16. Rewriting those as UTF-8 would lose part of their content, so
// they must be refused as a whole. The byte arrays get explicit lengths because their literals
// contain zero bytes, at which a plain conversion would stop.
INSTANTIATE_TEST_SUITE_P(
    Paths, UnreadableFileTest,
    ::testing::Values(
        UnreadableCase{"Pipe",
                       [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0); }},
        UnreadableCase{
            "EndlessDevice",
            [](const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); }},
        UnreadableCase{"Folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
        UnreadableCase{"LargerThanTheLimit",
                       [](const QString& path) { WriteAll(path, FileOfSize(MaxIniFileSize + 1)); }},
        UnreadableCase{"Utf16WithAnOddByte",
                       [](const QString& path) { WriteAll(path, QByteArray("\xFF\xFE[\0O\0]\0\n\0x", 11)); }},
        UnreadableCase{"Utf16WithALoneSurrogate",
                       [](const QString& path) {
                         // The bytes 00 D8 form the unit D800, the first half of a surrogate pair,
                         // and a line feed follows where the second half should be.
                         WriteAll(path, QByteArray("\xFF\xFE[\0O\0]\0\n\0\x00\xD8\n\0", 14));
                       }}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

// The limit is inclusive: a file of exactly MaxIniFileSize bytes can be read and rewritten. "Bag"
// replaces "Big" byte for byte, while "Bigger" would add three bytes, so that write reports
// failure and the previous value stays readable.
TEST_F(IniFileTest, AFileAtTheSizeLimitIsReadAndNeverWrittenBeyondIt) {
  const QByteArray atLimit = FileOfSize(MaxIniFileSize);
  WriteAll(path, atLimit);
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("Order Info", "Company Name", ""), "Big");
  ASSERT_TRUE(ini.WriteString("Order Info", "Company Name", "Bag"));  // the same size
  EXPECT_EQ(ini.ReadString("Order Info", "Company Name", ""), "Bag");
  EXPECT_EQ(ReadAll(path).size(), MaxIniFileSize);

  // A longer value would make a file the reader refuses: not written, the file stays as it was.
  EXPECT_FALSE(ini.WriteString("Order Info", "Company Name", "Bigger"));
  EXPECT_EQ(ini.ReadString("Order Info", "Company Name", ""), "Bag");
}

// The place of the order details file. The program's folder is taken as read-only through the
// writability check, as the tests run as root, whom the permission bits do not stop.
ReplaceCheck ReadOnlyFolder(const QString& folder) {
  // The folder is captured by value, so the returned check stays valid after this function ends.
  // It refuses files directly in that folder, not those in folders below it, and leaves every
  // other path to the real check.
  return [folder](const QString& path) {
    return QFileInfo(path).absolutePath() != folder && CanReplaceFile(path);
  };
}

class OrderInfoPlaceTest : public ::testing::Test {
 protected:
  // Only the program's folder is created. The configuration folder stays absent, so the tests can
  // show when a write creates it and when nothing does.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("bin")));
  }
  QTemporaryDir dir;
  const QString programFolder = dir.filePath(QStringLiteral("bin"));
  const OrderInfoPlaces places{dir.filePath(QStringLiteral("bin/Tarnwick.INI")),
                               dir.filePath(QStringLiteral("config/Travek/Tarnwick.INI"))};
};

TEST_F(OrderInfoPlaceTest, AWritableProgramFolderKeepsTheFileBesideTheProgram) {
  // With no checks passed in, the system's own ones decide. They pass here because the temporary
  // folder belongs to the user who runs the tests and can be written.
  TIniFile file = OrderInfoFile(places);
  EXPECT_EQ(file.FileName(), places.BesideProgram);
  ASSERT_TRUE(WriteOrderInfo(file, OrderInfo{"Acme", "Crane", "PO-1"}));
  EXPECT_EQ(ReadOrderInfo(places.BesideProgram), (OrderInfo{"Acme", "Crane", "PO-1"}));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("config"))));
}

TEST_F(OrderInfoPlaceTest, AReadOnlyProgramFolderUsesTheUsersFileStartingFromTheInstalledOne) {
  // The installed file itself may be writable: it is still not rewritten in place.
  const QByteArray installed =
      "; installed with the program\n[Order Info]\nCompany Name=Travek Demo\n"
      "Order Reference=DEMO-1\n";
  WriteAll(places.BesideProgram, installed);
  const ReplaceCheck readOnly = ReadOnlyFolder(programFolder);

  // While the user has no file, the installed one gives the values.
  EXPECT_EQ(OrderInfoFile(places, readOnly).FileName(), places.UserFile);
  EXPECT_EQ(ReadOrderInfo(OrderInfoFile(places, readOnly)), (OrderInfo{"Travek Demo", "", "DEMO-1"}));

  // The first write creates the user's file, and its folder, from the installed text.
  TIniFile file = OrderInfoFile(places, readOnly);
  ASSERT_TRUE(WriteOrderInfo(file, OrderInfo{"Acme", "Crane", "PO-1"}));
  // The new file starts as a copy of the installed text, so the comment is kept, the two existing
  // entries are replaced where they stand and Application Desc, which was missing, follows them.
  EXPECT_EQ(ReadAll(places.UserFile),
            "; installed with the program\n[Order Info]\nCompany Name=Acme\nOrder Reference=PO-1\n"
            "Application Desc=Crane\n");
  EXPECT_EQ(ReadAll(places.BesideProgram), installed);

  // From then on the user's own values count, whatever the installed file says.
  WriteAll(places.BesideProgram, "[Order Info]\nCompany Name=Changed by an update\n");
  EXPECT_EQ(ReadOrderInfo(OrderInfoFile(places, readOnly)), (OrderInfo{"Acme", "Crane", "PO-1"}));
  // The place is chosen again now that the user's file exists, and a further write must update
  // that file rather than start over from the installed text.
  file = OrderInfoFile(places, readOnly);
  ASSERT_TRUE(WriteOrderInfo(file, OrderInfo{"Acme", "Crane", "PO-2"}));
  EXPECT_EQ(ReadOrderInfo(places.UserFile), (OrderInfo{"Acme", "Crane", "PO-2"}));
}

TEST_F(OrderInfoPlaceTest, AReadOnlyProgramFolderWithoutAFileStartsEmpty) {
  const ReplaceCheck readOnly = ReadOnlyFolder(programFolder);
  // With a file in neither place, reading gives empty details, and the first write starts from
  // nothing instead of failing for lack of an installed text.
  EXPECT_EQ(ReadOrderInfo(OrderInfoFile(places, readOnly)), OrderInfo{});
  TIniFile file = OrderInfoFile(places, readOnly);
  ASSERT_TRUE(WriteOrderInfo(file, OrderInfo{"Acme", "Crane", "PO-1"}));
  EXPECT_EQ(ReadAll(places.UserFile),
            "[Order Info]\nCompany Name=Acme\nApplication Desc=Crane\nOrder Reference=PO-1\n");
  EXPECT_FALSE(QFileInfo::exists(places.BesideProgram));
}

TEST_F(OrderInfoPlaceTest, AnUnreadableUsersFileIsNotReplacedByTheInstalledOne) {
  WriteAll(places.BesideProgram, "[Order Info]\nCompany Name=Travek Demo\n");
  ASSERT_TRUE(QDir().mkpath(places.UserFile));  // a folder where the user's file should be
  const ReplaceCheck readOnly = ReadOnlyFolder(programFolder);
  // The installed values stand in for a user's file that is missing, not for one that is there but
  // cannot be read. Showing "Travek Demo" here would hide the problem, and a write based on it
  // could replace what the user has.
  EXPECT_EQ(ReadOrderInfo(OrderInfoFile(places, readOnly)), OrderInfo{});
  TIniFile file = OrderInfoFile(places, readOnly);
  EXPECT_FALSE(WriteOrderInfo(file, OrderInfo{"Acme", "Crane", "PO-1"}));
  EXPECT_TRUE(QFileInfo(places.UserFile).isDir());
}

struct PlacesCase {
  const char* program;
  const char* configFolder;
  const char* beside;
  const char* user;
};

void PrintTo(const PlacesCase& c, std::ostream* out) {
  *out << c.program << " with " << c.configFolder;
}

class OrderInfoPlacesForTest : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(OrderInfoPlacesForTest, KeepsTheFileNameInTheUsersFolder) {
  const OrderInfoPlaces places =
      OrderInfoPlacesFor(QString::fromUtf8(GetParam().program), QString::fromUtf8(GetParam().configFolder));
  EXPECT_EQ(places.BesideProgram, QString::fromUtf8(GetParam().beside));
  EXPECT_EQ(places.UserFile, QString::fromUtf8(GetParam().user));
}

// Both paths share one file name, which follows the program's, so a renamed program gets a file of
// its own in either place. An empty configuration folder gives an empty user path, not a file at
// the root.
INSTANTIATE_TEST_SUITE_P(
    Programs, OrderInfoPlacesForTest,
    ::testing::Values(PlacesCase{"/usr/bin/Tarnwick", "/home/ann/.config/Travek", "/usr/bin/Tarnwick.INI",
                                 "/home/ann/.config/Travek/Tarnwick.INI"},
                      PlacesCase{"/opt/travek-4.0/Renamed.bin", "/cfg/Travek", "/opt/travek-4.0/Renamed.INI",
                                 "/cfg/Travek/Renamed.INI"},
                      PlacesCase{"/usr/bin/Tarnwick", "", "/usr/bin/Tarnwick.INI", ""}));

// Sets or unsets an environment variable (null value) for the length of a test.
class ScopedEnvironment {
 public:
  // The old state is saved in the initializers, before the body changes the variable. Presence is
  // kept apart from the value because qgetenv returns an empty array for an unset variable as well
  // as for an empty one. The name is kept as a pointer, so it must outlive the object, as a string
  // literal does.
  ScopedEnvironment(const char* name, const char* value)
      : name(name), had(qEnvironmentVariableIsSet(name)), old(qgetenv(name)) {
    Set(name, value);
  }
  ~ScopedEnvironment() { Set(name, had ? old.constData() : nullptr); }

 private:
  static void Set(const char* name, const char* value) {
    if (value) {
      qputenv(name, value);
    } else {
      qunsetenv(name);
    }
  }
  const char* name;
  bool had;
  QByteArray old;
};

struct ConfigCase {
  const char* name;
  const char* xdgConfigHome;  // null: unset
  const char* home;
  const char* folder;
};

void PrintTo(const ConfigCase& c, std::ostream* out) {
  *out << c.name;
}

class UserConfigFolderTest : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(UserConfigFolderTest, FollowsTheXdgRules) {
  const ScopedEnvironment config("XDG_CONFIG_HOME", GetParam().xdgConfigHome);
  const ScopedEnvironment home("HOME", GetParam().home);
  EXPECT_EQ(UserConfigFolder(), QString::fromUtf8(GetParam().folder));
}

// An empty or relative XDG_CONFIG_HOME counts as unset, and .config under HOME is used instead.
// With neither variable the result is empty, which means there is no user folder at all. A slash
// at the end of the variable must not be doubled.
INSTANTIATE_TEST_SUITE_P(
    Environments, UserConfigFolderTest,
    ::testing::Values(ConfigCase{"XdgConfigHome", "/srv/ann/settings/", "/home/ann",
                                 "/srv/ann/settings/Travek"},
                      ConfigCase{"Unset", nullptr, "/home/ann", "/home/ann/.config/Travek"},
                      ConfigCase{"Empty", "", "/home/ann", "/home/ann/.config/Travek"},
                      ConfigCase{"Relative", "settings", "/home/ann", "/home/ann/.config/Travek"},
                      ConfigCase{"NoHome", nullptr, nullptr, ""}),
    [](const ::testing::TestParamInfo<ConfigCase>& info) { return std::string(info.param.name); });

// The system's own writability check, with read-only places made in a way that holds for root: the
// immutable flag (chattr +i), which access(2) honours for every user, or for other users the
// permission bits. Where neither can be set, the test is skipped.
class ReadOnlyMarks {
 public:
  ReadOnlyMarks() = default;
  ReadOnlyMarks(const ReadOnlyMarks&) = delete;
  ReadOnlyMarks& operator=(const ReadOnlyMarks&) = delete;
  // The immutable flag has to go first, since chmod is refused while it is set. The modes restored
  // are fixed ones, not those the path had before. Without this step the temporary folder could
  // not be removed.
  ~ReadOnlyMarks() {
    for (const QString& path : marked) {
      SetImmutable(path, false);
      ::chmod(QFile::encodeName(path), QFileInfo(path).isDir() ? 0755 : 0644);
    }
  }

  // True when `path` can no longer be written by this process.
  bool Mark(const QString& path) {
    // Recorded before anything is changed, so the destructor also cleans up after an attempt that
    // did not work. Root gets the flag because permission bits do not stop it.
    marked.append(path);
    if (::geteuid() == 0) {
      SetImmutable(path, true);
    } else {
      ::chmod(QFile::encodeName(path), QFileInfo(path).isDir() ? 0555 : 0444);
    }
    // The outcome is measured instead of trusting the calls above. On a file system without the
    // flag, or without the right to set it, this gives false and the test is skipped.
    return ::access(QFile::encodeName(path), W_OK) != 0;
  }

 private:
  static bool SetImmutable(const QString& path, bool immutable) {
    // Reading access is enough for the flag calls, and it is the only kind with which a folder can
    // be opened.
    const int fd = ::open(QFile::encodeName(path), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      // The other flags are read first and written back with this one bit changed, so none of them
      // is lost.
      flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  QStringList marked;
};

class CanReplaceFileTest : public OrderInfoPlaceTest {
 protected:
  ReadOnlyMarks marks;  // destroyed before the folder, which can then be removed
};

TEST_F(CanReplaceFileTest, NeedsAWritableFolderAndAWritableFile) {
  EXPECT_TRUE(CanReplaceFile(places.BesideProgram));  // not there yet
  WriteAll(places.BesideProgram, "[Order Info]\n");
  EXPECT_TRUE(CanReplaceFile(places.BesideProgram));
  // A missing folder counts as not replaceable, even where it could be created. A file that is
  // missing from an existing writable folder does not stand in the way.
  EXPECT_FALSE(CanReplaceFile(dir.filePath(QStringLiteral("missing/Tarnwick.INI"))));
  EXPECT_FALSE(CanReplaceFile(places.BesideProgram + QStringLiteral("/Tarnwick.INI")));  // a file as folder
}

TEST_F(CanReplaceFileTest, AReadOnlyFolderSendsTheWriteToTheUsersFile) {
  const QByteArray installed = "[Order Info]\nCompany Name=Travek Demo\n";
  WriteAll(places.BesideProgram, installed);
  if (!marks.Mark(programFolder)) GTEST_SKIP() << "no way to make a folder read-only here";
  // Makes sure the folder alone is the reason for the refusals below. Replacing a file through a
  // temporary one and a rename needs write access to the folder, whatever the file itself allows.
  ASSERT_EQ(::access(QFile::encodeName(places.BesideProgram), W_OK), 0) << "the file itself stays writable";

  EXPECT_FALSE(CanReplaceFile(places.BesideProgram));
  EXPECT_FALSE(CanReplaceFile(programFolder + QStringLiteral("/Other.INI")));
  TIniFile file = OrderInfoFile(places);
  EXPECT_EQ(file.FileName(), places.UserFile);
  EXPECT_EQ(ReadOrderInfo(file).CompanyName, "Travek Demo");
  ASSERT_TRUE(WriteOrderInfo(file, OrderInfo{"Acme", "Crane", "PO-1"}));
  EXPECT_EQ(ReadAll(places.BesideProgram), installed);
  EXPECT_EQ(ReadOrderInfo(places.UserFile), (OrderInfo{"Acme", "Crane", "PO-1"}));
}

TEST_F(CanReplaceFileTest, AReadOnlyFileOrALinkIntoAReadOnlyFolderIsNotReplaced) {
  WriteAll(places.BesideProgram, "[Order Info]\n");
  // The folder stays writable here, so the refusal has to come from the file's own state.
  if (!marks.Mark(places.BesideProgram)) GTEST_SKIP() << "no way to make a file read-only here";
  EXPECT_FALSE(CanReplaceFile(places.BesideProgram));

  // A link is replaced where it points (as QSaveFile writes a link's target).
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("shared")));
  const QString target = dir.filePath(QStringLiteral("shared/Tarnwick.INI"));
  WriteAll(target, "[Order Info]\n");
  const QString link = dir.filePath(QStringLiteral("Tarnwick.INI"));
  ASSERT_TRUE(QFile::link(target, link));
  // The link's own folder can be written throughout. The answer changes only once the target's
  // folder is marked, which shows that the target is what gets checked.
  EXPECT_TRUE(CanReplaceFile(link));
  if (!marks.Mark(dir.filePath(QStringLiteral("shared"))))
    GTEST_SKIP() << "no way to make a folder read-only here";
  EXPECT_FALSE(CanReplaceFile(link));
}

// Whose folder the program is in. Only the user's own folder outside /usr keeps the file beside the
// program: /usr belongs to the package manager even for root, who may write there.
TEST_F(OrderInfoPlaceTest, OnlyTheUsersOwnFolderOutsideUsrIsTheirs) {
  // The temporary folder belongs to the user running the tests, so it counts as theirs. A folder
  // that does not exist has no owner and does not count.
  EXPECT_TRUE(InUsersOwnFolder(places.BesideProgram));
  EXPECT_FALSE(InUsersOwnFolder(QStringLiteral("/usr/bin/Tarnwick.INI")));
  EXPECT_FALSE(InUsersOwnFolder(QStringLiteral("/usr/local/bin/Tarnwick.INI")));
  EXPECT_FALSE(InUsersOwnFolder(dir.filePath(QStringLiteral("missing/Tarnwick.INI"))));
  // The real folder counts: a link from the user's folder into /usr does not make it theirs, and a
  // folder merely named usr elsewhere is not the system's.
  ASSERT_TRUE(QFile::link(QStringLiteral("/usr/bin"), dir.filePath(QStringLiteral("linked"))));
  EXPECT_FALSE(InUsersOwnFolder(dir.filePath(QStringLiteral("linked/Tarnwick.INI"))));
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("usr/bin")));
  EXPECT_TRUE(InUsersOwnFolder(dir.filePath(QStringLiteral("usr/bin/Tarnwick.INI"))));
}

TEST_F(OrderInfoPlaceTest, AnotherUsersFolderSendsTheWriteToTheUsersFileThoughWritable) {
  if (::geteuid() != 0) {
    EXPECT_FALSE(InUsersOwnFolder(QStringLiteral("/Tarnwick.INI")));  // root's
    GTEST_SKIP() << "only root can give a folder to another user";
  }
  WriteAll(places.BesideProgram, "[Order Info]\nCompany Name=Travek Demo\n");
  // Root can still write to the folder after this, as the next check confirms, so ownership is the
  // one thing left that can send the file elsewhere.
  ASSERT_EQ(::chown(QFile::encodeName(programFolder).constData(), 65534, 65534), 0);
  ASSERT_TRUE(CanReplaceFile(places.BesideProgram)) << "root may write there";
  EXPECT_FALSE(InUsersOwnFolder(places.BesideProgram));
  TIniFile file = OrderInfoFile(places);
  EXPECT_EQ(file.FileName(), places.UserFile);
  EXPECT_EQ(ReadOrderInfo(file).CompanyName, "Travek Demo");
  ASSERT_TRUE(WriteOrderInfo(file, OrderInfo{"Acme", "Crane", "PO-1"}));
  EXPECT_EQ(ReadOrderInfo(places.BesideProgram), (OrderInfo{"Travek Demo", "", ""}));
}

// A packaged program run by root: /usr/bin can be written, and is still left alone.
TEST_F(OrderInfoPlaceTest, APackagedProgramRunByRootWritesNothingUnderUsr) {
  const OrderInfoPlaces packaged =
      OrderInfoPlacesFor(QStringLiteral("/usr/bin/Tarnwick"), dir.filePath("config"));
  ASSERT_EQ(packaged.BesideProgram, "/usr/bin/Tarnwick.INI");
  // The machine may really have a file there. The cleanup below must remove only one that this
  // test has caused, and in that case the test also fails.
  const bool existed = QFileInfo::exists(packaged.BesideProgram);
  TIniFile file = OrderInfoFile(packaged);
  EXPECT_EQ(file.FileName(), dir.filePath("config/Tarnwick.INI"));
  ASSERT_TRUE(WriteOrderInfo(file, OrderInfo{"Acme", "Crane", "PO-1"}));
  EXPECT_EQ(ReadOrderInfo(dir.filePath("config/Tarnwick.INI")), (OrderInfo{"Acme", "Crane", "PO-1"}));
  if (!existed && QFileInfo::exists(packaged.BesideProgram)) {
    QFile::remove(packaged.BesideProgram);
    ADD_FAILURE() << "wrote " << packaged.BesideProgram.toStdString();
  }
}

// The decision itself: both checks must agree for the file beside the program.
TEST_F(OrderInfoPlaceTest, TheFileBesideTheProgramNeedsTheUsersOwnAndAReplaceableFolder) {
  // The second argument answers whether the file can be replaced, the third whether the folder is
  // the user's own. Constant answers test the decision apart from the file system: a single "no"
  // from either is enough to choose the user's file, unless there is no such path.
  const auto yes = [](const QString&) { return true; };
  const auto no = [](const QString&) { return false; };
  EXPECT_EQ(OrderInfoFile(places, yes, yes).FileName(), places.BesideProgram);
  EXPECT_EQ(OrderInfoFile(places, yes, no).FileName(), places.UserFile);
  EXPECT_EQ(OrderInfoFile(places, no, yes).FileName(), places.UserFile);
  // Without a configuration folder there is only the file beside the program.
  EXPECT_EQ(OrderInfoFile(OrderInfoPlaces{places.BesideProgram, QString()}, no, no).FileName(),
            places.BesideProgram);
}

struct UpperCase {
  const char* typed;
  const char* stored;
};

void PrintTo(const UpperCase& c, std::ostream* out) {
  *out << '"' << c.typed << '"';
}

class AsciiUpperCaseTest : public ::testing::TestWithParam<UpperCase> {};

// Letters outside ASCII must stay as typed. A full Unicode conversion such as QString::toUpper
// would turn ß into SS and so change the length of the text.
TEST_P(AsciiUpperCaseTest, ChangesOnlyAsciiLetters) {
  EXPECT_EQ(AsciiUpperCase(QString::fromUtf8(GetParam().typed)), QString::fromUtf8(GetParam().stored));
}

// The characters ` and { are the direct neighbours of a to z, and @ and [ those of A to Z, so a
// range that is off by one shows up in that case.
INSTANTIATE_TEST_SUITE_P(OrderNumbers, AsciiUpperCaseTest,
                         ::testing::Values(UpperCase{"po-4711-ab", "PO-4711-AB"}, UpperCase{"äbc", "äBC"},
                                           UpperCase{"straße é", "STRAßE é"},
                                           UpperCase{"Az09 {}`@[", "AZ09 {}`@["}, UpperCase{"", ""}));

}  // namespace
