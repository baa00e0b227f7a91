// The installer window: its controls, the install flow with its busy and idle states, the error
// paths, the folder picker and Exit. The install runs for real into temporary folders; messages
// and the picker go through FakeSetupDialogs.

#include "installer/setup_form.h"

#include "installer/copy_animation.h"
#include "installer/desktop_entry.h"
#include "installer/install_steps.h"
#include "installer/native_names.h"
#include "installer/setup_language.h"
#include "installer/travek_logo.h"

#include "tests/installer/fake_setup_dialogs.h"
#include "tests/installer/install_fixture.h"
#include "tests/support/marking_translator.h"

#include "brennmoor_version.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// What a person sees of the window at one moment.
struct WindowState {
  QString Status;
  bool PanelVisible = false;
  bool AnimationRunning = false;
  bool ControlsEnabled = false;
  std::optional<Qt::CursorShape> Cursor;  // the application's override cursor, if any
  bool WindowVisible = false;

  // The positional values here and in Busy() follow the order of the fields above, so a new field
  // has to be added to both lists at its own place. The status is a parameter because a finished
  // install looks idle but for its text and cursor.
  static WindowState Idle(const QString& status = {}) {
    return {status, false, false, true, std::nullopt, true};
  }
  static WindowState Busy() {
    return {QStringLiteral("Copying files..."), true, true, false, Qt::WaitCursor, true};
  }
  // Compares field by field, so one EXPECT_EQ on State() checks the whole window, with any field
  // added later.
  bool operator==(const WindowState&) const = default;
};

// GoogleTest prints a failed comparison through this operator. A missing override cursor is
// written as -1, since 0 is already Qt::ArrowCursor.
std::ostream& operator<<(std::ostream& out, const WindowState& s) {
  return out << "{status '" << s.Status.toStdString() << "', panel " << s.PanelVisible << ", animation "
             << s.AnimationRunning << ", controls " << s.ControlsEnabled << ", cursor "
             << (s.Cursor ? static_cast<int>(*s.Cursor) : -1) << ", visible " << s.WindowVisible << "}";
}

