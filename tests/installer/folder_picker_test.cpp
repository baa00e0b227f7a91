// The real folder picker, driven without its modal loop: where it opens, and the question before
// it creates a folder that does not exist yet.

#include "folder_picker.h"
#include "install_fixture.h"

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

 protected:
  bool ConfirmCreate(const QString& folder) override {
    Questions << folder;
    return answer_;
  }
  void ReportCreateFailure(const QString& folder) override { Failures << folder; }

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

}  // namespace
