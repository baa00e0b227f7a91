// The selection windows open and save application files: the File menu, the recent files, the
// program's argument and a dropped file; the title's mark of unsaved changes and the question
// before they are lost; a file opening in its own units; the message of a differently sized file; and refused
// files, which leave every control as it was. The program object runs in metric units (British locale).

#include "core/engine/application_file.h"
#include "core/engine/application_texts.h"
#include "core/engine/suggest.h"

#include "gui/conditions/pressure_options.h"
#include "gui/engine/view_calc_dialog.h"
#include "gui/highpressure/high_pressure_form.h"
#include "gui/kit/spin_field.h"
#include "gui/program/main_form.h"
#include "gui/program/program.h"
#include "gui/returnline/return_line_form.h"

#include "tests/support/fake_dialogs.h"
#include "tests/support/file_bytes.h"
#include "tests/support/series_applications.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Answers no dialog: the saved connection size answers its question.
class NoDialogs : public SuggestDialogue {
 public:
  explicit NoDialogs(int item) : item_(item) {}
  // Both arguments are ignored and the number given to the constructor is returned each time,
  // never an empty result, so a suggestion that has to ask for a connection size runs to its end
  // without a window.
  std::optional<int> ChooseConnectionSize(const SuggestOutcome&, const ConnectionSizeChoice&) override {
    return item_;
  }

 private:
  int item_;
};

// The outcome the suggest sequence makes of `a`.
SavedOutcome OutcomeNow(const FilterApplication& a) {
  // Any connection size question in this helper gets the answer 1, so the same application gives
  // the same outcome on each call.
  NoDialogs answers(1);
  const SuggestOutcome outcome = Suggest(a, answers);
  // EXPECT and not ASSERT, because ASSERT returns without a value and so works only in void
  // functions. An unsettled suggestion is recorded as a failure and its outcome is still returned.
  EXPECT_EQ(outcome.End, SuggestEnd::Settled);
  return OutcomeOf(outcome.Sized);
}

// Google Test builds a new fixture object for each test, so each one has its own folder, settings
// file, program and dialog records. Nothing opened, saved or queued in one test reaches the next.
class ApplicationFileWindowTest : public ::testing::Test {
 protected:
  // The folder has to be valid first, because the program's settings file is placed in it. The two
  // forms come from the program and are only borrowed here.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    program = std::make_unique<TProgram>(Path("settings.ini"));
    hp = program->HighPressureForm();
    rl = program->ReturnLineForm();
  }
  // Ends the program while the dialogs and the folder still exist. After this, hp and rl must not
  // be used.
  void TearDown() override { program.reset(); }

  [[nodiscard]] QString Path(const QString& name) const { return folder.filePath(name); }
  // Writes `a` with the outcome it has now, as a window would have saved it.
  QString SaveFile(const QString& name, const FilterApplication& a) {
    // The outcome is worked out anew from `a`, so a window that opens the file and suggests again
    // should find nothing changed.
    return SaveFile(name, a, OutcomeNow(a));
  }
  // Takes the outcome separately, so that a test can store one the sequence does not make now,
  // such as the part number "HK 999 A10 B-TB/O" below. The path is returned even if the write
  // fails, which is recorded as a failure.
  QString SaveFile(const QString& name, const FilterApplication& a, const SavedOutcome& outcome) {
    const QString path = Path(name);
    EXPECT_TRUE(WriteApplicationFile(path, a, outcome).Ok());
    return path;
  }

  // Searches the form and all its descendants by object name and type. A name that is not found is
  // recorded as a failure with that name, which tells more than a later use of the null pointer
  // would.
  static QAction* Action(QWidget* form, const char* name) {
    auto* action = form->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
  }
  static TSpinField* Spin(QWidget* form, const char* name) {
    auto* spin = form->findChild<TSpinField*>(QString::fromLatin1(name));
    EXPECT_NE(spin, nullptr) << name;
    return spin;
  }
  // Reads the text of the edit field and not the record behind it, so the tests compare what the
  // user sees.
  static QString PartNumber(QWidget* form) { return form->findChild<QLineEdit*>("Filter")->text(); }

  // The window shows `a` (its inputs) and the outcome the sequence makes of it.
  static void ExpectShows(TSelectionForm* form, const FilterApplication& a) {
    // Both sides go through InputsOf, so only the inputs are compared here. The typed texts are
    // checked separately, and the expected part number is computed anew from `a` instead of being
    // taken from a file.
    EXPECT_TRUE(InputsOf(form->ReadApplication()).Choices == InputsOf(a).Choices);
    EXPECT_EQ(form->ReadApplication().Fields.FlowText, a.Fields.FlowText);
    EXPECT_EQ(form->ReadApplication().Fields.MediaText, a.Fields.MediaText);
    EXPECT_EQ(PartNumber(form), OutcomeNow(a).PartNumber);
  }

  // Members are destroyed in reverse order, so the folder, declared first, goes last and its files
  // outlive the program that uses them.
  QTemporaryDir folder;
  // Answers are queued here before the action that needs them, because the dialogs are answered
  // while the action runs. What was asked or said is read from it afterwards.
  FakeDialogs fake;
  std::unique_ptr<TProgram> program;
  // Borrowed from the program in SetUp, like rl, and not deleted here.
  TSelectionForm* hp = nullptr;
  TSelectionForm* rl = nullptr;
};