// Gives each test its own temporary folders, fake dialogs and window. A test opens the window,
// clicks, and then compares State() and the files on disk with what it expects. The install runs
// inside click(), so its results can be read as soon as that call returns.
class SetupFormTest : public ::testing::Test {
 protected:
  // The variable has to be changed before UserApplicationsFolder() is asked, so that menu entries
  // land under the temporary root and not in the real user's data folder.
  void SetUp() override {
    previousDataHome_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(folders.Root() + QStringLiteral("/data")));
    shortcuts = std::make_unique<DesktopEntryShortcuts>(UserApplicationsFolder());
  }
  // The window goes first, while the dialogs and shortcuts it was built with still exist. Qt
  // stacks override cursors and restoreOverrideCursor() takes off one, hence the loop: a cursor
  // left by a failed test would otherwise show up in State() in the next test of this process.
  void TearDown() override {
    form.reset();
    qputenv("XDG_DATA_HOME", previousDataHome_);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }

  // The window as main() makes it for an ordinary user whose home is the temporary home folder.
  TSetupForm& Open(const QString& installerFolder = {}) {
    // A second call in one test replaces the window but keeps the folders and the recorded
    // messages, like starting the installer again on the same disk. An empty argument stands for
    // the fixture's own installer folder.
    form = std::make_unique<TSetupForm>(
        dialogs, *shortcuts, installerFolder.isEmpty() ? folders.InstallerFolder() : installerFolder,
        DefaultTargetFolder(false, folders.Home()));
    // isVisible() of a child is false until its window is shown, so State() needs this to tell
    // whether the panel is up.
    form->show();
    return *form;
  }

  template <typename T>
  T* Child(const char* name) {
    // The search goes by type and object name together, so renaming a control or changing its
    // class in the form fails here, with the name in the message.
    T* child = form->findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  WindowState State() {
    WindowState state;
    state.Status = Child<QStatusBar>("StatusBar1")->currentMessage();
    state.PanelVisible = Child<QFrame>("Panel1")->isVisible();
    state.AnimationRunning = Child<TCopyAnimation>("Animate1")->IsActive();
    const bool pathBtn = Child<QPushButton>("PathBtn")->isEnabled();
    const bool installBtn = Child<QPushButton>("InstallBtn")->isEnabled();
    const bool exitBtn = Child<QPushButton>("ExitBtn")->isEnabled();
    // The three buttons must be switched together; after this check one of them can stand for all
    // in ControlsEnabled.
    EXPECT_TRUE(pathBtn == installBtn && installBtn == exitBtn);
    state.ControlsEnabled = installBtn;
    if (const QCursor* cursor = QApplication::overrideCursor()) state.Cursor = cursor->shape();
    state.WindowVisible = form->isVisible();
    return state;
  }

  // Records the window's state at every message box.
  void RecordStatesAtMessages() {
    // The hook runs while the fake box counts as open, the moment when the window behind it can be
    // examined. Set it before the first message: statesAtMessages[i] then belongs to
    // dialogs.Messages[i].
    dialogs.WhileShown = [this](const ShownMessage&) { statesAtMessages.push_back(State()); };
  }

  // Queues the picker's answer before pressing the button that asks for it. On return the install
  // is over, message box included, whether it worked or not.
  void ChooseFolderAndInstall(const QString& folder) {
    dialogs.FolderAnswers.push_back(folder);
    Child<QPushButton>("PathBtn")->click();
    EXPECT_EQ(Child<QLineEdit>("PathEdit")->text(), folder);
    Child<QPushButton>("InstallBtn")->click();
  }

  // Members are destroyed in reverse order, so the window goes before the shortcuts and dialogs it
  // uses, and the temporary folders outlast them.
  InstallFolders folders;
  FakeSetupDialogs dialogs;
  std::unique_ptr<DesktopEntryShortcuts> shortcuts;
  std::unique_ptr<TSetupForm> form;
  std::vector<WindowState> statesAtMessages;

 private:
  QByteArray previousDataHome_;
};

TEST_F(SetupFormTest, ShowsEveryControlWithItsTextAndStartsIdle) {
  TSetupForm& window = Open();
  EXPECT_EQ(window.windowTitle(), "Setup");
  EXPECT_FALSE(window.windowIcon().isNull());
  const struct {
    const char* Name;
    const char* Text;
  } labels[] = {{"Label15", "\u00AE"},
                {"Label1", "Install"},
                {"ProductName", "Brennmoor"},
                {"Version", "Version " BRENNMOOR_VERSION},
                {"Label2", "Installation Path:"}};
  for (const auto& l : labels) EXPECT_EQ(Child<QLabel>(l.Name)->text(), QString::fromUtf8(l.Text)) << l.Name;
  const struct {
    const char* Name;
    const char* Text;
  } buttons[] = {{"PathBtn", "Change Installation Path..."}, {"InstallBtn", "Install"}, {"ExitBtn", "E&xit"}};
  for (const auto& b : buttons)
    EXPECT_EQ(Child<QPushButton>(b.Name)->text(), QString::fromUtf8(b.Text)) << b.Name;
  EXPECT_FALSE(Child<QLabel>("Notice")->text().isEmpty());
  EXPECT_TRUE(Child<QLabel>("Notice")->alignment() & Qt::AlignRight);
  EXPECT_EQ(Child<QLabel>("Label2")->buddy(), Child<QLineEdit>("PathEdit"));
  EXPECT_GT(Child<QLabel>("ProductName")->font().pointSizeF(), window.font().pointSizeF());
  EXPECT_TRUE(Child<QLabel>("ProductName")->font().bold());
  EXPECT_GT(Child<QLabel>("Label1")->font().pointSizeF(), window.font().pointSizeF());

  auto* path = Child<QLineEdit>("PathEdit");
  EXPECT_EQ(path->text(), folders.Home() + QStringLiteral("/.local/opt/Travek/Brennmoor/"));
  EXPECT_TRUE(path->isReadOnly());
  EXPECT_EQ(path->palette().color(QPalette::Base), path->palette().color(QPalette::Button));

  // The registered sign stands at the upper right of the logo.
  auto* logo = Child<QWidget>("ProgramIcon");
  // The comparison holds while the sign and the logo share a parent, as geometry() is relative to
  // it. right() is left + width - 1: a logo at 10 that is 48 wide ends at 57 and lets the sign
  // start from 55.
  const QRect sign = Child<QLabel>("Label15")->geometry();
  EXPECT_GE(sign.left(), logo->geometry().right() - 2);
  EXPECT_LT(sign.center().y(), logo->geometry().center().y());

  EXPECT_EQ(State(), WindowState::Idle());
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Centred, give or take the frame, whose width the window learns only once it is shown.
  EXPECT_LE(std::abs(window.frameGeometry().center().x() - screen.center().x()), 4);
  EXPECT_LE(std::abs(window.frameGeometry().center().y() - screen.center().y()), 4);
}

