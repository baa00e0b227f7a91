// The order details dialog against a settings file in a temporary folder, with the user's
// configuration folder in it too.

#include "gui/orderform/order_entry_form.h"

#include "core/orderform/order_info_file.h"

#include "tests/support/fake_dialogs.h"
#include "tests/support/small_file_system.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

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

// Types the characters one by one as their keys with their text (QTest's own typing stops at ASCII).
void Type(QWidget* target, const QString& text) {
  for (QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
  }
}

QLineEdit* Field(QDialog* dialog, const char* name) {
  auto* field = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
  EXPECT_NE(field, nullptr) << name;
  return field;
}

// What the dialog showed when it opened.
struct Shown {
  QString company, application, order;
};

class OrderEntryFormTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  // Shows a fresh dialog, records the fields it opened with, replaces them by the given texts
  // (typed; null leaves a field alone) and closes it with the button.
  int Run(const char* button, const char* company = nullptr, const char* application = nullptr,
          const char* order = nullptr, const OrderInfoPlaces& settings = {},
          const ReplaceCheck& canReplace = CanReplaceFile) {
    TOrderEntryForm form(nullptr, settings.BesideProgram.isEmpty() ? places : settings, canReplace);
    fake.QueueAnswer([&](QDialog* dialog) {
      shown = Shown{Field(dialog, "ECompanyName")->text(), Field(dialog, "EApplicationDesc")->text(),
                    Field(dialog, "EOrderRef")->text()};
      const auto type = [&](const char* name, const char* text) {
        if (!text) return;
        QLineEdit* field = Field(dialog, name);
        field->clear();
        Type(field, QString::fromUtf8(text));
      };
      type("ECompanyName", company);
      type("EApplicationDesc", application);
      type("EOrderRef", order);
      return ClickButton(QString::fromLatin1(button))(dialog);
    });
    const int result = Dialogs().Exec(&form);
    passedOn = Shown{form.CompanyName(), form.ApplicationDesc(), form.OrderReference()};
    return result;
  }

  FakeDialogs fake;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Tarnwick.INI"));
  const QString userPath = dir.filePath(QStringLiteral("config/Travek/Tarnwick.INI"));
  const OrderInfoPlaces places{path, userPath};
  Shown shown;
  Shown passedOn;
};