TEST_F(ApplicationFileWindowTest, FileMenuHasTheNewItemsAboveCloseAndExit) {
  hp->show();
  auto* file = hp->findChild<QMenu*>("File1");
  ASSERT_NE(file, nullptr);
  QStringList texts;
  for (QAction* action : file->actions()) texts << action->text();
  // The two empty texts are the separators, which actions() lists like other items, and the recent
  // files submenu appears through its own action. The comparison therefore fixes the grouping and
  // the order as well as the names.
  EXPECT_EQ(texts, (QStringList{"&New", "&Open...", "Open &Recent", "&Save", "Save &As...", "", "Close", "",
                                "E&xit"}));
  EXPECT_EQ(Action(hp, "New1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
  EXPECT_EQ(Action(hp, "Open1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  EXPECT_EQ(Action(hp, "Close1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
  EXPECT_EQ(Action(hp, "Exit1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
  EXPECT_EQ(Action(hp, "Save1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  EXPECT_EQ(Action(hp, "SaveAs1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
}

TEST_F(ApplicationFileWindowTest, OpensFromTheMenuWithTheFileInTheTitle) {
  const FilterApplication a = HighPressureApplication(UnitSystem::Metric);
  const QString path = SaveFile("pump.brennmoor", a);
  hp->show();
  // Queued before the trigger: trigger() runs the whole opening, dialog included, and returns only
  // when it is done, so the checks can follow at once.
  fake.fileNames.push_back(path);
  Action(hp, "Open1")->trigger();

  EXPECT_EQ(fake.fileDialogCaptions, QStringList{"Open Application"});
  EXPECT_EQ(hp->FilePath(), path);
  ExpectShows(hp, a);
  // "[*]" is Qt's placeholder for the mark of unsaved changes. windowTitle() returns it
  // unreplaced, whether or not the mark is shown, so the mark has to be checked through
  // isWindowModified().
  EXPECT_EQ(hp->windowTitle(), "pump.brennmoor[*] - High Pressure Filters");
  EXPECT_FALSE(hp->isWindowModified());
  EXPECT_EQ(fake.Texts(), QStringList());
  EXPECT_EQ(program->Recent.List(), QStringList{path});
  EXPECT_FALSE(rl->isVisible());
}

TEST_F(ApplicationFileWindowTest, ReturnLineFileFromTheHighPressureWindowOpensInTheReturnLineWindow) {
  const FilterApplication a = ReturnLineApplication(UnitSystem::Metric);
  const QString path = SaveFile("tank.brennmoor", a);
  hp->show();
  // Taken before opening, to show below that the window the command came from keeps its own
  // application when the file belongs to the other window.
  const FilterApplication before = hp->ReadApplication();
  fake.fileNames.push_back(path);
  Action(hp, "Open1")->trigger();

  EXPECT_TRUE(rl->isVisible());
  EXPECT_EQ(rl->FilePath(), path);
  ExpectShows(rl, a);
  EXPECT_EQ(program->RLFilter.ConnectionSize(), u'1');
  EXPECT_TRUE(hp->FilePath().isEmpty());
  EXPECT_TRUE(hp->ReadApplication() == before);
  EXPECT_EQ(fake.dialogTitles, QStringList());  // the connection size came from the file
}

TEST_F(ApplicationFileWindowTest, OpensFromTheRecentList) {
  const QString older = SaveFile("older.brennmoor", HighPressureApplication(UnitSystem::Metric));
  const FilterApplication a = ReturnLineApplication(UnitSystem::Metric);
  const QString newer = SaveFile("newer.brennmoor", a);
  program->Recent.Add(older);
  program->Recent.Add(newer);
  hp->show();
  auto* recent = hp->findChild<QMenu*>("Recent1");
  ASSERT_NE(recent, nullptr);
  // The menu is not popped up here, so the signal that goes before its showing is sent by hand,
  // and the items are read only after it.
  emit recent->aboutToShow();
  QStringList texts;
  for (QAction* action : recent->actions()) texts << action->text();
  // The file added last comes first: older was added before newer, so newer gets the number 1.
  EXPECT_EQ(texts, (QStringList{"&1 newer.brennmoor", "&2 older.brennmoor"}));

  recent->actions().at(0)->trigger();
  EXPECT_EQ(rl->FilePath(), newer);
  ExpectShows(rl, a);
  EXPECT_EQ(fake.fileDialogCaptions, QStringList());
  // Opening a file that is already in the list does not enter it twice, and newer stays in front.
  EXPECT_EQ(program->Recent.List(), (QStringList{newer, older}));

  // A file that is gone: said, and dropped from the list.
  ASSERT_TRUE(QFile::remove(older));
  // The signal is sent again and the item is fetched from the menu again instead of being kept
  // from above, since the items may have been made anew. At index 1 stands older, whose file is
  // now gone.
  emit recent->aboutToShow();
  recent->actions().at(1)->trigger();
  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_EQ(fake.messages[0].Kind, MessageKind::Error);
  // The expected text comes from reading the missing file directly, so the test checks that the
  // window passes the reader's message on unchanged and does not depend on its wording.
  EXPECT_EQ(fake.messages[0].Text, ReadApplicationFile(older).Problem);
  EXPECT_EQ(program->Recent.List(), QStringList{newer});
}

TEST_F(ApplicationFileWindowTest, OpensTheProgramsArgument) {
  const FilterApplication a = ReturnLineApplication(UnitSystem::Metric);
  const QString path = SaveFile("start.brennmoor", a);
  // Neither window has been shown yet. The argument names a return line file, so only that window
  // may appear.
  EXPECT_TRUE(program->OpenAtStart(path));
  EXPECT_TRUE(rl->isVisible());
  EXPECT_FALSE(hp->isVisible());
  EXPECT_EQ(rl->FilePath(), path);
  ExpectShows(rl, a);
}

TEST_F(ApplicationFileWindowTest, OpensADroppedFile) {
  const FilterApplication a = HighPressureApplication(UnitSystem::Metric);
  const QString path = SaveFile("dropped.brennmoor", a);
  hp->show();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  // The events are made by hand and sent straight to the window, with no real drag running, so
  // enter and drop must come in the order a drag would give them. They only point to the mime
  // data, which has to live until both are handled.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(hp, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(hp, &drop);
  EXPECT_EQ(hp->FilePath(), path);
  ExpectShows(hp, a);

  // Dropped on an editable field, it opens too, and no path is typed into the field.
  const QString onFieldPath = SaveFile("onfield.brennmoor", HighPressureApplication(UnitSystem::Metric));
  QMimeData onField;
  onField.setUrls({QUrl::fromLocalFile(onFieldPath)});
  // A line edit normally inserts dropped text. The path is given as text too, so that the check of
  // the field below would notice if that happened.
  onField.setText(onFieldPath);
  // The events go to the editor inside the spin field, because in a real drop the innermost widget
  // under the mouse gets them first.
  QLineEdit* flow = Spin(hp, "EFlowRate")->Editor();
  QDragEnterEvent fieldEnter(QPoint(2, 2), Qt::CopyAction, &onField, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(flow, &fieldEnter);
  EXPECT_TRUE(fieldEnter.isAccepted());
  QDropEvent fieldDrop(QPointF(2, 2), Qt::CopyAction, &onField, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(flow, &fieldDrop);
  EXPECT_EQ(hp->FilePath(), onFieldPath);
  // 45 is the flow of the application in both dropped files, so the field must read the same as
  // before the second drop.
  EXPECT_EQ(flow->text(), "45");

  // Another kind of file is not taken.
  QMimeData text;
  text.setUrls({QUrl::fromLocalFile(Path("notes.txt"))});
  QDragEnterEvent other(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  // Cleared beforehand, so that the check below depends on what the window does and not on the
  // state a new event starts in.
  other.setAccepted(false);
  QCoreApplication::sendEvent(hp, &other);
  EXPECT_FALSE(other.isAccepted());
}

TEST_F(ApplicationFileWindowTest, TitleMarksUnsavedChangesUntilSaved) {
  const QString path = SaveFile("mark.brennmoor", HighPressureApplication(UnitSystem::Metric));
  hp->show();
  EXPECT_EQ(hp->windowTitle(), "High Pressure Filters");
  ASSERT_TRUE(hp->OpenApplicationFile(path));
  EXPECT_FALSE(hp->isWindowModified());

  Spin(hp, "EFlowRate")->SetText("60");
  EXPECT_TRUE(hp->isWindowModified());
  EXPECT_TRUE(hp->HasUnsavedChanges());
  // Back to what the file holds, and suggested again: nothing left to save.
  Spin(hp, "EFlowRate")->SetText("45");
  EXPECT_TRUE(hp->isWindowModified());  // the file holds a suggestion, the window none
  // Suggesting again for 45 gives the outcome the file holds, so the mark goes away without a
  // save. It follows from comparing contents, not from whether a field was ever touched.
  hp->findChild<QPushButton*>("TarnwickBtn")->click();
  EXPECT_FALSE(hp->isWindowModified());

  Spin(hp, "EFlowRate")->SetText("60");
  // This time the flow stays at 60, so the new suggestion cannot bring the window back to what the
  // file holds.
  hp->findChild<QPushButton*>("TarnwickBtn")->click();
  ASSERT_TRUE(hp->isWindowModified());
  Action(hp, "Save1")->trigger();
  EXPECT_FALSE(hp->isWindowModified());
  EXPECT_EQ(fake.fileDialogCaptions, QStringList());  // saved to its file, no dialog
  const FilterApplication now = hp->ReadApplication();
  // The whole file is compared byte by byte with what the file writer makes of the window's
  // present application.
  EXPECT_EQ(ReadAll(path), ApplicationFileBytes(now, OutcomeOf(now.Choices)));
  // Both sides of the comparison above come from the window, so it would also hold if the flow had
  // gone back to 45. This check rules that out.
  EXPECT_EQ(now.Fields.FlowText, "60");
}

// Saved by the window: the same bytes as the file writer makes of the window's application, and
// reopened it gives the same application and part number.
TEST_F(ApplicationFileWindowTest, SaveAsWritesTheApplicationFileBytes) {
  rl->show();
  // The application is put into the window without a file, so the window has no path and Save has
  // to ask for one.
  rl->ShowApplication(ReturnLineApplication(UnitSystem::Metric));
  const QString partNumber = PartNumber(rl);
  // Required before going on: with an empty part number, the comparison after reading the file
  // back could hold without showing anything.
  ASSERT_FALSE(partNumber.isEmpty());
  fake.fileNames.push_back(Path("copy"));  // the suffix is added
  Action(rl, "Save1")->trigger();          // never saved: Save asks for a name
  const QString path = Path("copy.brennmoor");
  EXPECT_EQ(fake.fileDialogCaptions, QStringList{"Save Application As"});
  EXPECT_EQ(rl->FilePath(), path);
  const FilterApplication saved = rl->ReadApplication();
  EXPECT_EQ(ReadAll(path), ApplicationFileBytes(saved, OutcomeOf(saved.Choices)));
  EXPECT_EQ(rl->windowTitle(), "copy.brennmoor[*] - Return Line Filters");
  EXPECT_FALSE(rl->isWindowModified());
  EXPECT_EQ(program->Recent.List(), QStringList{path});

  const ApplicationRead read = ReadApplicationFile(path);
  ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
  EXPECT_TRUE(InputsOf(read.Saved->Application) == InputsOf(saved));
  EXPECT_EQ(read.Saved->Outcome.PartNumber, partNumber);

  // Save As with the dialog cancelled writes nothing and keeps the file.
  Action(rl, "SaveAs1")->trigger();
  EXPECT_EQ(rl->FilePath(), path);
  // No second name was queued, so this one unanswered dialog is the Save As dialog, which the fake
  // treats as cancelled.
  EXPECT_EQ(fake.unansweredDialogs, 1);
}

// A name typed without the suffix gets it before anything is looked up: an existing file of that
// name is replaced only when the user says so.
TEST_F(ApplicationFileWindowTest, SaveAsWithoutTheSuffixAsksBeforeReplacingAFileOfThatName) {
  const QString there = SaveFile("there.brennmoor", HighPressureApplication(UnitSystem::Metric));
  const QByteArray before = ReadAll(there);
  rl->show();
  rl->ShowApplication(ReturnLineApplication(UnitSystem::Metric));
  const QString question = "\"there.brennmoor\" already exists. Do you want to replace it?";
  // The refusal has to come first, while the existing file still has its first contents. With
  // false, the save returns false, the bytes stay and the window has no path. With true, the save
  // returns true, the return line application replaces the high pressure one and the window takes
  // the path.
  for (const bool replace : {false, true}) {
    fake.fileNames.push_back(Path("there"));
    fake.replaceAnswers.push_back(replace);
    EXPECT_EQ(rl->SaveApplicationAs(), replace);
    // Takes the question out of the record, so that the second pass finds its own question first.
    EXPECT_EQ(fake.replaceQuestions.takeFirst(), question);
    EXPECT_EQ(ReadAll(there) == before, !replace) << replace;
    EXPECT_EQ(rl->FilePath(), replace ? there : QString());
  }
  // A file the user made read-only is not replaced, and the window keeps its file.
  const QString locked = SaveFile("locked.brennmoor", ReturnLineApplication(UnitSystem::Metric));
  // Leaves only read permission, so the file exists but must not be written.
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  fake.fileNames.push_back(locked);
  EXPECT_FALSE(rl->SaveApplicationAs());
  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_EQ(fake.messages[0].Text, SaveFailedText("locked.brennmoor", "the file is write-protected"));
  // Still the file saved in the second pass of the loop: a failed save must not move the window to
  // the new name.
  EXPECT_EQ(rl->FilePath(), there);
  EXPECT_EQ(fake.unansweredDialogs, 0);
}

// File > New: the fresh window of the program's start, untitled, after asking for what is unsaved.
TEST_F(ApplicationFileWindowTest, NewStartsAFreshUntitledApplication) {
  hp->show();
  // The state of a window in which nothing was opened or typed. New has to bring back exactly
  // this.
  const FilterApplication fresh = hp->ReadApplication();
  const QString path = SaveFile("old.brennmoor", HighPressureApplication(UnitSystem::Metric));
  ASSERT_TRUE(hp->OpenApplicationFile(path));
  Spin(hp, "EFlowRate")->SetText("60");
  // With Cancel, NewApplication returns false and the file and the change to 60 stay in the
  // window, which is why the next New has to ask again.
  fake.unsavedAnswers.push_back(UnsavedAnswer::Cancel);
  EXPECT_FALSE(hp->NewApplication());
  EXPECT_EQ(hp->FilePath(), path);

  fake.unsavedAnswers.push_back(UnsavedAnswer::Discard);
  Action(hp, "New1")->trigger();
  // Two equal questions, one from the cancelled call and one from the menu command. Discarding
  // leads to no further question.
  EXPECT_EQ(fake.unsavedQuestions, QStringList(2, UnsavedChangesText("old.brennmoor")));
  EXPECT_TRUE(hp->FilePath().isEmpty());
  EXPECT_EQ(hp->windowTitle(), "High Pressure Filters");
  EXPECT_TRUE(hp->ReadApplication() == fresh);
  EXPECT_TRUE(PartNumber(hp).isEmpty());
  EXPECT_FALSE(hp->HasUnsavedChanges());
  EXPECT_EQ(fake.Texts(), QStringList()) << "no suggestion is made for the fresh application";
  // Ctrl+S now asks for a name: the old file is not overwritten with a new customer.
  Spin(hp, "EFlowRate")->SetText("50");
  const QByteArray old = ReadAll(path);
  // No file name is queued, so the dialog ends as cancelled and nothing is written. What matters
  // is that Save asks at all instead of using the old path.
  Action(hp, "Save1")->trigger();
  EXPECT_EQ(fake.fileDialogCaptions, QStringList{"Save Application As"});
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(program->Recent.List(), QStringList{path}) << "the recent list keeps the old file";
}

// The order details dialog shows the opened file's texts, not the order details file's.
TEST_F(ApplicationFileWindowTest, TheOrderDetailsAreTheFilesOwn) {
  FilterApplication a = HighPressureApplication(UnitSystem::Metric);
  // A reference into the variant, so that the texts set below reach `a` itself. A copy would leave
  // the saved file without them.
  auto& record = std::get<THPFilter>(a.Choices);
  record.ApplicationDesc = QStringLiteral("Press 4");
  record.OrderReference = QStringLiteral("PO-17");
  ASSERT_TRUE(hp->OpenApplicationFile(SaveFile("order.brennmoor", a)));
  ASSERT_TRUE(hp->findChild<QPushButton*>("OrderBtn")->isEnabled());
  QStringList shown;
  // Queued before the click, because the dialog runs inside it. The fields are read while the
  // dialog is open, and the cancel result then closes it without taking anything over.
  fake.QueueAnswer([&](QDialog* dialog) {
    for (const char* name : {"ECompanyName", "EApplicationDesc", "EOrderRef"})
      shown << dialog->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    return ResultCancel;
  });
  hp->findChild<QPushButton*>("OrderBtn")->click();
  EXPECT_EQ(shown, (QStringList{"Fenmoor Hydraulics", "Press 4", "PO-17"}));
  // Looking at the order details and cancelling must not count as a change.
  EXPECT_FALSE(hp->HasUnsavedChanges());
}

TEST_F(ApplicationFileWindowTest, AFailedSaveIsReportedAndKeepsTheWindowUnsaved) {
  rl->show();
  rl->ShowApplication(ReturnLineApplication(UnitSystem::Metric));
  // The folder in this path is never created, so the file cannot be opened for writing.
  fake.fileNames.push_back(Path("no such folder/x.brennmoor"));
  Action(rl, "SaveAs1")->trigger();
  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_EQ(fake.messages[0].Kind, MessageKind::Error);
  // Only the beginning is compared, as the reason for the failure follows the colon.
  EXPECT_TRUE(fake.messages[0].Text.startsWith("The application could not be saved to \"x.brennmoor\": "))
      << fake.messages[0].Text.toStdString();
  // A path that could not be written becomes neither the window's file nor an entry in the recent
  // list.
  EXPECT_TRUE(rl->FilePath().isEmpty());
  EXPECT_TRUE(program->Recent.List().isEmpty());
}

// "Exit" with unsaved changes to a file: each answer of the question.
class UnsavedQuestionTest : public ApplicationFileWindowTest,
                            public ::testing::WithParamInterface<UnsavedAnswer> {};

TEST_P(UnsavedQuestionTest, ExitAsksSaveDiscardOrCancel) {
  const QString path = SaveFile("asked.brennmoor", HighPressureApplication(UnitSystem::Metric));
  const QByteArray before = ReadAll(path);
  hp->show();
  ASSERT_TRUE(hp->OpenApplicationFile(path));
  Spin(hp, "EFlowRate")->SetText("60");
  fake.unsavedAnswers.push_back(GetParam());
  Action(hp, "Exit1")->trigger();

  EXPECT_EQ(fake.unsavedQuestions, QStringList{UnsavedChangesText("asked.brennmoor")});
  // The wording is written out once here. The check above takes its text from the same function as
  // the tests below, so it would not notice a change in the sentence itself.
  EXPECT_EQ(fake.unsavedQuestions.first(),
            "The application \"asked.brennmoor\" has unsaved changes. Do you want to save them?");
  // Whether the program ended is read from the main form being hidden. The program object lives on
  // until TearDown, so the windows can still be read below.
  const bool ended = !program->MainForm()->isVisible();
  switch (GetParam()) {
    case UnsavedAnswer::Save: {
      EXPECT_TRUE(ended);
      const FilterApplication now = hp->ReadApplication();
      EXPECT_EQ(ReadAll(path), ApplicationFileBytes(now, OutcomeOf(now.Choices)));
      // Makes sure the flow of 60 really reached the file, which held 45 before.
      EXPECT_NE(ReadAll(path), before);
      break;
    }
    case UnsavedAnswer::Discard:
      EXPECT_TRUE(ended);
      EXPECT_EQ(ReadAll(path), before);
      break;
    case UnsavedAnswer::Cancel:
      EXPECT_FALSE(ended);
      EXPECT_EQ(ReadAll(path), before);
      EXPECT_TRUE(hp->isWindowModified());
      EXPECT_EQ(Spin(hp, "EFlowRate")->Text(), "60");
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(EachAnswer, UnsavedQuestionTest,
                         ::testing::Values(UnsavedAnswer::Save, UnsavedAnswer::Discard,
                                           UnsavedAnswer::Cancel),
                         [](const ::testing::TestParamInfo<UnsavedAnswer>& info) {
                           // The names become part of the test names, so they must be unique and
                           // may hold only letters, digits and underscores. Cancel leaves the
                           // switch for the last return, so the function returns a value on every
                           // path while each answer still has its own case.
                           switch (info.param) {
                             case UnsavedAnswer::Save:
                               return std::string("Save");
                             case UnsavedAnswer::Discard:
                               return std::string("Discard");
                             case UnsavedAnswer::Cancel:
                               break;
                           }
                           return std::string("Cancel");
                         });

TEST_F(ApplicationFileWindowTest, ClosingTheProgramAsksOnlyForUnsavedChanges) {
  // Never changed, and a suggestion alone: nothing is asked.
  hp->show();
  Spin(hp, "EFlowRate")->SetText("0");
  hp->findChild<QPushButton*>("TarnwickBtn")->click();
  // Drops whatever the suggestion recorded, so that the checks below see only what closing does.
  fake.Clear();
  // Saved and unchanged: nothing is asked either.
  const QString path = SaveFile("quiet.brennmoor", ReturnLineApplication(UnitSystem::Metric));
  // Now both windows hold something when the main form closes. No answer is queued, because no
  // question may come.
  ASSERT_TRUE(rl->OpenApplicationFile(path));
  program->MainForm()->close();
  EXPECT_EQ(fake.unsavedQuestions, QStringList());
  EXPECT_FALSE(program->MainForm()->isVisible());
}

TEST_F(ApplicationFileWindowTest, AChangedUntitledApplicationAsksBeforeTheProgramEnds) {
  hp->show();
  Spin(hp, "EFlowRate")->SetText("60");
  EXPECT_TRUE(hp->HasUnsavedChanges());
  // Cancel keeps the program; Exit asks the same; Discard lets it end.
  fake.unsavedAnswers = {UnsavedAnswer::Cancel, UnsavedAnswer::Cancel, UnsavedAnswer::Discard};
  // The answers are used up in order, one for each attempt: this close takes the first Cancel,
  // Exit the second, and the last close takes Discard.
  program->MainForm()->close();
  EXPECT_TRUE(program->MainForm()->isVisible());
  Action(hp, "Exit1")->trigger();
  EXPECT_TRUE(program->MainForm()->isVisible());
  program->MainForm()->close();
  // One question for each attempt, each naming "Untitled" because the application has no file.
  EXPECT_EQ(fake.unsavedQuestions, QStringList(3, UnsavedChangesText("Untitled")));
  EXPECT_FALSE(program->MainForm()->isVisible());
}

TEST_F(ApplicationFileWindowTest, ClosingTheStartWindowAsksForTheReturnLineWindowToo) {
  const QString path = SaveFile("lk.brennmoor", ReturnLineApplication(UnitSystem::Metric));
  ASSERT_TRUE(rl->OpenApplicationFile(path));
  Spin(rl, "EFlowRate")->SetText("20");
  // The main form is the one being closed, but the question is about the return line window's
  // file. Cancelling it there keeps the whole program open.
  fake.unsavedAnswers.push_back(UnsavedAnswer::Cancel);
  program->MainForm()->close();
  EXPECT_EQ(fake.unsavedQuestions, QStringList{UnsavedChangesText("lk.brennmoor")});
  EXPECT_TRUE(program->MainForm()->isVisible());
}

TEST_F(ApplicationFileWindowTest, OpeningOverUnsavedChangesAsksFirst) {
  const QString first = SaveFile("first.brennmoor", HighPressureApplication(UnitSystem::Metric));
  const QString second = SaveFile("second.brennmoor", HighPressureApplication(UnitSystem::Metric));
  hp->show();
  ASSERT_TRUE(hp->OpenApplicationFile(first));
  Spin(hp, "EFlowRate")->SetText("60");
  fake.unsavedAnswers.push_back(UnsavedAnswer::Cancel);
  // Both files hold the same application, so the flow of 60 and the first path show that the
  // second file was not opened. Without the question, the flow would have gone back to 45.
  EXPECT_FALSE(hp->OpenApplicationFile(second));
  EXPECT_EQ(hp->FilePath(), first);
  EXPECT_EQ(Spin(hp, "EFlowRate")->Text(), "60");
}

TEST_F(ApplicationFileWindowTest, AFileInUsUnitsOpensInUsUnitsInAMetricWindow) {
  // Required at the start: if the window were already in US units, opening the file would show
  // nothing about a change of units.
  ASSERT_EQ(rl->Units(), UnitSystem::Metric);
  const FilterApplication us = ReturnLineApplication(UnitSystem::UsCustomary);
  const QString path = SaveFile("us.brennmoor", us);
  ASSERT_TRUE(rl->OpenApplicationFile(path));
  EXPECT_EQ(rl->Units(), UnitSystem::UsCustomary);
  EXPECT_EQ(rl->ReadApplication().Units, UnitSystem::UsCustomary);
  EXPECT_EQ(rl->ReadApplication().Fields.FlowText, us.Fields.FlowText);
  EXPECT_EQ(rl->ReadApplication().Fields.HotTempText, us.Fields.HotTempText);
  EXPECT_EQ(rl->findChild<QLabel*>("FlowRateLabel")->text(), "gal/min");
  EXPECT_EQ(rl->findChild<QLabel*>("TemperatureLabel")->text(), "\u00B0F");
  EXPECT_TRUE(rl->findChild<QAction*>("UsUnits1")->isChecked());
  // The window's pressure options and calculation view have units of their own to follow the file,
  // or they would show metric values beside a US application.
  EXPECT_EQ(program->RLPressureOptions()->Units(), UnitSystem::UsCustomary);
  EXPECT_EQ(program->RLViewCalc()->Units(), UnitSystem::UsCustomary);
  EXPECT_EQ(PartNumber(rl), OutcomeNow(us).PartNumber);
  EXPECT_EQ(fake.Texts(), QStringList()) << "nothing was converted";
  EXPECT_FALSE(rl->isWindowModified());
  // Saved again, the file stays in US units with its numbers.
  ASSERT_TRUE(rl->SaveApplication());
  const ApplicationRead saved = ReadApplicationFile(path);
  ASSERT_TRUE(saved.Ok()) << saved.Problem.toStdString();
  EXPECT_EQ(saved.Saved->Application.Units, UnitSystem::UsCustomary);
  EXPECT_EQ(saved.Saved->Application.Fields.FlowText, us.Fields.FlowText);
  EXPECT_EQ(saved.Saved->Application.Fields.HotTempText, us.Fields.HotTempText);
  // The other window keeps the program's units.
  EXPECT_EQ(hp->Units(), UnitSystem::Metric);
  EXPECT_EQ(program->PressureOptions()->Units(), UnitSystem::Metric);

  // Converted by the user, it is a change; a metric file then opens in metric again.
  rl->findChild<QAction*>("MetricUnits1")->trigger();
  // The expected text is the conversion of the original US application, so the window's own
  // conversion has to agree with ConvertedTo.
  EXPECT_EQ(rl->ReadApplication().Fields.FlowText, ConvertedTo(us, UnitSystem::Metric).Fields.FlowText);
  EXPECT_TRUE(rl->isWindowModified());
  EXPECT_TRUE(rl->HasUnsavedChanges());
  fake.unsavedAnswers.push_back(UnsavedAnswer::Discard);
  // This is the US file again: after Discard the window goes back from metric to US units, and the
  // conversion no longer counts as a change.
  ASSERT_TRUE(rl->OpenApplicationFile(path));
  EXPECT_EQ(rl->Units(), UnitSystem::UsCustomary);
  EXPECT_FALSE(rl->isWindowModified());
}

// A file in oil mode that holds no viscosities: the window shows the oil's, and that is no change.
TEST_F(ApplicationFileWindowTest, TheSuggestionsOwnFieldTextsAreNoUnsavedChange) {
  const FilterApplication a = ReturnLineApplication(UnitSystem::Metric);
  // The case depends on this: if the sample application held a viscosity, the window would have
  // nothing to fill in.
  ASSERT_TRUE(a.Fields.HotViscosityText.isEmpty());
  ASSERT_TRUE(rl->OpenApplicationFile(SaveFile("oil.brennmoor", a)));
  // The window now holds a text that the file leaves empty. The two checks below still find no
  // change, so the raw field texts alone must not decide what counts as unsaved.
  EXPECT_FALSE(rl->ReadApplication().Fields.HotViscosityText.isEmpty());
  EXPECT_FALSE(rl->isWindowModified());
  EXPECT_FALSE(rl->HasUnsavedChanges());
}

TEST_F(ApplicationFileWindowTest, AUsFileWithAnotherPartNumberSaysOnlyThat) {
  const FilterApplication us = HighPressureApplication(UnitSystem::UsCustomary);
  SavedOutcome old = OutcomeNow(us);
  old.PartNumber = QStringLiteral("HK 999 A10 B-TB/O");
  ASSERT_TRUE(hp->OpenApplicationFile(SaveFile("us-old.brennmoor", us, old)));
  EXPECT_EQ(hp->Units(), UnitSystem::UsCustomary);
  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_EQ(fake.messages[0].Kind, MessageKind::Warning);
  EXPECT_TRUE(fake.messages[0].Text.startsWith(
      "The part number has changed since the application was saved: it was \"HK 999 A10 B-TB/O\""))
      << fake.messages[0].Text.toStdString();
  // The saved pressure drops come from the same US application, so they must compare as equal, and
  // the message may speak only of the part number.
  EXPECT_FALSE(fake.messages[0].Text.contains("drops")) << fake.messages[0].Text.toStdString();
}

TEST_F(ApplicationFileWindowTest, AChangedOutcomeIsNamedInOneMessage) {
  const FilterApplication a = HighPressureApplication(UnitSystem::Metric);
  SavedOutcome old = OutcomeNow(a);
  // Copied before the edits below, so it keeps the outcome the window should arrive at.
  const SavedOutcome now = old;
  old.PartNumber = QStringLiteral("HK 999 A10 B-TB/O");
  // A second difference beside the part number. Both have to appear in the single message counted
  // below.
  old.OperatingDrop += 0.5;
  const QString path = SaveFile("old.brennmoor", a, old);
  ASSERT_TRUE(hp->OpenApplicationFile(path));
  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_EQ(fake.messages[0].Kind, MessageKind::Warning);
  const QString text = fake.messages[0].Text;
  EXPECT_TRUE(
      text.startsWith(QStringLiteral("The part number has changed since the application was saved: it "
                                     "was \"HK 999 A10 B-TB/O\", it is now \"%1\".")
                          .arg(now.PartNumber)))
      << text.toStdString();
  EXPECT_TRUE(text.contains("The pressure drops have changed")) << text.toStdString();
  EXPECT_EQ(PartNumber(hp), now.PartNumber);
  // The file's outcome is not the window's: saving would change it.
  EXPECT_TRUE(hp->isWindowModified());
}

// A refused file: its problem in an error box, and nothing of either window changed.
struct Refusal {
  const char* Name;
  // Makes the file when the test runs and not when the table is built, since the temporary folder
  // exists only then. A case may also just name a path and write nothing.
  std::function<QString(const QString& folder, const QByteArray& valid)> Make;  // the file's path
};

// Writes the bytes directly and not through WriteApplicationFile, so that a file can be wrong in
// ways the writer would not produce.
QString Planted(const QString& folder, const char* name, const QByteArray& bytes) {
  const QString path = QDir(folder).filePath(QString::fromLatin1(name));
  Put(path, bytes);
  return path;
}

// The valid file with one value replaced.
QByteArray Edited(const QByteArray& valid, const std::function<void(QJsonObject&)>& edit) {
  // The change is made on the parsed object, which is then written out again. Everything else
  // keeps its value, so the edited value alone is what makes the file differ in content.
  QJsonObject file = QJsonDocument::fromJson(valid).object();
  edit(file);
  return QJsonDocument(file).toJson();
}

const Refusal Refusals[] = {
    {"Missing",
     [](const QString& folder, const QByteArray&) { return QDir(folder).filePath("gone.brennmoor"); }},
    {"Folder",
     [](const QString& folder, const QByteArray&) {
       // A folder with the right suffix: the path exists, but it cannot be read as a file.
       QDir(folder).mkdir("dir.brennmoor");
       return QDir(folder).filePath("dir.brennmoor");
     }},
    {"TooLarge",
     [](const QString& folder, const QByteArray&) {
       // One byte over the limit, the smallest size that has to be refused for its length.
       return Planted(folder, "big.brennmoor", QByteArray(ApplicationFileMaxBytes + 1, ' '));
     }},
    {"NotJson",
     [](const QString& folder, const QByteArray&) { return Planted(folder, "x.brennmoor", "{ not"); }},
    {"OtherFormat",
     [](const QString& folder, const QByteArray& valid) {
       return Planted(folder, "other.brennmoor",
                      Edited(valid, [](QJsonObject& f) { f["format"] = "something-else"; }));
     }},
    {"NewerVersion",
     [](const QString& folder, const QByteArray& valid) {
       return Planted(folder, "newer.brennmoor", Edited(valid, [](QJsonObject& f) { f["version"] = 2; }));
     }},
    {"FlowOutOfRange",
     [](const QString& folder, const QByteArray& valid) {
       return Planted(folder, "flow.brennmoor", Edited(valid, [](QJsonObject& f) {
                        // toObject() returns a copy, so the changed object has to be put back into
                        // the file. Without that step the file would stay valid. The seal below is
                        // handled in the same way.
                        QJsonObject conditions = f["conditions"].toObject();
                        conditions["flow"] = 100000;
                        f["conditions"] = conditions;
                      }));
     }},
    {"UnknownSealCode",
     [](const QString& folder, const QByteArray& valid) {
       return Planted(folder, "seal.brennmoor", Edited(valid, [](QJsonObject& f) {
                        QJsonObject seal = f["seal"].toObject();
                        seal["code"] = "Q";
                        f["seal"] = seal;
                      }));
     }},
};

TEST_F(ApplicationFileWindowTest, EachRefusalLeavesEveryControlAsItWas) {
  // Both windows hold an application, one of them from a file.
  const QString kept = SaveFile("kept.brennmoor", ReturnLineApplication(UnitSystem::Metric));
  // The return line window has a file and the high pressure window below has none, so the loop
  // checks that a refusal keeps both a path and the lack of one.
  ASSERT_TRUE(rl->OpenApplicationFile(kept));
  hp->show();
  hp->ShowApplication(HighPressureApplication(UnitSystem::Metric));
  const QByteArray valid = ApplicationFileBytes(HighPressureApplication(UnitSystem::Metric), {});
  // Drops what the preparation recorded. The states below are taken after it and hold for all
  // refusals together, since each must leave the windows as they were for the next.
  fake.Clear();
  const FilterApplication hpBefore = hp->ReadApplication();
  const FilterApplication rlBefore = rl->ReadApplication();
  const QString hpPart = PartNumber(hp);
  const QString rlTitle = rl->windowTitle();
  const QStringList recentBefore = program->Recent.List();

  for (const Refusal& refusal : Refusals) {
    const QString path = refusal.Make(folder.path(), valid);
    // Reading the file directly shows that it is refused by the reader itself, and gives the
    // message that both windows have to repeat.
    const ApplicationRead read = ReadApplicationFile(path);
    ASSERT_FALSE(read.Ok()) << refusal.Name;
    fake.Clear();
    // Tried from both windows, because a file can be opened from the window it does not belong to.
    // The records are cleared after each attempt, so the count of one message applies to each
    // window by itself.
    for (TSelectionForm* from : {hp, rl}) {
      EXPECT_FALSE(from->OpenApplicationFile(path)) << refusal.Name;
      ASSERT_EQ(fake.messages.size(), 1) << refusal.Name;
      EXPECT_EQ(fake.messages[0].Kind, MessageKind::Error) << refusal.Name;
      EXPECT_EQ(fake.messages[0].Text, read.Problem) << refusal.Name;
      fake.Clear();
    }
    // Checked after both attempts and for both windows, so a refusal that changed the other window
    // would be noticed too.
    EXPECT_TRUE(hp->ReadApplication() == hpBefore) << refusal.Name;
    EXPECT_TRUE(rl->ReadApplication() == rlBefore) << refusal.Name;
    EXPECT_EQ(PartNumber(hp), hpPart) << refusal.Name;
    EXPECT_TRUE(hp->FilePath().isEmpty()) << refusal.Name;
    EXPECT_EQ(rl->FilePath(), kept) << refusal.Name;
    EXPECT_EQ(rl->windowTitle(), rlTitle) << refusal.Name;
    // A refused path is not added to the list, and the entry of the file opened before stays.
    EXPECT_EQ(program->Recent.List(), recentBefore) << refusal.Name;
  }
}

}  // namespace