TEST_F(SetupFormTest, TheDefaultInstallCopiesTheProgramAddsTheEntryAndEnds) {
  Open();
  // A zero timer fires when the busy window first lets events through.
  std::optional<WindowState> busy;
  // Empty means that the timer never fired, which is a different failure from a control that
  // sticks out.
  std::optional<bool> panelCoversControls;
  // Queued before the click, since click() returns after the whole install. The lambda may hold
  // the locals by reference because it runs inside that call.
  QTimer::singleShot(0, [&] {
    busy = State();
    const QRect panel = Child<QFrame>("Panel1")->geometry();
    panelCoversControls = true;
    for (const char* name : {"PathEdit", "PathBtn", "InstallBtn", "ExitBtn"}) {
      auto* control = Child<QWidget>(name);
      // The panel's geometry is relative to its parent, while a control may sit deeper in the
      // layout. Mapping the control's corner to the panel's parent puts both into the same
      // coordinates.
      const QRect area(control->mapTo(Child<QFrame>("Panel1")->parentWidget(), QPoint(0, 0)),
                       control->size());
      if (!panel.contains(area)) panelCoversControls = false;
    }
  });
  RecordStatesAtMessages();
  Child<QPushButton>("InstallBtn")->click();

  ASSERT_TRUE(busy.has_value());
  EXPECT_EQ(*busy, WindowState::Busy());
  EXPECT_EQ(panelCoversControls, true);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Icon, MessageIcon::Information);
  EXPECT_EQ(dialogs.Messages[0].Text, "Setup Complete!");
  // While the box is up the status line says so and the busy panel is gone; the installer ends
  // right after, so the busy cursor is only given back then (the real box shows an arrow).
  WindowState complete = WindowState::Idle(QStringLiteral("Setup Complete!"));
  complete.Cursor = Qt::WaitCursor;
  EXPECT_EQ(statesAtMessages[0], complete);

  const QString folder = folders.Home() + QStringLiteral("/.local/opt/Travek/Brennmoor/");
  EXPECT_EQ(InstallFolders::ReadFile(folder + QStringLiteral("Tarnwick")), TestProgram);
  EXPECT_EQ(InstallFolders::Mode(folder + QStringLiteral("Tarnwick")), 0755u);
  // The program alone in the listing also shows that the copy left no temporary file beside it.
  EXPECT_EQ(InstallFolders::Entries(folder), QStringList{QStringLiteral("Tarnwick")});
  const QByteArray entry = InstallFolders::ReadFile(folders.DesktopEntry());
  EXPECT_TRUE(entry.contains("\nExec=\"" + QFile::encodeName(folder) + "Tarnwick\"\n"))
      << entry.toStdString();
  EXPECT_TRUE(entry.contains("\nPath=" + QFile::encodeName(folder) + "\n")) << entry.toStdString();

  // The installer has ended: its window is closed and the cursor is back.
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SetupFormTest, TheChosenFolderGetsOneSeparatorBeforeTheProgramName) {
  // The first two folders can be made; the other two lie under a plain file, where no folder can
  // be. Both kinds come with and without the separator: /chosen and /chosen/ must lead to the same
  // /chosen/Tarnwick.
  const struct {
    const char* Folder;
    bool Refused;
  } cases[] = {{"/chosen", false}, {"/chosen/", false}, {"/plain/sub", true}, {"/plain/sub/", true}};
  InstallFolders::WriteFile(folders.Root() + QStringLiteral("/plain"), "a file, no folder");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Folder);
    // The fake dialogs outlive the window, so the messages of the case before have to go for the
    // count of one to hold.
    dialogs.Messages.clear();
    Open();
    const QString folder = folders.Root() + QString::fromUtf8(c.Folder);
    const QString target = WithTrailingSeparator(folder) + QStringLiteral("Tarnwick");
    // Guards the test's own expectation: a doubled separator here would let the same slip in the
    // installer pass.
    ASSERT_FALSE(target.contains(QStringLiteral("//")));
    ChooseFolderAndInstall(folder);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    if (c.Refused) {
      // 20 is ENOTDIR on Linux. The message spells the source tarnwick and the target Tarnwick,
      // and its full stop follows the path directly.
      EXPECT_EQ(dialogs.Messages[0].Text, QStringLiteral("Error 20 when copying ") +
                                              folders.InstallerFolder() + QStringLiteral("tarnwick to ") +
                                              target + u'.');
    } else {
      EXPECT_EQ(dialogs.Messages[0].Text, "Setup Complete!");
      EXPECT_EQ(InstallFolders::ReadFile(target), TestProgram);
      EXPECT_TRUE(InstallFolders::ReadFile(folders.DesktopEntry())
                      .contains("Exec=\"" + QFile::encodeName(target) + "\"\n"));
    }
  }
}