TEST_F(OrderEntryFormTest, FirstRunStartsEmptyAndStoresOneSectionWithThreeKeys) {
  ASSERT_EQ(Run("OKBtn", "Acme Hydraulics", "Mobile crane", "PO-1234"), ResultOk);
  EXPECT_EQ(shown.company, "");
  EXPECT_EQ(shown.application, "");
  EXPECT_EQ(shown.order, "");
  EXPECT_EQ(ReadAll(path),
            "[Order Info]\n"
            "Company Name=Acme Hydraulics\n"
            "Application Desc=Mobile crane\n"
            "Order Reference=PO-1234\n");
  EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(OrderEntryFormTest, OrderNumberLettersAreStoredInUpperCase) {
  ASSERT_EQ(Run("OKBtn", "Acme", "Press", "po-47a1-\u00e4x"), ResultOk);
  EXPECT_EQ(passedOn.order, QString::fromUtf8("PO-47A1-\u00e4X"));
  EXPECT_EQ(ReadOrderInfo(path).OrderReference, QString::fromUtf8("PO-47A1-\u00e4X"));
  // Only the order number is converted.
  EXPECT_EQ(passedOn.company, "Acme");
  EXPECT_EQ(ReadOrderInfo(path).ApplicationDesc, "Press");
}

TEST_F(OrderEntryFormTest, TwoRunsInARowShowTheConfirmedTexts) {
  ASSERT_EQ(Run("OKBtn", "Acme", "Mobile crane", "ab-9"), ResultOk);
  ASSERT_EQ(Run("OKBtn"), ResultOk);
  EXPECT_EQ(shown.company, "Acme");
  EXPECT_EQ(shown.application, "Mobile crane");
  EXPECT_EQ(shown.order, "AB-9");
  EXPECT_EQ(passedOn.order, "AB-9");
}

TEST_F(OrderEntryFormTest, CancelWritesNothing) {
  ASSERT_EQ(Run("CancelBtn", "Typed", "but", "cancelled"), ResultCancel);
  EXPECT_FALSE(QFile::exists(path));

  WriteAll(path, "[Order Info]\ncompany name=Kept\n");
  ASSERT_EQ(Run("CancelBtn", "Typed", "but", "cancelled"), ResultCancel);
  EXPECT_EQ(shown.company, "Kept");
  EXPECT_EQ(ReadAll(path), "[Order Info]\ncompany name=Kept\n");
}

TEST_F(OrderEntryFormTest, WriteKeepsOtherSectionsAndComments) {
  WriteAll(path, "; settings of the order form\n[Printer]\nName=Office\n\n[Order Info]\nCompany Name=Old\n");
  ASSERT_EQ(Run("OKBtn", "New", "Gearbox", "x1"), ResultOk);
  EXPECT_EQ(shown.company, "Old");
  EXPECT_EQ(ReadAll(path),
            "; settings of the order form\n[Printer]\nName=Office\n\n[Order Info]\nCompany Name=New\n"
            "Application Desc=Gearbox\nOrder Reference=X1\n");
}

TEST_F(OrderEntryFormTest, UnwritableFileIsReportedAndTheDialogStillAccepts) {
  // Neither the program's folder nor the user's configuration folder can be written.
  WriteAll(dir.filePath("blocked"), "a file where a folder should be");
  const QString unwritable = dir.filePath("blocked/Travek/Tarnwick.INI");
  ASSERT_EQ(Run("OKBtn", "Acme", "Crane", "po-1",
                OrderInfoPlaces{dir.filePath("blocked/Tarnwick.INI"), unwritable}),
            ResultOk);
  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_EQ(fake.messages[0].Kind, MessageKind::Error);
  EXPECT_EQ(fake.messages[0].Text, "Unable to write to " + unwritable);
  EXPECT_EQ(passedOn.company, "Acme");
  EXPECT_EQ(passedOn.order, "PO-1");
}

// A full disk: the write fails, the dialog says so and still accepts, and the file with its other
// sections stays byte for byte as it was.
TEST_F(OrderEntryFormTest, AFullDiskIsReportedAndTheFileKept) {
  const SmallFileSystem disk(16);
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
  const QString full = disk.FilePath(QStringLiteral("Tarnwick.INI"));
  QByteArray old = "[Printer]\n";
  while (old.size() < 9000)
    old += "Line=kept by every write\n";  // three pages; the new text needs three more
  WriteAll(full, old);
  ASSERT_EQ(Run("OKBtn", "Acme", "Crane", "po-1", OrderInfoPlaces{full, QString()}), ResultOk);
  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_EQ(fake.messages[0].Kind, MessageKind::Error);
  EXPECT_EQ(fake.messages[0].Text, "Unable to write to " + full);
  EXPECT_EQ(ReadAll(full), old);
  EXPECT_EQ(passedOn.company, "Acme");
}

// An installed program's folder cannot be written: the dialog starts from the installed file and
// keeps the user's texts in the user's own file. The folder is taken as read-only through the
// writability check, since the tests run as root, whom the permission bits do not stop.
TEST_F(OrderEntryFormTest, ReadOnlyProgramFolderKeepsTheTextsInTheUsersFile) {
  const QByteArray installed = "[Order Info]\nCompany Name=Travek Demo\nOrder Reference=DEMO-1\n";
  WriteAll(path, installed);
  const ReplaceCheck readOnly = [&](const QString& file) {
    return QFileInfo(file).absolutePath() != dir.path() && CanReplaceFile(file);
  };
  ASSERT_EQ(Run("OKBtn", nullptr, "Crane", "po-7", {}, readOnly), ResultOk);
  EXPECT_EQ(shown.company, "Travek Demo");
  EXPECT_EQ(shown.order, "DEMO-1");
  EXPECT_TRUE(fake.messages.isEmpty());
  EXPECT_EQ(ReadAll(path), installed);
  EXPECT_EQ(ReadOrderInfo(userPath), (OrderInfo{"Travek Demo", "Crane", "PO-7"}));

  ASSERT_EQ(Run("OKBtn", "Acme", nullptr, nullptr, {}, readOnly), ResultOk);
  EXPECT_EQ(shown.application, "Crane");
  EXPECT_EQ(shown.order, "PO-7");
  EXPECT_EQ(ReadOrderInfo(userPath), (OrderInfo{"Acme", "Crane", "PO-7"}));
  EXPECT_EQ(ReadAll(path), installed);
}

TEST_F(OrderEntryFormTest, FieldsTakeTheirLongestTexts) {
  ASSERT_EQ(Run("OKBtn", "123456789012345678901234567890123456789012345",
                "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopq", "1234567890123456789"),
            ResultOk);
  EXPECT_EQ(passedOn.company, "1234567890123456789012345678901234567890");
  EXPECT_EQ(passedOn.application, "abcdefghijklmnopqrstuvwxyzabcdefghijklmn");
  EXPECT_EQ(passedOn.order, "123456789012345");
}

// The typing limits are for typing: longer texts read back from the file are shown and written
// back whole, and edits never make them longer.
TEST_F(OrderEntryFormTest, LongerStoredTextsSurviveOpeningAndOk) {
  QString company;
  for (int i = 0; company.size() < 140; ++i) company += QStringLiteral("Fenmoor Hydraulics %1 ").arg(i);
  company.truncate(140);
  const QString application = QStringLiteral("Injection moulding press line 4, hall B, north wall");
  const QString order = QStringLiteral("PO-2026-000471-X");
  ASSERT_GT(application.size(), 40);
  ASSERT_GT(order.size(), 15);
  const QByteArray stored = "[Order Info]\nCompany Name=" + company.toUtf8() +
                            "\nApplication Desc=" + application.toUtf8() +
                            "\nOrder Reference=" + order.toUtf8() + "\n";
  WriteAll(path, stored);
  ASSERT_EQ(Run("OKBtn"), ResultOk);
  EXPECT_EQ(shown.company, company);
  EXPECT_EQ(shown.application, application);
  EXPECT_EQ(shown.order, order);
  EXPECT_EQ(passedOn.company, company);
  EXPECT_EQ(ReadAll(path), stored);

  // Typing at the end of a long text adds nothing; after deleting, typing refills it only up to
  // where it was; a new text typed in its place stops at the typing limit.
  TOrderEntryForm form(nullptr, places);
  fake.QueueAnswer([&](QDialog* dialog) {
    QLineEdit* field = Field(dialog, "ECompanyName");
    field->setFocus();
    field->end(false);
    Type(field, QStringLiteral("xyz"));
    EXPECT_EQ(field->text(), company);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    Type(field, QStringLiteral("xyz"));
    EXPECT_EQ(field->text(), company.chopped(2) + QStringLiteral("xy"));
    field->selectAll();
    Type(field, QString(45, u'n'));
    EXPECT_EQ(field->text(), QString(40, u'n'));
    return ClickButton(QStringLiteral("OKBtn"))(dialog);
  });
  ASSERT_EQ(Dialogs().Exec(&form), ResultOk);
  EXPECT_EQ(ReadOrderInfo(path).CompanyName, QString(40, u'n'));
  EXPECT_EQ(ReadOrderInfo(path).ApplicationDesc, application);
}

// Editing a stored text as in any line edit: the caret and the selection stay where the user put
// them, typing and pasting go in at the caret, and the typing limits hold. Each case opens the
// dialog on stored texts, puts the caret (a selection from `from` to `to`, or the caret at `to`),
// then types or pastes.
struct EditCase {
  const char* name;
  const char* field;
  const char* stored;
  int from, to;          // the selection set before the edit; from == to: the caret alone
  const char* typed;     // typed key by key
  const char* pasted;    // then pasted from the clipboard (null: nothing)
  const char* expected;  // the field's text after the edit
  int caret;             // and its caret
};

const EditCase EditCases[] = {
    {"InsertAtStart", "ECompanyName", "Old Co", 0, 0, "New", nullptr, "NewOld Co", 3},
    {"InsertInTheMiddle", "ECompanyName", "Old Co", 3, 3, "er", nullptr, "Older Co", 5},
    {"InsertAtEnd", "ECompanyName", "Old Co", 6, 6, "mpany", nullptr, "Old Company", 11},
    {"OrderNumberAtStart", "EOrderRef", "OLD-1", 0, 0, "AB", nullptr, "ABOLD-1", 2},
    {"SelectionReplaced", "EApplicationDesc", "Mobile crane", 0, 6, "Tower", nullptr, "Tower crane", 5},
    {"SelectionReplacedBackwards", "EApplicationDesc", "Mobile crane", 6, 0, "Tower", nullptr, "Tower crane",
     5},
    {"PasteInTheMiddle", "ECompanyName", "Old Co", 4, 4, "", "& Sons ", "Old & Sons Co", 11},
    {"PasteOverSelection", "EOrderRef", "PO-1234", 3, 7, "", "99", "PO-99", 5},
    // At the limit: typing stops, a paste is cut to what fits, wherever the caret is.
    {"TypingStopsAtTheLimit", "EOrderRef", "PO-12345678901", 3, 3, "AB", nullptr, "PO-A12345678901", 4},
    {"PasteCutToTheLimit", "ECompanyName", "Fenmoor Hydraulics and Pneumatics", 8, 8, "", "Fluid Power ",
     "Fenmoor Fluid PHydraulics and Pneumatics", 15},
    // A stored text longer than the limit: deleting in the middle brings it within the limit, the
    // caret stays there, and the limit then holds.
    {"LongStoredTextShortened", "EOrderRef", "PO-2026-000471-X", 7, 8, "\b", nullptr, "PO-2026000471-X", 7},
    {"LongStoredTextThenLimit", "EOrderRef", "PO-2026-000471-X", 7, 8, "\bAB", nullptr, "PO-2026000471-X", 7},
};

class OrderDetailsEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(OrderDetailsEditing, EditsAtTheCaret) {
  const EditCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Tarnwick.INI"));
  WriteAll(path,
           "[Order Info]\nCompany Name=Old Co\nApplication Desc=Mobile crane\nOrder Reference=PO-1234\n");
  TIniFile file(path);
  const std::pair<const char*, const char*> keys[] = {{"ECompanyName", "Company Name"},
                                                      {"EApplicationDesc", "Application Desc"},
                                                      {"EOrderRef", "Order Reference"}};
  for (const auto& [field, key] : keys) {
    if (qstrcmp(field, c.field) != 0) continue;
    ASSERT_TRUE(file.WriteString(QStringLiteral("Order Info"), QString::fromLatin1(key),
                                 QString::fromUtf8(c.stored)));
  }
  FakeDialogs fake;
  TOrderEntryForm form(nullptr, OrderInfoPlaces{path, dir.filePath(QStringLiteral("user.INI"))});
  QString text;
  int caret = -1;
  fake.QueueAnswer([&](QDialog* dialog) {
    QLineEdit* field = Field(dialog, c.field);
    field->setFocus();
    EXPECT_EQ(field->text(), QString::fromUtf8(c.stored));
    if (c.from == c.to) {
      field->setCursorPosition(c.to);
    } else {
      field->setSelection(c.from, c.to - c.from);
    }
    for (const char* key = c.typed; *key; ++key) {
      if (*key == '\b') {
        QTest::keyClick(field, Qt::Key_Backspace);
      } else {
        Type(field, QString(QLatin1Char(*key)));
      }
    }
    if (c.pasted) {
      QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    text = field->text();
    caret = field->cursorPosition();
    return static_cast<int>(ResultCancel);
  });
  Dialogs().Exec(&form);
  EXPECT_EQ(text.toStdString(), c.expected);
  EXPECT_EQ(caret, c.caret);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderDetailsEditing, ::testing::ValuesIn(EditCases),
                         [](const ::testing::TestParamInfo<EditCase>& info) {
                           return std::string(info.param.name);
                         });

// The dialog opens with the first field's stored text selected, so that typing replaces it.
TEST_F(OrderEntryFormTest, OpensWithTheFirstFieldSelected) {
  WriteAll(path, "[Order Info]\nCompany Name=Old Co\nOrder Reference=PO-1\n");
  TOrderEntryForm form(nullptr, places);
  fake.QueueAnswer([](QDialog* dialog) {
    QLineEdit* company = Field(dialog, "ECompanyName");
    EXPECT_EQ(company->selectedText(), "Old Co");
    EXPECT_FALSE(Field(dialog, "EOrderRef")->hasSelectedText());
    company->setFocus();
    Type(company, QStringLiteral("Fenmoor"));
    return ClickButton(QStringLiteral("OKBtn"))(dialog);
  });
  ASSERT_EQ(Dialogs().Exec(&form), ResultOk);
  EXPECT_EQ(ReadOrderInfo(path), (OrderInfo{"Fenmoor", "", "PO-1"}));
}

TEST_F(OrderEntryFormTest, EnterConfirmsAndEscapeCancels) {
  TOrderEntryForm form(nullptr, places);
  fake.QueueAnswer([](QDialog* dialog) {
    QLineEdit* order = Field(dialog, "EOrderRef");
    QTest::keyClicks(order, "abc");
    QTest::keyClick(order, Qt::Key_Return);
    return dialog->isVisible() ? -1 : dialog->result();
  });
  EXPECT_EQ(Dialogs().Exec(&form), ResultOk);
  EXPECT_EQ(ReadOrderInfo(path).OrderReference, "ABC");

  TOrderEntryForm second(nullptr, places);
  fake.QueueAnswer([](QDialog* dialog) {
    QLineEdit* order = Field(dialog, "EOrderRef");
    QTest::keyClicks(order, "def");
    QTest::keyClick(order, Qt::Key_Escape);
    return dialog->isVisible() ? -1 : dialog->result();
  });
  EXPECT_EQ(Dialogs().Exec(&second), ResultCancel);
  EXPECT_EQ(ReadOrderInfo(path).OrderReference, "ABC");
}

TEST_F(OrderEntryFormTest, DialogLooks) {
  TOrderEntryForm form(nullptr, places);
  EXPECT_EQ(form.windowTitle(), "Create Order Form");
  form.show();
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
}

TEST(OrderInfoFilePath, IsTheRunningProgramWithIniExtension) {
  // The test program's file has no extension on Linux.
  EXPECT_EQ(OrderInfoFilePath(), QCoreApplication::applicationFilePath() + ".INI");
}

TEST(OrderInfoFilePath, TheUsersFileHasTheSameNameInTheConfigurationFolder) {
  const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
  const QByteArray old = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", "/srv/ann/settings");
  const OrderInfoPlaces places = RunningOrderInfoPlaces();
  if (wasSet) {
    qputenv("XDG_CONFIG_HOME", old);
  } else {
    qunsetenv("XDG_CONFIG_HOME");
  }
  EXPECT_EQ(places.BesideProgram, OrderInfoFilePath());
  EXPECT_EQ(places.UserFile, "/srv/ann/settings/Travek/" +
                                 QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ".INI");
}

}  // namespace
