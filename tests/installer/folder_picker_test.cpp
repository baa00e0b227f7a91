// The real folder picker, driven without its modal loop: where it opens, and the question before
// it creates a folder that does not exist yet.

#include "installer/folder_picker.h"

#include "installer/native_names.h"

#include "tests/installer/install_fixture.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The picker with its question answered by the test.
class ScriptedPicker : public TFolderPicker {
 public:
  ScriptedPicker(const QString& folder, bool answer) : TFolderPicker(nullptr, folder), answer_(answer) {}

  QStringList Questions;
  QStringList Failures;
  QStringList Unusable;

 protected:
  bool ConfirmCreate(const QString& folder) override {
    Questions << folder;
    return answer_;
  }
  void ReportCreateFailure(const QString& folder) override { Failures << folder; }
  void ReportUnusableName(const QString& folder) override { Unusable << folder; }

 private:
  const bool answer_;
};

class FolderPickerTest : public ::testing::Test {
 protected:
  InstallFolders folders;
};

TEST_F(FolderPickerTest, IsQtsOwnDirectoryDialog) {
  const TFolderPicker picker(nullptr, folders.Home());
  EXPECT_TRUE(picker.testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_EQ(picker.fileMode(), QFileDialog::Directory);
}

TEST_F(FolderPickerTest, OpensOnAnExistingFolder) {
  ScriptedPicker picker(folders.Home(), true);
  EXPECT_EQ(picker.directory().absolutePath(), folders.Home());
  picker.accept();
  EXPECT_EQ(picker.result(), QDialog::Accepted);
  EXPECT_EQ(picker.ChosenFolder(), folders.Home());
  EXPECT_TRUE(picker.Questions.isEmpty());
}

TEST_F(FolderPickerTest, AMissingFolderIsOfferedBelowItsNearestParentAndCreatedWhenConfirmed) {
  const QString missing = folders.Home() + QStringLiteral("/.local/opt/Travek/Brennmoor/");
  ScriptedPicker picker(missing, true);
  EXPECT_EQ(picker.directory().absolutePath(), folders.Home());
  EXPECT_EQ(picker.ChosenFolder(), QDir::cleanPath(missing));
  picker.accept();
  EXPECT_EQ(picker.Questions, QStringList{QDir::cleanPath(missing)});
  EXPECT_TRUE(QFileInfo(missing).isDir());
  EXPECT_EQ(picker.result(), QDialog::Accepted);
  EXPECT_EQ(picker.ChosenFolder(), QDir::cleanPath(missing));
}

TEST_F(FolderPickerTest, ATypedNewNameIsCreatedOnlyWhenConfirmed) {
  for (const bool answer : {false, true}) {
    SCOPED_TRACE(answer);
    ScriptedPicker picker(folders.Home(), answer);
    picker.selectFile(QStringLiteral("new folder/sub"));
    const QString typed = folders.Home() + QStringLiteral("/new folder/sub");
    // OK takes the new name (Qt's own dialog enables it only for existing folders).
    auto* buttons = picker.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(buttons->button(QDialogButtonBox::Open), nullptr);
    EXPECT_TRUE(buttons->button(QDialogButtonBox::Open)->isEnabled());
    picker.accept();
    EXPECT_EQ(picker.Questions, QStringList{typed});
    EXPECT_EQ(QFileInfo(typed).isDir(), answer);
    EXPECT_EQ(picker.result() == QDialog::Accepted, answer);
  }
}

// Qt's own reading of the name field takes quotes as a list of names; the picker takes the
// typed name literally, for a new folder and for an existing one.
TEST_F(FolderPickerTest, ATypedNameIsTakenLiterallyQuotesIncluded) {
  const QStringList names{QStringLiteral(R"("quoted")"), QStringLiteral(R"(a "b" c)"),
                          QStringLiteral(R"(it's "half)"), QStringLiteral(R"(sub/"x" y)")};
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QString typed = folders.Home() + u'/' + name;
    for (const bool exists : {false, true}) {
      if (exists) {
        ASSERT_TRUE(QDir().mkpath(typed));
      }
      ScriptedPicker picker(folders.Home(), true);
      picker.selectFile(name);
      EXPECT_EQ(picker.ChosenFolder(), typed);
      picker.accept();
      EXPECT_EQ(picker.result(), QDialog::Accepted);
      EXPECT_EQ(picker.ChosenFolder(), typed);
      EXPECT_EQ(picker.Questions, exists ? QStringList() : QStringList{typed});
      EXPECT_TRUE(QFileInfo(typed).isDir());
    }
  }
  // Nothing was made from the names between the quotes.
  EXPECT_FALSE(QFileInfo::exists(folders.Home() + QStringLiteral("/quoted")));
  EXPECT_FALSE(QFileInfo::exists(folders.Home() + QStringLiteral("/b")));
}

TEST_F(FolderPickerTest, AFolderThatCannotBeMadeIsReportedAndThePickerStaysOpen) {
  InstallFolders::WriteFile(folders.Home() + QStringLiteral("/plain"), "a file, no folder");
  ScriptedPicker picker(folders.Home(), true);
  picker.selectFile(QStringLiteral("plain/sub"));
  picker.accept();
  EXPECT_EQ(picker.Failures, QStringList{folders.Home() + QStringLiteral("/plain/sub")});
  EXPECT_NE(picker.result(), QDialog::Accepted);
}

// A name that is not UTF-8 (the default folder under such a HOME), and one whose bytes Qt's
// dialog showed as U+FFFD, are refused by name: nothing is asked, nothing is made.
TEST_F(FolderPickerTest, ANameThatIsNotUtf8IsRefusedAndNothingIsMade) {
  ByteFolder root;
  ASSERT_FALSE(root.Path().isEmpty());
  const QByteArray home = root.Path() + "/h\xe9me";
  ASSERT_EQ(::mkdir(home.constData(), 0755), 0);
  const QString base = QString::fromUtf8(root.Path());
  const struct {
    const char* Why;
    QString Folder;
  } cases[] = {
      {"bytes kept", NameFromBytes(home + "/.local/opt/Travek/Brennmoor")},
      {"bytes lost", base + QStringLiteral("/h\uFFFDme/.local/opt")},
  };
  for (const auto& c : cases) {
    ScriptedPicker picker(c.Folder, true);
    picker.selectFile(c.Folder);
    picker.accept();
    EXPECT_NE(picker.result(), QDialog::Accepted) << c.Why;
    EXPECT_EQ(picker.Unusable, QStringList{c.Folder}) << c.Why;
    EXPECT_TRUE(picker.Questions.isEmpty()) << c.Why;
    EXPECT_EQ(Entries(root.Path()), std::vector<QByteArray>{"h\xe9me"}) << c.Why;
    EXPECT_TRUE(Entries(home).empty()) << c.Why;
  }
}

}  // namespace