TEST_F(SetupFormTest, AMissingProgramIsReportedAndTheWindowStaysIdle) {
  const QString emptyFolder = folders.Root() + QStringLiteral("/empty/");
  QDir().mkpath(emptyFolder);
  Open(emptyFolder);
  RecordStatesAtMessages();
  Child<QPushButton>("InstallBtn")->click();

  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Icon, MessageIcon::Error);
  EXPECT_EQ(dialogs.Messages[0].Title, QCoreApplication::applicationName());
  EXPECT_EQ(dialogs.Messages[0].Text,
            QStringLiteral("Cannot locate source file ") + emptyFolder + QStringLiteral("Tarnwick."));
  EXPECT_EQ(statesAtMessages[0], WindowState::Idle());
  EXPECT_EQ(State(), WindowState::Idle());
  EXPECT_EQ(Child<QLineEdit>("PathEdit")->text(), DefaultTargetFolder(false, folders.Home()));
  // The target folder must not even be begun when there is nothing to copy.
  EXPECT_FALSE(QFileInfo::exists(folders.Home() + QStringLiteral("/.local")));
  EXPECT_FALSE(QFileInfo::exists(folders.DesktopEntry()));
}

TEST_F(SetupFormTest, ARefusedCopyIsReportedThenAnotherFolderInstalls) {
  Open();
  RecordStatesAtMessages();
  // A folder named like the program takes the program's place: even root cannot rename onto it.
  const QString blocked = folders.Root() + QStringLiteral("/blocked/");
  QDir().mkpath(blocked + QStringLiteral("Tarnwick"));
  ChooseFolderAndInstall(blocked);

  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Icon, MessageIcon::Error);
  EXPECT_EQ(dialogs.Messages[0].Title, QCoreApplication::applicationName());
  // 21 is EISDIR on Linux: the target's name is taken by a folder.
  EXPECT_EQ(dialogs.Messages[0].Text, QStringLiteral("Error 21 when copying ") + folders.InstallerFolder() +
                                          QStringLiteral("tarnwick to ") + blocked +
                                          QStringLiteral("Tarnwick."));
  EXPECT_EQ(statesAtMessages[0], WindowState::Idle());
  EXPECT_EQ(State(), WindowState::Idle());
  EXPECT_EQ(Child<QLineEdit>("PathEdit")->text(), blocked);
  // The one entry is the blocking folder itself; a temporary file left by the failed copy would
  // show up as a second.
  EXPECT_EQ(InstallFolders::Entries(blocked), QStringList{QStringLiteral("Tarnwick")});
  EXPECT_FALSE(QFileInfo::exists(folders.DesktopEntry()));

  // There is no new Open() here: after an error the same window must still be able to install.
  const QString good = folders.Root() + QStringLiteral("/good");
  ChooseFolderAndInstall(good);
  ASSERT_EQ(dialogs.Messages.size(), 2u);
  EXPECT_EQ(dialogs.Messages[1].Text, "Setup Complete!");
  EXPECT_EQ(InstallFolders::ReadFile(good + QStringLiteral("/Tarnwick")), TestProgram);
  EXPECT_FALSE(form->isVisible());
}

