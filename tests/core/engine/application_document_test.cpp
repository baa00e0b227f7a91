// The application document without a window: opening a file, changing and saving the
// application, the unsaved state, conversion on opening, the recent files and the files it
// refuses, each leaving the document as it was.

#include "core/engine/application_document.h"

#include "core/engine/application_texts.h"
#include "core/engine/option_catalog.h"
#include "core/engine/suggest.h"
#include "core/recent_files.h"

#include "tests/support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class FirstConnectionSize : public SuggestDialogue {
 public:
  std::optional<int> ChooseConnectionSize(const SuggestOutcome&, const ConnectionSizeChoice&) override {
    // Always answers with index 0, so the sizing runs without a window and gives the same result
    // on every run.
    return 0;
  }
};

// High pressure, 30 / 300 cSt, flow 45 (l/min or gal/min), media A 10 micron.
FilterApplication Application(UnitSystem units, const char* flow = "45") {
  FilterApplication a;
  a.Units = units;
  a.Fields.OilMode = false;
  a.Fields.HotViscosityText = QStringLiteral("30");
  a.Fields.ColdViscosityText = QStringLiteral("300");
  a.Fields.HotTempText = QStringLiteral("0");
  a.Fields.ColdTempText = QStringLiteral("0");
  a.Fields.FlowText = QString::fromLatin1(flow);
  // Made from the same codes, 1 and 3, that the record gets below. Change both together, or text
  // and record describe different media.
  a.Fields.MediaText = MediaDisplayText(Series::HighPressure, 1, 3);
  a.Fields.SealText = QStringLiteral("NBR");
  a.Fields.ConnectionText = QStringLiteral("BSP");
  a.Fields.ValveText = QStringLiteral("None (standard)");
  a.Fields.IndicatorText = QStringLiteral("No Indicator");
  a.Fields.Limits = StandardLimits(Series::HighPressure);
  THPFilter record;
  record.MediaCode = 1;
  record.MicronCode = 3;
  a.Choices = record;
  return a;
}

// `a` as a window holds it once "Suggest Filter" has sized it.
FilterApplication Sized(FilterApplication a) {
  FirstConnectionSize answers;
  // Only the record is replaced by the sized one; the field texts stay as they were. The parameter
  // is a copy, so the caller keeps its unsized application for comparison.
  a.Choices = Suggest(a, answers).Sized;
  return a;
}

// Gives each test its own folder, settings file and recent list, so that no test sees the files or
// entries of another.
class ApplicationDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sends the standard paths to Qt's test locations, away from the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(folder.isValid());
  }
  [[nodiscard]] QString Path(const QString& name) const { return folder.filePath(name); }
  // A file as a window saved it, with the outcome it had then.
  QString Saved(const QString& name, const FilterApplication& sized) {
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns a QString.
    EXPECT_TRUE(WriteApplicationFile(Path(name), sized, OutcomeOf(sized.Choices)).Ok());
    return Path(name);
  }

  // The order of these three members matters. The store's path comes from the folder and the
  // recent list uses the store, so they are built in this order and destroyed in reverse, which
  // lets QSettings write its last changes before the folder is removed.
  QTemporaryDir folder;
  QSettings store{folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
  RecentFiles recent{store};
};

