// The order details file: path rule, case-insensitive reading, and writes that keep the rest of
// the file as it was.

#include "orderform/order_info_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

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

void PrintTo(const PathCase& c, std::ostream* out) {
  *out << c.program;
}

class SettingsPathTest : public ::testing::TestWithParam<PathCase> {};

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
  const TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("Order Info", "Company Name", "none"), "none");

  WriteAll(path, "[Other]\nCompany Name=Wrong\n[Order Info]\nOrder Reference=A1\n");
  EXPECT_EQ(ini.ReadString("Order Info", "Company Name", "none"), "none");
  EXPECT_EQ(ini.ReadString("Missing", "Order Reference", "none"), "none");
  EXPECT_EQ(ReadOrderInfo(path), (OrderInfo{"", "", "A1"}));
}

TEST_F(IniFileTest, ReadsSectionsAndKeysWhateverTheirCase) {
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
  ASSERT_TRUE(WriteOrderInfo(path, OrderInfo{"Acme Hydraulics", "Mobile crane", "PO-1234"}));
  EXPECT_EQ(ReadAll(path),
            "[Order Info]\n"
            "Company Name=Acme Hydraulics\n"
            "Application Desc=Mobile crane\n"
            "Order Reference=PO-1234\n");
  EXPECT_EQ(ReadOrderInfo(path), (OrderInfo{"Acme Hydraulics", "Mobile crane", "PO-1234"}));
}

TEST_F(IniFileTest, WriteKeepsOtherSectionsKeysCommentsAndLineEnds) {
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
  WriteAll(path, "[Window]\nLeft=10");
  TIniFile ini(path);
  ASSERT_TRUE(ini.WriteString("Order Info", "Company Name", "Acme"));
  EXPECT_EQ(ReadAll(path), "[Window]\nLeft=10\n\n[Order Info]\nCompany Name=Acme\n");
}

TEST_F(IniFileTest, ValueWithLineBreaksStaysOneEntry) {
  TIniFile ini(path);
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

TEST_F(IniFileTest, AnEightBitFileKeepsItsOtherBytes) {
  WriteAll(path, "[Notes]\nText=M\xFCller\n[Order Info]\nCompany Name=Old\n");
  TIniFile ini(path);
  ASSERT_TRUE(ini.WriteString("Order Info", "Company Name", "New"));
  EXPECT_EQ(ReadAll(path), "[Notes]\nText=M\xFCller\n[Order Info]\nCompany Name=New\n");
}

TEST_F(IniFileTest, UnwritablePlaceFailsAndCreatesNothing) {
  WriteAll(dir.filePath("not-a-folder"), "x");
  const QString inside = dir.filePath("not-a-folder/Tarnwick.INI");
  TIniFile ini(inside);
  EXPECT_FALSE(ini.WriteString("Order Info", "Company Name", "Acme"));
  EXPECT_FALSE(WriteOrderInfo(inside, OrderInfo{"Acme", "", ""}));
  EXPECT_EQ(ReadAll(dir.filePath("not-a-folder")), "x");
}

struct UpperCase {
  const char* typed;
  const char* stored;
};

void PrintTo(const UpperCase& c, std::ostream* out) {
  *out << '"' << c.typed << '"';
}

class AsciiUpperCaseTest : public ::testing::TestWithParam<UpperCase> {};

TEST_P(AsciiUpperCaseTest, ChangesOnlyAsciiLetters) {
  EXPECT_EQ(AsciiUpperCase(QString::fromUtf8(GetParam().typed)), QString::fromUtf8(GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(OrderNumbers, AsciiUpperCaseTest,
                         ::testing::Values(UpperCase{"po-4711-ab", "PO-4711-AB"}, UpperCase{"äbc", "äBC"},
                                           UpperCase{"straße é", "STRAßE é"},
                                           UpperCase{"Az09 {}`@[", "AZ09 {}`@["}, UpperCase{"", ""}));

}  // namespace