// Names that are not UTF-8: the program in such an installer folder is the one installed; a target
// folder of such a name (the default one under such a HOME) is refused with a message naming it,
// before anything is made, and another folder then installs.
TEST_F(SetupFormTest, FolderNamesThatAreNotUtf8AreFollowedOrRefusedByName) {
  ByteFolder root;
  ASSERT_FALSE(root.Path().isEmpty());
  // The literal is split because a hex escape takes in all hex digits that follow: \xe9dia would
  // be read as \xe9d and ia. In h\xe9me below, m is no hex digit. A lone 0xE9 opens a three-byte
  // UTF-8 sequence, which the letters after it do not continue.
  const QByteArray installer = root.Path() +
                               "/m\xe9"
                               "dia/";
  const QByteArray home = root.Path() + "/h\xe9me";
  ASSERT_EQ(::mkdir(installer.constData(), 0755), 0);
  ASSERT_EQ(::mkdir(home.constData(), 0755), 0);
  ASSERT_TRUE(WriteBytes(installer + "Tarnwick", TestProgram, 0755));
  form = std::make_unique<TSetupForm>(dialogs, *shortcuts, NameFromBytes(installer),
                                      DefaultTargetFolder(false, NameFromBytes(home)));
  form->show();
  RecordStatesAtMessages();
  Child<QPushButton>("InstallBtn")->click();

  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Icon, MessageIcon::Error);
  // The undecodable byte is shown as the replacement character U+FFFD. The message can still be
  // read, but the path in it no longer leads to the folder.
  EXPECT_EQ(
      dialogs.Messages[0].Text,
      QStringLiteral("The folder ") + QString::fromUtf8(root.Path()) +
          QStringLiteral("/h\uFFFDme/.local/opt/Travek/Brennmoor/ cannot be used: its name is not valid "
                         "UTF-8, which the menu entry needs. Choose another folder."));
  EXPECT_EQ(statesAtMessages[0], WindowState::Idle());
  EXPECT_TRUE(Entries(home).empty());
  // The two are the installer and home folders made above. A third would be a folder created under
  // the name as it looks after conversion.
  EXPECT_EQ(Entries(root.Path()).size(), 2u) << "no folder of a mangled name";
  EXPECT_FALSE(QFileInfo::exists(folders.DesktopEntry()));

  // The installer folder keeps its odd name for this second try: such a name is refused for a
  // target, not for the source.
  const QString good = folders.Root() + QStringLiteral("/good");
  ChooseFolderAndInstall(good);
  ASSERT_EQ(dialogs.Messages.size(), 2u);
  EXPECT_EQ(dialogs.Messages[1].Text, "Setup Complete!");
  EXPECT_EQ(InstallFolders::ReadFile(good + QStringLiteral("/Tarnwick")), TestProgram);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(SetupFormTest, AWriteProtectedFolderReportsErrorThirteen) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into write-protected folders";
  const QString locked = folders.Root() + QStringLiteral("/locked");
  QDir().mkpath(locked);
  ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
  Open();
  // The permission is given back right after the install, before a failing ASSERT can leave the
  // test with the folder still locked.
  ChooseFolderAndInstall(locked);
  ::chmod(QFile::encodeName(locked).constData(), 0755);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  // 13 is EACCES on Linux. The folder was picked without a separator, and the message shows the
  // target with one.
  EXPECT_EQ(dialogs.Messages[0].Text, QStringLiteral("Error 13 when copying ") + folders.InstallerFolder() +
                                          QStringLiteral("tarnwick to ") + locked +
                                          QStringLiteral("/Tarnwick."));
  EXPECT_EQ(State(), WindowState::Idle());
}