// Walks one document through its whole life. The unsaved state is a comparison with what the file
// holds, inputs and outcome, and not a flag that the first change sets for good.
TEST_F(ApplicationDocumentTest, OpensChangesAndSavesWithTheUnsavedStateFollowingTheValue) {
  ApplicationDocument document(UnitSystem::Metric, &recent);
  const FilterApplication sized = Sized(Application(UnitSystem::Metric));
  const QString path = Saved(QStringLiteral("pump.brennmoor"), sized);

  // Opening takes two steps: Read parses the file without touching the document, then the caller
  // sizes the result and hands both to Opened, which takes them over.
  const DocumentFile file = document.Read(path);
  ASSERT_TRUE(file.Ok()) << file.Problem.toStdString();
  // The application read back holds inputs only. The size chosen before comes separately in
  // ChosenSize, so that the caller can choose it again.
  EXPECT_TRUE(file.Application == InputsOf(sized));
  EXPECT_EQ(file.ChosenSize, std::get<THPFilter>(sized.Choices).ChosenSize);
  EXPECT_TRUE(document.IsUntitled()) << "reading changes nothing";

  // Opened returns the messages to show. There are none here, because sizing the file's inputs
  // again gives the outcome that was saved.
  EXPECT_TRUE(document.Opened(file, Sized(file.Application)).isEmpty());
  EXPECT_EQ(document.FilePath(), path);
  EXPECT_EQ(document.DisplayName(), "pump.brennmoor");
  // Qt replaces "[*]" in a window title with the modified marker, or removes it when nothing is
  // unsaved.
  EXPECT_EQ(document.Title("High Pressure Filters"), "pump.brennmoor[*] - High Pressure Filters");
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(recent.List(), QStringList{path});

  // A change makes it modified, and changing it back does not leave it so.
  FilterApplication changed = Application(UnitSystem::Metric, "60");
  document.Changed(changed);
  EXPECT_TRUE(document.IsModified());
  document.Changed(Sized(changed));
  EXPECT_TRUE(document.IsModified());
  document.Changed(Sized(file.Application));
  EXPECT_FALSE(document.IsModified());
  // A suggestion cleared (the same inputs, no outcome) would save another file.
  document.Changed(file.Application);
  EXPECT_TRUE(document.IsModified());

  const QString other = Path(QStringLiteral("other.brennmoor"));
  changed = Sized(changed);
  // SaveTo returns a message only on failure, so an empty optional means that the file was
  // written.
  EXPECT_FALSE(document.SaveTo(other, changed).has_value());
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(document.FilePath(), other);
  EXPECT_EQ(ReadAll(other), ApplicationFileBytes(changed, OutcomeOf(changed.Choices)));
  // Newest first: saving under another name puts that file before the one opened earlier.
  EXPECT_EQ(recent.List(), (QStringList{other, path}));
  EXPECT_EQ(document.DialogStart(), folder.path());
}

// An untitled document has no saved outcome to compare with, so only its inputs count. The same
// suggestion that would alter a saved file leaves this one unmodified.
TEST_F(ApplicationDocumentTest, UntitledIsModifiedOnlyByItsInputs) {
  ApplicationDocument document(UnitSystem::Metric, &recent);
  const FilterApplication fresh = Application(UnitSystem::Metric);
  document.New(fresh);
  EXPECT_TRUE(document.IsUntitled());
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(document.Title("High Pressure Filters"), "High Pressure Filters");
  document.Changed(Sized(fresh));
  EXPECT_FALSE(document.IsModified()) << "a suggestion alone loses nothing";
  document.Changed(Application(UnitSystem::Metric, "60"));
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(document.UnsavedQuestion(), UnsavedChangesText("Untitled"));

  // New after a file: untitled again, the file's recent entry kept.
  const QString path = Saved(QStringLiteral("a.brennmoor"), Sized(fresh));
  // A size of 0 converts to false, so this asserts that opening gave no messages.
  ASSERT_FALSE(document.Opened(document.Read(path), Sized(fresh)).size());
  document.New(fresh);
  EXPECT_TRUE(document.IsUntitled());
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(document.DialogStart(), folder.path()) << "from the newest recent file";
}

TEST_F(ApplicationDocumentTest, OpensInTheFilesUnitsAndSaysWhatChanged) {
  // Saved in US units, with a part number of another size than the conditions now give; the
  // document was started metric.
  const FilterApplication us = Sized(Application(UnitSystem::UsCustomary, "040"));
  SavedOutcome old = OutcomeOf(us.Choices);
  // Makes sure that the sizing gave a part number at all; without one the warning expected below
  // would have nothing new to name.
  ASSERT_FALSE(old.PartNumber.isEmpty());
  // Only the saved outcome is altered, not the inputs. The file then claims a result that sizing
  // its own inputs no longer gives.
  old.PartNumber = QStringLiteral("HK 160 A10 B-B/O");
  const QString path = Path(QStringLiteral("us.brennmoor"));
  ASSERT_TRUE(WriteApplicationFile(path, us, old).Ok());

  ApplicationDocument document(UnitSystem::Metric, &recent);
  const DocumentFile file = document.Read(path);
  ASSERT_TRUE(file.Ok());
  EXPECT_EQ(document.Units(), UnitSystem::Metric) << "reading changes nothing";
  EXPECT_EQ(file.Application.Units, UnitSystem::UsCustomary);
  EXPECT_EQ(file.Application.Fields.FlowText, "40") << "040 gal/min read as the number 40, not converted";
  const FilterApplication shown = Sized(file.Application);
  // Compares the outcome in the file with the one in `shown`. They differ in the part number, so
  // one warning names both the old and the new one.
  const QVector<Message> notes = document.Opened(file, shown);
  EXPECT_EQ(document.Units(), UnitSystem::UsCustomary);
  ASSERT_EQ(notes.size(), 1) << "no conversion message: nothing was converted";
  EXPECT_EQ(notes[0].Kind, MessageKind::Warning);
  EXPECT_TRUE(notes[0].Text.contains("HK 160 A10 B-B/O"));
  EXPECT_TRUE(notes[0].Text.contains(OutcomeOf(shown.Choices).PartNumber));
  EXPECT_TRUE(document.IsModified()) << "saving would change the file";
}