TEST_F(SetupFormTest, AReadErrorShowsTheFatalErrorBoxWhileBusyThenTheCopyError) {
  const QString installer = folders.Root() + QStringLiteral("/broken/");
  QDir().mkpath(installer);
  // Opening /proc/self/mem works, but reading from its start fails with EIO, which is 5, as
  // nothing is mapped at address 0. This gives a read error in the middle of the copy without a
  // faulty disk.
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), installer + QStringLiteral("Tarnwick")));
  const QString folder = folders.Root() + QStringLiteral("/target/");
  QDir().mkpath(folder);
  InstallFolders::WriteFile(folder + QStringLiteral("Tarnwick"), "the older program", 0755);
  Open(installer);
  RecordStatesAtMessages();
  ChooseFolderAndInstall(folder);

  ASSERT_EQ(dialogs.Messages.size(), 2u);
  EXPECT_EQ(dialogs.Messages[0].Icon, MessageIcon::Error);
  EXPECT_EQ(dialogs.Messages[0].Title, "Error");
  EXPECT_EQ(dialogs.Messages[0].Text, "Fatal Error: Failed to copy file");
  // This box comes from within the copy, so the panel and the wait cursor are still up; the second
  // box follows once they are gone.
  EXPECT_EQ(statesAtMessages[0], WindowState::Busy());
  EXPECT_EQ(dialogs.Messages[1].Icon, MessageIcon::Error);
  EXPECT_EQ(dialogs.Messages[1].Title, QCoreApplication::applicationName());
  EXPECT_EQ(dialogs.Messages[1].Text, QStringLiteral("Error 5 when copying ") + installer +
                                          QStringLiteral("tarnwick to ") + folder +
                                          QStringLiteral("Tarnwick."));
  EXPECT_EQ(statesAtMessages[1], WindowState::Idle());
  EXPECT_EQ(State(), WindowState::Idle());
  // The older program must survive whole, and the next check allows no partial copy beside it.
  EXPECT_EQ(InstallFolders::ReadFile(folder + QStringLiteral("Tarnwick")), "the older program");
  EXPECT_EQ(InstallFolders::Entries(folder), QStringList{QStringLiteral("Tarnwick")});
}

TEST_F(SetupFormTest, InstallingTwiceReplacesTheProgramAndRewritesTheEntry) {
  const QString folder = folders.Root() + QStringLiteral("/twice");
  Open();
  ChooseFolderAndInstall(folder);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  const QByteArray firstEntry = InstallFolders::ReadFile(folders.DesktopEntry());
  ASSERT_FALSE(firstEntry.isEmpty());

  const QByteArray newer = TestProgram + "# a newer build\n";
  InstallFolders::WriteFile(folders.InstallerFolder() + QStringLiteral("Tarnwick"), newer, 0755);
  // Without a planted old entry, a second install that left the file alone would pass unnoticed.
  InstallFolders::WriteFile(folders.DesktopEntry(), "[Desktop Entry]\nName=stale\n");
  Open();
  ChooseFolderAndInstall(folder);
  ASSERT_EQ(dialogs.Messages.size(), 2u);
  EXPECT_EQ(dialogs.Messages[1].Text, "Setup Complete!");
  EXPECT_EQ(InstallFolders::ReadFile(folder + QStringLiteral("/Tarnwick")), newer);
  EXPECT_EQ(InstallFolders::Entries(folder), QStringList{QStringLiteral("Tarnwick")});
  EXPECT_EQ(InstallFolders::ReadFile(folders.DesktopEntry()), firstEntry);
  EXPECT_EQ(InstallFolders::Entries(folders.ApplicationsFolder() + QStringLiteral("/Travek")),
            QStringList{QStringLiteral("Brennmoor.desktop")});
}

TEST_F(SetupFormTest, InstallingIntoTheInstallersOwnFolderKeepsTheProgram) {
  Open();
  // Source and target are the same file here. A copy that began by opening the target for writing
  // would empty the program it is about to read.
  ChooseFolderAndInstall(folders.InstallerFolder());
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "Setup Complete!");
  EXPECT_EQ(InstallFolders::ReadFile(folders.InstallerFolder() + QStringLiteral("Tarnwick")), TestProgram);
}

TEST_F(SetupFormTest, ThePickerOpensOnThePathAndCancelKeepsIt) {
  Open();
  auto* path = Child<QLineEdit>("PathEdit");
  const QString initial = path->text();
  // The answers are used up in order, one for each click; an empty one is a cancelled picker.
  dialogs.FolderAnswers = {std::nullopt, QStringLiteral("/srv/brennmoor"), std::nullopt};
  Child<QPushButton>("PathBtn")->click();
  EXPECT_EQ(path->text(), initial);
  Child<QPushButton>("PathBtn")->click();
  EXPECT_EQ(path->text(), "/srv/brennmoor");
  Child<QPushButton>("PathBtn")->click();
  EXPECT_EQ(path->text(), "/srv/brennmoor");
  // These are the folders the picker opened on. The cancelled first click leaves the path alone,
  // so the second starts from it again, and the third starts from the folder just chosen.
  EXPECT_EQ(dialogs.PickerFolders,
            (std::vector<QString>{initial, initial, QStringLiteral("/srv/brennmoor")}));
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(State(), WindowState::Idle());
}

TEST_F(SetupFormTest, ExitEndsTheInstallerWithoutInstalling) {
  Open();
  Child<QPushButton>("ExitBtn")->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_FALSE(QFileInfo::exists(folders.Home() + QStringLiteral("/.local")));
}

// The installer's mark is the packaged icon's drawing (packaging/brennmoor.svg), the one the
// sizing program shows too: its pixels agree with the file's but for anti-aliased edges.
TEST(TravekLogo, TheMarkIsThePackagedIconsDrawing) {
  constexpr int Side = 64;
  QSvgRenderer packaged(QString::fromUtf8(BRAND_MARK_SVG));
  ASSERT_TRUE(packaged.isValid());
  QImage expected(Side, Side, QImage::Format_ARGB32);
  expected.fill(Qt::transparent);
  {
    // The painter has a block of its own so that it is finished before the image is read.
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    packaged.render(&painter, QRectF(0, 0, Side, Side));
  }
  const QImage icon =
      TTravekLogo::SymbolIcon().pixmap(Side, Side).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(icon.size(), expected.size());
  int covered = 0;
  int differing = 0;
  for (int y = 0; y < Side; ++y)
    for (int x = 0; x < Side; ++x) {
      const QRgb a = expected.pixel(x, y);
      const QRgb b = icon.pixel(x, y);
      covered += qAlpha(a) >= 128;
      // A pixel differs if it is solid in one image and not in the other, or if the grey values
      // are more than 64 apart. Alpha needs its own test because qGray() ignores it.
      differing += (qAlpha(a) >= 128) != (qAlpha(b) >= 128) || std::abs(qGray(a) - qGray(b)) > 64;
    }
  // More than 2048 of the 4096 pixels must be solid, so two empty drawings cannot pass as equal.
  EXPECT_GT(covered, Side * Side / 2);
  // 4096 / 50 is 81 in whole numbers, so up to 80 pixels may differ.
  EXPECT_LT(differing, Side * Side / 50);
}