// Opening a US file in a metric document switches the document to the file's units and is no
// change. Only a conversion the user asks for alters the values and counts as one.
TEST_F(ApplicationDocumentTest, AFileOpensUnchangedInTheOtherUnitsAndAConversionIsAChange) {
  const FilterApplication us = Sized(Application(UnitSystem::UsCustomary, "40"));
  const QString path = Saved(QStringLiteral("us.brennmoor"), us);
  ApplicationDocument document(UnitSystem::Metric, &recent);
  const DocumentFile file = document.Read(path);
  ASSERT_TRUE(file.Ok());
  EXPECT_TRUE(document.Opened(file, Sized(file.Application)).isEmpty());
  EXPECT_FALSE(document.IsModified());
  // The user converts: the file no longer holds what the window shows.
  document.SetUnits(UnitSystem::Metric);
  // The flow of 40 gal/min becomes 151 l/min (40 x 3.7854 = 151.4, rounded), so inputs as well as
  // units now differ from the file.
  document.Changed(Sized(ConvertedTo(document.Application(), UnitSystem::Metric)));
  EXPECT_EQ(document.Units(), UnitSystem::Metric);
  EXPECT_TRUE(document.IsModified());
}

// One good file is opened first, and after each refused file or failed save the document must
// still point to it.
TEST_F(ApplicationDocumentTest, RefusesFilesAndSavesItCannotTakeAndStaysAsItWas) {
  ApplicationDocument document(UnitSystem::Metric, &recent);
  const FilterApplication sized = Sized(Application(UnitSystem::Metric));
  const QString kept = Saved(QStringLiteral("kept.brennmoor"), sized);
  ASSERT_TRUE(document.Opened(document.Read(kept), sized).isEmpty());

  const QByteArray valid = ApplicationFileBytes(sized, OutcomeOf(sized.Choices));
  // The bad files are made by editing bytes, because a QJsonObject holds each key only once and Qt
  // writes only valid UTF-8.
  QByteArray twice = valid;
  twice.replace("\"flow\": 45", "\"flow\": 45,\n        \"flow\": 60");
  // Guards the replacement: if the writer's spacing changed, nothing would be replaced and a
  // perfectly valid file would be tested as a bad one.
  ASSERT_NE(twice, valid);
  QByteArray latin1 = valid;
  // 0xFC is "ü" in Latin-1, but this byte never occurs in valid UTF-8.
  latin1.replace("\"company\": \"\"", "\"company\": \"M\xfcller\"");
  ASSERT_NE(latin1, valid);
  const auto write = [&](const char* name, const QByteArray& bytes) {
    QFile file(Path(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  };
  // Two links that point at each other. The first is created while its target does not exist yet,
  // which a symbolic link allows. Opening either one fails in the system, whose own error text
  // appears in the message.
  ASSERT_TRUE(QFile::link(Path("loop-b.brennmoor"), Path("loop-a.brennmoor")));
  ASSERT_TRUE(QFile::link(Path("loop-a.brennmoor"), Path("loop-b.brennmoor")));
  const struct {
    QString File;
    const char* Problem;
  } refusals[] = {
      {write("twice.brennmoor", twice), "the key \"flow\" is given twice in one object"},
      {write("latin1.brennmoor", latin1), "it is not valid UTF-8 text (byte "},
      {Path("loop-a.brennmoor"), "it cannot be read (Too many levels of symbolic links)"},
      {Path("none.brennmoor"), "it does not exist"},
  };
  for (const auto& refusal : refusals) {
    const DocumentFile file = document.Read(refusal.File);
    EXPECT_FALSE(file.Ok()) << refusal.Problem;
    // Only the start is compared, because the UTF-8 message goes on with the position of the bad
    // byte.
    EXPECT_TRUE(file.Problem.startsWith(
        QStringLiteral("The file \"%1\" cannot be opened: %2")
            .arg(QFileInfo(refusal.File).fileName(), QString::fromUtf8(refusal.Problem))))
        << file.Problem.toStdString();
    // Passing a failed read on to Opened is allowed: it gives no messages and keeps the current
    // file.
    EXPECT_TRUE(document.Opened(file, sized).isEmpty());
    EXPECT_EQ(document.FilePath(), kept);
  }

  // A write-protected file is not replaced, even though its folder would let the writer rename.
  const QString locked = Saved(QStringLiteral("locked.brennmoor"), sized);
  ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0444), 0);
  const FilterApplication changed = Sized(Application(UnitSystem::Metric, "60"));
  document.Changed(changed);
  const std::optional<Message> failed = document.SaveTo(locked, changed);
  ASSERT_TRUE(failed.has_value());
  // The whole message is compared, kind and text, so the reason shown to the user is checked too.
  EXPECT_EQ(*failed,
            (Message{MessageKind::Error, SaveFailedText("locked.brennmoor", "the file is write-protected")}));
  // The locked file was saved from the same application as `valid`, and equal applications give
  // equal bytes, so any write would show here.
  EXPECT_EQ(ReadAll(locked), valid);
  EXPECT_EQ(document.FilePath(), kept);
  // The failed save must not mark the change as saved, or the user could close the window and lose
  // it.
  EXPECT_TRUE(document.IsModified());
  // A folder is no file to save to.
  ASSERT_TRUE(QDir(folder.path()).mkdir("folder.brennmoor"));
  EXPECT_TRUE(document.SaveTo(Path("folder.brennmoor"), changed).has_value());
  EXPECT_EQ(document.FilePath(), kept);

  // A recent file that is gone leaves the list; one that is there but refused stays.
  recent.Add(Path("twice.brennmoor"));
  recent.Add(Path("gone.brennmoor"));
  document.RecentFailed(Path("gone.brennmoor"));
  document.RecentFailed(Path("twice.brennmoor"));
  // The list was gone, twice, kept. Only the missing file is dropped. Neither the files refused
  // above nor the failed save targets were added.
  EXPECT_EQ(document.Recent(), (QStringList{Path("twice.brennmoor"), kept}));
}