// Every text of the window goes through the translation, but the product's name and its sign.
TEST_F(SetupFormTest, EveryWindowTextAndMessageIsTranslated) {
  // It has to exist before Open(), as the window gets its texts while it is set up, and until the
  // end, as the messages are worded during the install.
  const MarkedTranslation marking;
  Open();
  EXPECT_TRUE(MarkingTranslator::IsMarked(form->windowTitle())) << form->windowTitle().toStdString();
  const QSet<QString> names{QStringLiteral("Label15"), QStringLiteral("ProductName")};
  int seen = 0;
  for (const QLabel* label : form->findChildren<QLabel*>()) {
    if (label->objectName().isEmpty() || label->text().isEmpty()) continue;
    ++seen;
    // Tests both directions at once: a label in the set must be unmarked, one outside it marked.
    EXPECT_EQ(MarkingTranslator::IsMarked(label->text()), !names.contains(label->objectName()))
        << label->objectName().toStdString() << ": " << label->text().toStdString();
  }
  for (const QPushButton* button : form->findChildren<QPushButton*>()) {
    ++seen;
    EXPECT_TRUE(MarkingTranslator::IsMarked(button->text()))
        << button->objectName().toStdString() << ": " << button->text().toStdString();
  }
  // The tests look up six labels with text and three buttons by name; this floor keeps the loops
  // from passing over an empty list.
  EXPECT_GE(seen, 8);

  // The busy status line, then the box and the status line of a finished install.
  QString busyStatus;
  QTimer::singleShot(0, [&] { busyStatus = Child<QStatusBar>("StatusBar1")->currentMessage(); });
  RecordStatesAtMessages();
  Child<QPushButton>("InstallBtn")->click();
  EXPECT_EQ(busyStatus, MarkingTranslator::Mark(QStringLiteral("Copying files...")));
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Title, MarkingTranslator::Mark(QStringLiteral("Information")));
  EXPECT_EQ(dialogs.Messages[0].Text, MarkingTranslator::Mark(QStringLiteral("Setup Complete!")));
  ASSERT_EQ(statesAtMessages.size(), 1u);
  EXPECT_EQ(statesAtMessages[0].Status, MarkingTranslator::Mark(QStringLiteral("Setup Complete!")));
}

TEST_F(SetupFormTest, AnInstallErrorIsTranslatedWithThePathAsItsArgument) {
  const MarkedTranslation marking;
  // The %1 in the folder name shows whether the path is filled in last: another arg() over the
  // finished text would replace it as well. The expected message still contains /empty%1/Tarnwick.
  const QString emptyFolder = folders.Root() + QStringLiteral("/empty%1/");
  QDir().mkpath(emptyFolder);
  Open(emptyFolder);
  Child<QPushButton>("InstallBtn")->click();
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, MarkingTranslator::Mark(QStringLiteral("Cannot locate source file %1."))
                                          .arg(emptyFolder + QStringLiteral("Tarnwick")));
}

// The window in the locale's language, as main() installs it: German under a German locale (the
// registration installer.German.), English, the source, under any other; nothing cut in either.
TEST_F(SetupFormTest, ShowsTheLocalesLanguageWithNothingCut) {
  const SetupTranslation translation;
  const bool german = QLocale::system().language() == QLocale::German;
  Open();
  const auto expect = [german](const QString& shown, const char* english, const char* inGerman) {
    EXPECT_EQ(shown, QString::fromUtf8(german ? inGerman : english));
  };
  expect(Child<QPushButton>("InstallBtn")->text(), "Install", "Installieren");
  expect(Child<QPushButton>("PathBtn")->text(), "Change Installation Path...", "Installationspfad ändern...");
  expect(Child<QLabel>("Notice")->text(), "Copies the program and adds it to your menu",
         "Kopiert das Programm und trägt es in Ihr Menü ein");
  // sizeHint() is the room a widget asks for with its present text and font, so a narrower one
  // would cut the text. Labels that wrap are left out below, since they may be narrower and go on
  // in another line.
  for (const QPushButton* button : form->findChildren<QPushButton*>())
    EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
  for (const QLabel* label : form->findChildren<QLabel*>()) {
    if (!label->wordWrap() && !label->text().isEmpty()) {
      EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
  }

  Child<QPushButton>("InstallBtn")->click();
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  expect(dialogs.Messages[0].Title, "Information", "Information");
  expect(dialogs.Messages[0].Text, "Setup Complete!", "Installation abgeschlossen!");
}

}  // namespace