// The save dialog asks about the name as typed. When adding the suffix leads to another file that
// exists, nobody has asked about that one yet, so a question must come back with the name.
TEST_F(ApplicationDocumentTest, SaveAsAddsTheSuffixBeforeAskingAboutAnExistingFile) {
  Saved(QStringLiteral("there.brennmoor"), Sized(Application(UnitSystem::Metric)));
  const struct {
    QString Chosen;
    QString Path;
    bool Asks;
  } cases[] = {
      {Path("there"), Path("there.brennmoor"), true},             // the dialog asked about "there"
      {Path("there.brennmoor"), Path("there.brennmoor"), false},  // the dialog asked already
      {Path("new"), Path("new.brennmoor"), false},
      {QString(), QString(), false},
  };
  // The last case is a cancelled dialog: an empty choice stays empty and gets no suffix, or
  // cancelling would save a file named by the suffix alone.
  for (const auto& c : cases) {
    const SaveAsName name = ApplicationDocument::NameForSaveAs(c.Chosen);
    EXPECT_EQ(name.Path, c.Path);
    EXPECT_EQ(name.ReplaceQuestion.has_value(), c.Asks) << c.Chosen.toStdString();
    if (name.ReplaceQuestion) {
      EXPECT_TRUE(name.ReplaceQuestion->contains("there.brennmoor"));
    }
  }
}

}  // namespace
