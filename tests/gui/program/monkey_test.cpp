// Random use of the whole program: clicks, keystrokes, pastes, menu commands and answers to every
// dialog, across the start window, both selection windows and the dialogs they open, in one
// reproducible random sequence per run number. After every action the rules of monkey_rules.h
// are checked; a broken rule ends the run and prints the run number, the action and the actions
// before it. A crash prints the same from its signal handler.
//
// The suite runs a few short runs. tools/monkey.sh RUN COUNT repeats one run of any length
// (environment MONKEY_RUN and MONKEY_ACTIONS).

#include "core/orderform/order_info_file.h"
#include "core/units.h"

#include "gui/conditions/pressure_options.h"
#include "gui/conditions/select_oil.h"
#include "gui/engine/view_calc_dialog.h"
#include "gui/highpressure/high_pressure_form.h"
#include "gui/kit/option_combo.h"
#include "gui/kit/spin_field.h"
#include "gui/orderform/order_entry_form.h"
#include "gui/orderform/order_form_window.h"
#include "gui/program/main_form.h"
#include "gui/program/program.h"
#include "gui/returnline/return_line_form.h"

#include "tests/gui/program/monkey_rules.h"
#include "tests/support/fake_dialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <random>

namespace {

// --- What a crash prints ---------------------------------------------------------------------
// Kept in plain character arrays, so that the signal handler can write them without allocating.

constexpr int CrashLogLines = 24;
// Log fills a line with snprintf, so a longer one is cut to 199 characters and the closing zero.
constexpr int CrashLineLength = 200;
char crashHeader[160];
std::array<std::array<char, CrashLineLength>, CrashLogLines> crashLog{};
// The slot written next, which is the oldest line once all 24 are in use. With the value 5,
// OnCrash prints slots 5 to 23 and then 0 to 4.
int crashLogNext = 0;

// Uses write() because a signal handler may call it. printf or QString could wait for a lock or a
// heap that the crash left in the middle of a change.
void WriteText(const char* text) {
  const ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
  (void)ignored;
}

// Interrupts the program at any point, so it reads nothing but the global arrays that Run and Log
// filled before the crash.
extern "C" void OnCrash(int signal) {
  WriteText("\n*** crash during a random run: ");
  WriteText(crashHeader);
  WriteText("\nlast actions, oldest first:\n");
  for (int i = 0; i < CrashLogLines; ++i) {
    const char* line = crashLog[static_cast<std::size_t>((crashLogNext + i) % CrashLogLines)].data();
    // An empty slot means that fewer than 24 lines have been logged so far.
    if (line[0] == '\0') continue;
    WriteText("  ");
    WriteText(line);
    WriteText("\n");
  }
  // With the default action restored, the raised signal ends the process as the crash itself would
  // have done, so the caller still sees a death by that signal.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Qt's complaints about events no widget took (a key on a button, a click on a label) are what a
// random user causes all the time; they are not failures.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
  // The type is tested along with the text, so a critical or fatal message is printed whatever it
  // says. After a fatal one Qt aborts, which leads to OnCrash through SIGABRT.
  if (type == QtWarningMsg && (text.contains(QStringLiteral("not accepted by receiving widget")) ||
                               text.startsWith(QStringLiteral("This plugin does not support")) ||
                               text.startsWith(QStringLiteral("QFont"))))
    return;
  std::fprintf(stderr, "%s\n", qPrintable(text));
}

// --- Random choices ----------------------------------------------------------------------------

class Random {
 public:
  // The run number is the only seed, and the standard fixes the numbers this engine yields. Adding
  // or removing a single draw anywhere shifts the choices after it, so a run number noted earlier
  // then stands for a different run.
  explicit Random(unsigned run) : engine(run) {}
  // 0 .. n-1.
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(engine() % static_cast<unsigned>(n)); }
  // Both ends can come out: Between(-3, 4) is -3 plus 0 to 7. When low equals high, Below returns
  // 0 without using up a draw.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Percent(int percent) { return Below(100) < percent; }
  // The index of the weight drawn.
  int Weighted(std::initializer_list<int> weights) {
    int total = 0;
    for (int w : weights) total += w;
    // The draw is moved down by each weight it passes. For {85, 8, 0, 3} the total is 96; a draw
    // of 93 becomes 8, then 0, passes the zero weight because 0 is not below 0, and ends at index
    // 3.
    int draw = Below(total);
    int index = 0;
    for (int w : weights) {
      if (draw < w) return index;
      draw -= w;
      ++index;
    }
    // Reached only when the weights add up to zero.
    return 0;
  }
  // The list must not be empty: Below(0) gives 0, and at(0) would be out of range. Callers check
  // this first or add an item themselves.
  template <typename T>
  T Pick(const QList<T>& items) {
    return items.at(Below(static_cast<int>(items.size())));
  }

 private:
  std::mt19937 engine;
};

// --- The random user -------------------------------------------------------------------------

struct KeyStroke {
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  const char* Name;
};

// Tab has to stay the first entry, because PressKey falls back on front(). The list is static, so
// a pointer to one of its entries stays valid.
const QList<KeyStroke>& SpecialKeys() {
  static const QList<KeyStroke> keys{
      {Qt::Key_Tab, Qt::NoModifier, "Tab"},
      {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
      {Qt::Key_Return, Qt::NoModifier, "Return"},
      {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
      {Qt::Key_Escape, Qt::NoModifier, "Escape"},
      {Qt::Key_Space, Qt::NoModifier, "Space"},
      {Qt::Key_Up, Qt::NoModifier, "Up"},
      {Qt::Key_Down, Qt::NoModifier, "Down"},
      {Qt::Key_Left, Qt::NoModifier, "Left"},
      {Qt::Key_Right, Qt::NoModifier, "Right"},
      {Qt::Key_Home, Qt::NoModifier, "Home"},
      {Qt::Key_End, Qt::NoModifier, "End"},
      {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
      {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
      {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
      {Qt::Key_Delete, Qt::NoModifier, "Delete"},
      {Qt::Key_F4, Qt::NoModifier, "F4"},
      {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
      {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
      {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
      {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
      {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
      {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
      {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
      {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
      {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
      {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
      {Qt::Key_W, Qt::ControlModifier, "Ctrl+W"},
      {Qt::Key_F, Qt::AltModifier, "Alt+F"},
      {Qt::Key_E, Qt::AltModifier, "Alt+E"},
      {Qt::Key_O, Qt::AltModifier, "Alt+O"},
      {Qt::Key_X, Qt::AltModifier, "Alt+X"},
      {Qt::Key_C, Qt::AltModifier, "Alt+C"},
      {Qt::Key_P, Qt::AltModifier, "Alt+P"},
  };
  return keys;
}

// What a user pastes or types: numbers of every kind, letters, long and control-character texts.
QString RandomText(Random& random) {
  // Eleven kinds with equal chances, the last one through the default branch. TypeText sends only
  // the first 60 characters, so a long text arrives whole only by way of the clipboard.
  switch (random.Below(11)) {
    case 0:
      return QString::number(random.Between(0, 99999));
    case 1:
      return QString::number(-random.Between(0, 9999));
    case 2:
      return QString::number(random.Between(0, 700));
    case 3:
      return QStringLiteral("%1%2%3")
          .arg(random.Between(0, 99))
          .arg(random.Percent(50) ? u'.' : u',')
          .arg(random.Between(0, 9));
    case 4: {
      QString letters;
      for (int i = random.Between(1, 8); i > 0; --i) letters += QChar(u'a' + random.Below(26));
      return random.Percent(30) ? letters.toUpper() : letters;
    }
    case 5: {
      QString text;
      // Adding 0 to 94 to the space covers the printable ASCII characters, from the space to the
      // tilde.
      for (int i = random.Between(100, 1200); i > 0; --i) text += QChar(u' ' + random.Below(95));
      return text;
    }
    case 6: {
      // TypeText has keys for the tab, the backspace and the escape character only. The other four
      // reach a field by pasting alone.
      static const QString controls = QStringLiteral("\t\n\r\x01\x1b\x7f\b");
      QString text;
      for (int i = random.Between(1, 6); i > 0; --i)
        text += random.Percent(50) ? controls.at(random.Below(static_cast<int>(controls.size())))
                                   : QChar(u'0' + random.Below(10));
      return text;
    }
    case 7:
      return QStringLiteral("\u00B0C \u00E4\u00F6\u00FC \u20AC \u00B5m");
    case 8:
      return random.Percent(50) ? QString() : QStringLiteral(" ");
    case 9:
      return QStringLiteral("-");
    default:
      return QStringLiteral("ISO  46");
  }
}

// Plausible contents of the spin fields, so that suggestions are found often.
QString PlausibleNumber(Random& random, const QString& field, UnitSystem units) {
  if (field == QStringLiteral("EFlowRate")) {
    // Gallons per minute are about a quarter of the litres.
    const int tens = units == UnitSystem::Metric ? 25 : 7;
    // Four times in five a multiple of ten, 10 to 250 in metric units and 10 to 70 otherwise. The
    // fifth time it is any whole number up to 600, so that flows too large for a suggestion occur
    // as well.
    return QString::number(random.Percent(80) ? random.Between(1, tens) * 10 : random.Between(1, 600));
  }
  // Gives 20 to 90, while the cold field below gives -30 to 40. The ranges overlap, so now and
  // then the hot temperature is the lower one.
  if (field == QStringLiteral("HotTempEdit")) return QString::number(random.Between(2, 9) * 10);
  if (field == QStringLiteral("ColdTempEdit")) return QString::number(random.Between(-3, 4) * 10);
  if (field == QStringLiteral("EHotViscosity")) return QString::number(random.Between(10, 100));
  // Any spin field not named above ends up here.
  return QString::number(random.Between(100, 3000));
}

// Declared ahead because each class needs the other: MonkeyDialogs keeps a reference to the
// monkey, and the monkey holds its MonkeyDialogs by value.
class Monkey;

// Answers every modal dialog through the monkey.
class MonkeyDialogs : public FakeDialogs {
 public:
  explicit MonkeyDialogs(Monkey& monkey) : monkey(monkey) {}
  int Exec(QDialog* dialog) override;

 private:
  Monkey& monkey;
};

// One run from start to end. Run calls Act once per action; when a click or key in Act opens a
// dialog, MonkeyDialogs::Exec calls back into AnswerDialog while Act is still on the stack.
// Random, the log and the flags below are shared by both levels.
class Monkey {
 public:
  Monkey(unsigned run, int actions, bool verbose)
      : run(run), actions(actions), verbose(verbose), random(run), dialogs(*this) {
    dialogs.onMessage = [this](const Message& message) {
      Log(QStringLiteral("message \"%1\"").arg(message.Text));
    };
  }

  // Runs the actions; returns what broke, or an empty text.
  QString Run();
  // Public because MonkeyDialogs::Exec calls it. Returns the result the program gets for the
  // dialog.
  int AnswerDialog(QDialog* dialog);

 private:
  void Log(const QString& what);
  void Act();
  QString Failure(const QString& rule) const;

  // Actions on the windows.
  [[nodiscard]] QList<QWidget*> ShownWindows() const;
  [[nodiscard]] QWidget* PickWindow();
  void Activate(QWidget* window);
  void ClickSomething(QWidget* window);
  // With true the click goes to a random point of the widget, with false to its centre.
  void Click(QWidget* widget, bool interactiveSpot);
  void PressKey(QWidget* target);
  void TypeText(QWidget* target, const QString& text);
  void TypePlausibleNumber(QWidget* window);
  void Paste(QWidget* window);
  void MenuCommand(QWidget* window);
  void PopupAction(QWidget* popup);
  void ClickNamedButton(QWidget* window, const char* name);
  void PrepareSuggestion(QWidget* window);
  void ChooseComboItem(QComboBox* combo);
  void EndAndRestart();
  [[nodiscard]] QWidget* KeyTarget(QWidget* window) const;
  [[nodiscard]] QString Describe(QWidget* widget) const;

  // Inside a dialog.
  void DialogStep(QDialog* dialog);
  void ChooseCompletely(QDialog* dialog);
  void FinishDialog(QDialog* dialog);
  void CloseOpenPopups();

  const unsigned run;
  const int actions;
  const bool verbose;
  // The loop counter of Run, kept as a member so that Log and Failure can name the current action.
  // It counts from 0.
  int action = 0;
  // Above zero while a dialog is being answered. Log indents by two spaces for each level, which
  // shows what happened inside which dialog.
  int dialogDepth = 0;
  // Makes the next dialog begin with ChooseCompletely instead of leaving that to a draw. It stays
  // set if the click opens no dialog, so whoever sets it has to reset or overwrite it later.
  bool completeNextDialog = false;
  Random random;
  // Declared before the program and therefore destroyed after it, so the program does not outlive
  // the object that answers its dialogs.
  MonkeyDialogs dialogs;
  std::unique_ptr<TProgram> program;
  // A selection window's numbers are typed in its own units, which Options > Units switches.
  [[nodiscard]] UnitSystem UnitsOf(QWidget* window) const {
    const auto* form = qobject_cast<const TSelectionForm*>(window);
    return form ? form->Units() : program->Units;
  }
  std::deque<QString> log;
  // Filled in AnswerDialog, which cannot end the run because the code that opened the dialog is
  // waiting for its result. Run looks at it as soon as Act returns.
  QString orderFailure;
  // Holds the settings file as well as the saved PDFs, and is deleted together with the monkey.
  QTemporaryDir pdfFolder;

 public:
  // What the run did, to see that it reached the program's corners.
  QMap<QString, int> opened;  // dialogs by class
  int suggestionsShown = 0;   // actions after which a window showed a part number
  int orderable = 0;          // actions after which an order could be made
  int restarts = 0;
};

int MonkeyDialogs::Exec(QDialog* dialog) {
  // Exactly one answer is queued right before the dialog runs. A dialog opened from within another
  // one comes through here again and gets its own answer.
  QueueAnswer([this](QDialog* shown) { return monkey.AnswerDialog(shown); });
  const int result = FakeDialogs::Exec(dialog);
  // The messages and titles of a long run are not kept.
  Clear();
  return result;
}

void Monkey::Log(const QString& what) {
  // The text goes in with the last arg(), so a "%2" that the random user typed is not taken for a
  // place to fill in.
  const QString line = QStringLiteral("%1%2: %3").arg(QString(dialogDepth * 2, u' ')).arg(action).arg(what);
  log.push_back(line);
  if (verbose) std::printf("%s\n", qPrintable(line));
  while (log.size() > 40) log.pop_front();
  std::array<char, CrashLineLength>& slot = crashLog[static_cast<std::size_t>(crashLogNext)];
  // Written for the case of a crash, separately from the deque: Failure can build its text from
  // QStrings, the signal handler cannot.
  std::snprintf(slot.data(), slot.size(), "%s", line.toLocal8Bit().constData());
  crashLogNext = (crashLogNext + 1) % CrashLogLines;
}

// The action counts from 0, so a rule broken at action 41 needs a run of 42 actions to show up
// again; hence the count of action + 1 in the command.
QString Monkey::Failure(const QString& rule) const {
  QString text =
      QStringLiteral("run %1, action %2 of %3: %4\nrepeat with: tools/monkey.sh %1 %5\nlast actions:\n")
          .arg(run)
          .arg(action)
          .arg(actions)
          .arg(rule)
          .arg(action + 1);
  for (const QString& line : log) text += QStringLiteral("  ") + line + u'\n';
  return text;
}

QString Monkey::Run() {
  // A double-click interval of 0 makes every Qt click-timing rule the same on every run.
  QApplication::setDoubleClickInterval(0);
  // The clipboard and the order info file outlast a run. Leftovers would change what the program
  // does, and the same run number would no longer give the same run.
  QGuiApplication::clipboard()->clear();
  QFile::remove(OrderInfoFilePath());
  // The program's settings (recent files, the language chosen) in the run's own folder.
  program = std::make_unique<TProgram>(pdfFolder.filePath(QStringLiteral("Brennmoor.ini")));
  QCoreApplication::processEvents();
  for (action = 0; action < actions; ++action) {
    // Filled in before Act, so that a crash during the action is reported with the right number.
    std::snprintf(crashHeader, sizeof crashHeader, "run %u, action %d (repeat with: tools/monkey.sh %u %d)",
                  run, action, run, action + 1);
    Act();
    QCoreApplication::processEvents();
    // processEvents does not carry out deleteLater() here, as no event loop is running. Sending
    // these events by hand removes the deleted widgets before the rules look at the windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Comes first because a restart would replace the program whose record broke the rule.
    if (!orderFailure.isEmpty()) return Failure(orderFailure);
    // A hidden start window means that the program has ended. It is replaced before the rules are
    // checked, so they run on a program in use, and the next PickWindow has a window to choose
    // from.
    if (!program->MainForm()->isVisible()) EndAndRestart();
    if (const QString broken = BrokenRule(*program); !broken.isEmpty()) return Failure(broken);
    for (QWidget* window :
         std::initializer_list<QWidget*>{program->HighPressureForm(), program->ReturnLineForm()}) {
      auto* filter = window->findChild<QLineEdit*>(QStringLiteral("Filter"));
      auto* order = window->findChild<QPushButton*>(QStringLiteral("OrderBtn"));
      if (filter && !filter->text().isEmpty()) ++suggestionsShown;
      if (order && order->isEnabled()) ++orderable;
    }
  }
  // An open popup belongs to a window that the next line destroys.
  CloseOpenPopups();
  program.reset();
  return {};
}

QList<QWidget*> Monkey::ShownWindows() const {
  QList<QWidget*> shown;
  for (QWidget* window : std::initializer_list<QWidget*>{program->MainForm(), program->HighPressureForm(),
                                                         program->ReturnLineForm()})
    if (window->isVisible()) shown << window;
  return shown;
}

QWidget* Monkey::PickWindow() {
  QList<QWidget*> shown = ShownWindows();
  // The active window most of the time, as a user keeps working in one window; a user who has
  // opened a selection window works there rather than in the start window.
  QWidget* const active = QApplication::activeWindow();
  // The start window gets no such preference. If another window is active, it is kept in 85 of 100
  // cases, and only the rest go on to the draw below.
  if (active && active != program->MainForm() && shown.contains(active) && random.Percent(85)) return active;
  // Removed only when another window is left, so the list does not become empty here.
  if (shown.size() > 1 && random.Percent(90)) shown.removeOne(program->MainForm());
  return random.Pick(shown);
}

// Controls that end the program: a user does that now and then, not every few actions.
bool EndsProgram(QObject* control) {
  // Takes a QObject because the same test serves ClickSomething, which has widgets, and
  // MenuCommand, which has actions.
  const QString name = control->objectName();
  return name == QStringLiteral("ExitBtn") || name == QStringLiteral("Exit1");
}

void Monkey::Activate(QWidget* window) {
  if (QApplication::activeWindow() == window) return;
  window->activateWindow();
  // The activation and the focus change arrive as events. Without this, the following key could go
  // to a window that is not active yet.
  QCoreApplication::processEvents();
}

QString Monkey::Describe(QWidget* widget) const {
  if (!widget) return QStringLiteral("(nothing)");
  QString name = widget->objectName();
  // Parts inside Qt's own controls often have no object name; the class name still tells them
  // apart in the log.
  if (name.isEmpty()) name = QString::fromLatin1(widget->metaObject()->className());
  QWidget* const window = widget->window();
  if (window && window != widget) name = window->objectName() + u'/' + name;
  return name;
}

QWidget* Monkey::KeyTarget(QWidget* window) const {
  // An open popup takes the keyboard before any window does.
  if (QWidget* popup = QApplication::activePopupWidget())
    return popup->focusWidget() ? popup->focusWidget() : popup;
  // The child that has the focus or had it last in this window; null when none has had it yet, and
  // then the window itself gets the key.
  QWidget* const focused = window->focusWidget();
  return focused ? focused : window;
}

void Monkey::Act() {
  // An open popup grabs mouse and keyboard, so it is dealt with before any window can be used.
  if (QWidget* popup = QApplication::activePopupWidget()) {
    PopupAction(popup);
    return;
  }
  QWidget* const window = PickWindow();
  Activate(window);
  const bool selectionWindow = window != program->MainForm();
  // The weights add up to 127 and stand in the order of the case numbers. Case 10 has no label of
  // its own: its weight of 1 leads to the default branch, while the last weight, 10, belongs to
  // case 11. A new kind of action needs a weight at the matching place.
  switch (random.Weighted({30, 22, 5, 16, 8, 12, 12, 6, 3, 2, 1, 10})) {
    case 0:
      ClickSomething(window);
      break;
    case 1:
      PressKey(KeyTarget(window));
      break;
    case 2:
      TypeText(KeyTarget(window), RandomText(random));
      break;
    case 3:
      // On the start window this and the other selection-window cases do nothing, but the action
      // still counts.
      if (selectionWindow) TypePlausibleNumber(window);
      break;
    case 4:
      if (selectionWindow) Paste(window);
      break;
    case 5:
      if (selectionWindow) ClickNamedButton(window, "TarnwickBtn");
      break;
    case 6:
      if (selectionWindow)
        ClickNamedButton(window, random.Pick(QList<const char*>{"FilterOptionBtn", "IndicatorOptionBtn",
                                                                "FeatureOptionBtn", "SelectOilBtn",
                                                                "OrderBtn", "RadioButton1", "RadioButton2"}));
      break;
    case 7:
      MenuCommand(window);
      break;
    case 8:
      ClickNamedButton(program->MainForm(), random.Percent(50) ? "HighPressureBtn" : "ReturnLineBtn");
      break;
    case 9:
      if (selectionWindow) {
        Log(QStringLiteral("close %1 by its title bar").arg(Describe(window)));
        window->close();
      }
      break;
    case 11:
      if (selectionWindow) PrepareSuggestion(window);
      break;
    default:
      // One draw in 127 leads here and one in ten of those closes the start window, so this way of
      // ending the program comes up about once in 1270 actions.
      if (random.Percent(10)) {
        Log(QStringLiteral("close the start window by its title bar"));
        program->MainForm()->close();
      } else {
        TypeText(KeyTarget(program->MainForm()),
                 random.Percent(50) ? QStringLiteral("jmr") : QStringLiteral("JMx"));
      }
      break;
  }
}

void Monkey::EndAndRestart() {
  Log(QStringLiteral("the program has ended; it starts anew"));
  ++restarts;
  CloseOpenPopups();
  // The old program goes before the new one is made. Assigning the new one directly would have
  // both alive for a moment, sharing one settings file.
  program.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  program = std::make_unique<TProgram>(pdfFolder.filePath(QStringLiteral("Brennmoor.ini")));
  QCoreApplication::processEvents();
}

// Widgets a user clicks on to do something; other widgets are clicked now and then too.
bool Interactive(QWidget* widget) {
  // The last test catches the viewport of a list or table: clicks on entries go to that child, not
  // to the view itself.
  return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
         qobject_cast<QComboBox*>(widget) || qobject_cast<QMenuBar*>(widget) ||
         qobject_cast<QTabBar*>(widget) || qobject_cast<QScrollBar*>(widget) ||
         (widget->parentWidget() && qobject_cast<QAbstractItemView*>(widget->parentWidget()));
}

QList<QWidget*> ClickableChildren(QWidget* window, bool interactiveOnly) {
  QList<QWidget*> found;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    // The window test leaves out children that are windows of their own, such as popups and
    // dialogs. A hidden or disabled widget is left out as well, since a user's click would not
    // reach it.
    if (child->window() != window || !child->isVisible() || !child->isEnabled()) continue;
    if (interactiveOnly && !Interactive(child)) continue;
    found << child;
  }
  return found;
}

void Monkey::ClickSomething(QWidget* window) {
  QList<QWidget*> children = ClickableChildren(window, random.Percent(90));
  // A window without any enabled control still gets a click on something.
  if (children.isEmpty()) children = ClickableChildren(window, false);
  // Keeps the exit button in the list in 3 of 100 clicks only. The list can become empty by this,
  // hence the second check.
  if (!random.Percent(3)) children.removeIf([](QWidget* child) { return EndsProgram(child); });
  if (children.isEmpty()) return;
  Click(random.Pick(children), true);
}

void Monkey::Click(QWidget* widget, bool anySpot) {
  const QRect area = widget->rect();
  const QPoint spot =
      anySpot ? QPoint(random.Below(area.width()), random.Below(area.height())) : area.center();
  // Only line edits get a context menu: theirs is a popup, whereas a dialog's "What's This?" menu
  // runs a modal loop of its own, which nothing here would answer.
  const int contextMenu = qobject_cast<QLineEdit*>(widget) ? 4 : 0;
  // For a line edit the weights add up to 100. For other widgets the third weight is 0 and the
  // total is 96, so the other three kinds become slightly more likely.
  switch (random.Weighted({85, 8, contextMenu, 3})) {
    case 0:
      Log(QStringLiteral("click %1 at %2,%3").arg(Describe(widget)).arg(spot.x()).arg(spot.y()));
      QTest::mouseClick(widget, Qt::LeftButton, {}, spot);
      break;
    case 1:
      // What the mouse sends: press, release, double-click, release (QTest::mouseDClick alone
      // sends only the double-click, which leaves a button down and repeating).
      Log(QStringLiteral("double-click %1 at %2,%3").arg(Describe(widget)).arg(spot.x()).arg(spot.y()));
      {
        // The first click may already delete the widget, for instance by closing what it belongs
        // to. The guarded pointer then turns null and the rest of the double-click is dropped.
        const QPointer<QWidget> target = widget;
        QTest::mouseClick(widget, Qt::LeftButton, {}, spot);
        if (target) QTest::mouseDClick(target, Qt::LeftButton, {}, spot);
        if (target) QTest::mouseRelease(target, Qt::LeftButton, {}, spot);
      }
      break;
    case 2: {
      Log(QStringLiteral("context menu on %1").arg(Describe(widget)));
      // The event is sent directly, because a simulated right click does not by itself bring the
      // context menu event the platform would add.
      QContextMenuEvent event(QContextMenuEvent::Mouse, spot, widget->mapToGlobal(spot));
      QCoreApplication::sendEvent(widget, &event);
      break;
    }
    default: {
      // 120 is one notch of a usual mouse wheel in Qt's units of an eighth of a degree, up or
      // down.
      const int delta = random.Percent(50) ? 120 : -120;
      Log(QStringLiteral("wheel %1 on %2").arg(delta).arg(Describe(widget)));
      QWheelEvent event(QPointF(spot), QPointF(widget->mapToGlobal(spot)), QPoint(), QPoint(0, delta),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(widget, &event);
      break;
    }
  }
}

void Monkey::PressKey(QWidget* target) {
  if (random.Percent(40)) {
    // A printable character.
    static const QString characters = QStringLiteral("0123456789-+.,abcdefghijklmnopqrstuvwxyzJMR ");
    const char c = characters.at(random.Below(static_cast<int>(characters.size()))).toLatin1();
    Log(QStringLiteral("key '%1' on %2").arg(QChar::fromLatin1(c)).arg(Describe(target)));
    QTest::keyClick(target, c);
    return;
  }
  const KeyStroke* key = &SpecialKeys().at(random.Below(static_cast<int>(SpecialKeys().size())));
  // Alt+X is the start window's "E&xit".
  if (key->Key == Qt::Key_X && key->Modifiers == Qt::AltModifier && !random.Percent(5))
    key = &SpecialKeys().front();
  Log(QStringLiteral("key %1 on %2").arg(QString::fromLatin1(key->Name), Describe(target)));
  QTest::keyClick(target, key->Key, key->Modifiers);
}

void Monkey::TypeText(QWidget* target, const QString& text) {
  // Both texts go into a single arg() call, which fills the places in one pass. With two calls a
  // "%2" inside the typed text would be replaced by the widget's name.
  Log(QStringLiteral("type \"%1\" on %2").arg(text.left(40).toHtmlEscaped(), Describe(target)));
  // Only what a keyboard produces: printable characters and a few control keys.
  for (QChar c : text.left(60)) {
    // Looked up again for each character, since a Tab moves the focus and a key may open and close
    // a dialog. The given target only serves when nothing has the focus.
    QWidget* const now = QApplication::focusWidget() ? QApplication::focusWidget() : target;
    if (c == u'\t')
      QTest::keyClick(now, Qt::Key_Tab);
    else if (c == u'\b')
      QTest::keyClick(now, Qt::Key_Backspace);
    else if (c == u'\x1b')
      QTest::keyClick(now, Qt::Key_Escape);
    else if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
      QTest::keyClick(now, c.toLatin1());
    // A dialog opened by a key (Enter on "Suggest Filter") has been answered meanwhile; the rest
    // of the text goes on in the window, as a user typing ahead.
  }
}

void Monkey::TypePlausibleNumber(QWidget* window) {
  QList<TSpinField*> fields;
  for (TSpinField* field : window->findChildren<TSpinField*>())
    if (field->isVisible()) fields << field;
  if (fields.isEmpty()) return;
  TSpinField* const field = random.Pick(fields);
  const QString number = PlausibleNumber(random, field->objectName(), UnitsOf(window));
  Log(QStringLiteral("enter %1 into %2").arg(number, Describe(field)));
  QTest::mouseClick(field->Editor(), Qt::LeftButton, {}, field->Editor()->rect().center());
  // Selects the old contents, so that the number replaces them instead of being added to them.
  QTest::keyClick(field->Editor(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field->Editor(), number);
  if (random.Percent(50)) {
    // Leave the field, as a user going on to the next one.
    QTest::keyClick(field->Editor(), Qt::Key_Tab);
  }
}

void Monkey::Paste(QWidget* window) {
  const QString text = RandomText(random);
  // The clipboard keeps this text after the action, so a later Ctrl+V or paste command can use it
  // again.
  QGuiApplication::clipboard()->setText(text);
  QWidget* const target = KeyTarget(window);
  if (random.Percent(50)) {
    Log(QStringLiteral("Ctrl+V of \"%1\" on %2").arg(text.left(40).toHtmlEscaped(), Describe(target)));
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
  } else {
    Log(QStringLiteral("Edit > Paste of \"%1\" with the focus on %2")
            .arg(text.left(40).toHtmlEscaped(), Describe(target)));
    if (auto* edit = window->findChild<QMenu*>(QStringLiteral("Edit1"))) {
      // Showing the menu emits aboutToShow, which is where a window can bring the Paste command up
      // to date. popup() returns at once, unlike exec(), which would wait for a choice.
      edit->popup(window->mapToGlobal(QPoint(0, 0)));
      edit->hide();
    }
    if (auto* paste = window->findChild<QAction*>(QStringLiteral("Paste1"))) paste->trigger();
  }
}

// A command from the menu bar: the menu opened as a user opens it (which updates the Edit
// menu), then one of its items clicked.
void Monkey::MenuCommand(QWidget* window) {
  auto* bar = window->findChild<QMenuBar*>();
  if (!bar) return;
  QList<QAction*> menus;
  for (QAction* menuAction : bar->actions())
    if (menuAction->menu()) menus << menuAction;
  if (menus.isEmpty()) return;
  QAction* const menuAction = random.Pick(menus);
  QMenu* const menu = menuAction->menu();
  // Opens the menu below the bar, as a click on its title would. The events have to run before its
  // visibility can be relied on.
  bar->setActiveAction(menuAction);
  QCoreApplication::processEvents();
  QList<QAction*> items;
  for (QAction* item : menu->actions())
    if (!item->isSeparator()) items << item;
  // A menu that did not open, for instance because it is disabled, has no place to click on. The
  // attempt still goes into the log.
  if (items.isEmpty() || !menu->isVisible()) {
    Log(QStringLiteral("open menu %1").arg(menu->objectName()));
    return;
  }
  if (!random.Percent(5)) items.removeIf([](QAction* item) { return EndsProgram(item); });
  if (items.isEmpty()) {
    menu->hide();
    return;
  }
  QAction* const item = random.Pick(items);
  Log(QStringLiteral("menu %1 > %2")
          .arg(menu->objectName(), item->objectName().isEmpty() ? item->text() : item->objectName()));
  // Clicks where the item is drawn instead of triggering it, so a disabled item stays without
  // effect just as it does for a user.
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

void Monkey::PopupAction(QWidget* popup) {
  switch (random.Weighted({40, 40, 20})) {
    case 0: {
      static const QList<Qt::Key> keys{Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Left, Qt::Key_Right,
                                       Qt::Key_Return, Qt::Key_Escape, Qt::Key_Home, Qt::Key_End};
      const Qt::Key key = random.Pick(keys);
      QWidget* const target = popup->focusWidget() ? popup->focusWidget() : popup;
      Log(QStringLiteral("key %1 on the popup %2").arg(QKeySequence(key).toString(), Describe(target)));
      QTest::keyClick(target, key);
      break;
    }
    case 1: {
      QList<QWidget*> children = ClickableChildren(popup, false);
      // Adding the popup itself makes sure that Pick has something to choose from.
      children << popup;
      Click(random.Pick(children), true);
      break;
    }
    default:
      Log(QStringLiteral("close the popup %1").arg(Describe(popup)));
      // Without this branch a popup could take up action after action, as Act does nothing else
      // while one is open.
      popup->close();
      break;
  }
}

void Monkey::ClickNamedButton(QWidget* window, const char* name) {
  auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
  // A name the window does not have is passed over, so callers may use one list of names for
  // different windows.
  if (!button || !button->isVisible()) return;
  Log(QStringLiteral("click %1%2")
          .arg(Describe(button), button->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
  // Disabled buttons are clicked as well; the click has to be without effect then.
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// What a user does to get a suggestion: conditions, flow and media chosen through the window's
// own controls and dialogs, then "Suggest Filter"; each step only most of the time.
void Monkey::PrepareSuggestion(QWidget* window) {
  Log(QStringLiteral("prepare a suggestion"));
  // Decides which mode button is clicked, and the oil dialog is only tried in the mode that goes
  // with it.
  const bool oilMode = random.Percent(40);
  ClickNamedButton(window, oilMode ? "RadioButton1" : "RadioButton2");
  if (oilMode && random.Percent(80)) {
    completeNextDialog = true;
    ClickNamedButton(window, "SelectOilBtn");
  }
  for (TSpinField* field : window->findChildren<TSpinField*>()) {
    // Visibility depends on the mode chosen above, so only the fields of the shown panel are
    // filled in.
    if (!field->isVisible() || !random.Percent(80)) continue;
    const QString number = PlausibleNumber(random, field->objectName(), UnitsOf(window));
    Log(QStringLiteral("enter %1 into %2").arg(number, Describe(field)));
    QTest::mouseClick(field->Editor(), Qt::LeftButton, {}, field->Editor()->rect().center());
    QTest::keyClick(field->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field->Editor(), number);
  }
  if (random.Percent(70)) {
    completeNextDialog = true;
    ClickNamedButton(window, "FilterOptionBtn");
  }
  // A box without a choice gets one in 70 of 100 cases, one that has a choice is changed in 20.
  // That way repeated preparations tend to complete the window.
  for (TOptionCombo* combo : window->findChildren<TOptionCombo*>())
    if (random.Percent(combo->SelectedIndex() < 0 ? 70 : 20)) ChooseComboItem(combo);
  // Also overwrites a request left over from the steps above, in case their button opened no
  // dialog.
  completeNextDialog = random.Percent(70);
  ClickNamedButton(window, "TarnwickBtn");
  // The button may lead to no dialog at all. Left set, the flag would steer some unrelated dialog
  // many actions later.
  completeNextDialog = false;
  if (random.Percent(40)) {
    completeNextDialog = true;
    ClickNamedButton(window, "OrderBtn");
    completeNextDialog = false;
  }
}

// Opens the box's list with a click on its arrow and clicks one of its items.
void Monkey::ChooseComboItem(QComboBox* combo) {
  // Four pixels from the right edge lies on the arrow, which opens the list even in a box whose
  // text can be edited.
  QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 4, combo->height() / 2));
  QAbstractItemView* const view = combo->view();
  // The list may stay closed, for example when the box is disabled; there is no entry to click on
  // then.
  if (!view->isVisible() || combo->count() == 0) {
    Log(QStringLiteral("click the arrow of %1").arg(Describe(combo)));
    return;
  }
  const int row = random.Below(combo->count());
  Log(QStringLiteral("choose \"%1\" in %2").arg(combo->itemText(row), Describe(combo)));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualRect(view->model()->index(row, 0)).center());
}

void Monkey::CloseOpenPopups() {
  // The limit of five keeps a popup that refuses to close, or one that opens another, from holding
  // up the run for good.
  for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i) QApplication::activePopupWidget()->close();
}

// --- Dialogs ---------------------------------------------------------------------------------

int Monkey::AnswerDialog(QDialog* dialog) {
  ++dialogDepth;
  ++opened[QString::fromLatin1(dialog->metaObject()->className())];
  Log(QStringLiteral("dialog %1 \"%2\" opens")
          .arg(QString::fromLatin1(dialog->metaObject()->className()), dialog->windowTitle()));
  // Lets the dialog finish showing itself, since the steps below look for visible widgets and
  // their positions.
  QCoreApplication::processEvents();
  // An order form shows the record as it stands: the rules of an order hold whenever one opens.
  if (qobject_cast<TOrderFormWindow*>(dialog) && orderFailure.isEmpty()) {
    // The two casts tell which series the form belongs to, so that only the record it was made
    // from is checked, in the units of that series' window.
    const QString hp = qobject_cast<THPCalc*>(dialog)
                           ? BrokenOrderRule(program->HPFilter, program->HighPressureForm()->Units())
                           : QString();
    const QString rl = qobject_cast<TRLCalc*>(dialog)
                           ? BrokenOrderRule(program->RLFilter, program->ReturnLineForm()->Units())
                           : QString();
    if (!hp.isEmpty()) orderFailure = QStringLiteral("order form opened: ") + hp;
    if (!rl.isEmpty()) orderFailure = QStringLiteral("order form opened: ") + rl;
  }
  if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
    // Saving the order form: sometimes into a scratch folder, mostly not at all.
    if (random.Percent(30) && pdfFolder.isValid()) {
      // With only three names, "order 0.pdf" to "order 2.pdf", a longer run also saves over files
      // that already exist.
      files->selectFile(pdfFolder.filePath(QStringLiteral("order %1.pdf").arg(random.Below(3))));
      Log(QStringLiteral("save the PDF"));
      // QFileDialog makes accept() protected while QDialog has it public. The call is virtual, so
      // the file dialog's own version still runs.
      static_cast<QDialog*>(files)->accept();
    } else {
      Log(QStringLiteral("cancel the file dialog"));
      files->reject();
    }
  } else if (!qobject_cast<TViewCalcDialog*>(dialog) && !qobject_cast<TOrderFormWindow*>(dialog) &&
             !qobject_cast<TSelectOil*>(dialog) && !qobject_cast<TPressureLimitsDialog*>(dialog) &&
             !qobject_cast<TOrderEntryForm*>(dialog) && !dialog->inherits("TOptionDialog")) {
    // A print dialog or anything else: declined, nothing is sent to a printer.
    Log(QStringLiteral("decline"));
    dialog->reject();
  } else {
    // The flag is tested first, so a requested choice uses up no draw. It is cleared only
    // afterwards, so a dialog opened during ChooseCompletely still finds it set.
    if (completeNextDialog || random.Percent(50)) ChooseCompletely(dialog);
    completeNextDialog = false;
    // None to eight steps, ending early if one of them closes the dialog. After that come at most
    // four tries to finish, and a dialog still open is rejected, so an answer takes a limited
    // number of steps.
    for (int steps = random.Between(0, 8); steps > 0 && dialog->isVisible(); --steps) DialogStep(dialog);
    for (int tries = 0; tries < 4 && dialog->isVisible(); ++tries) FinishDialog(dialog);
    if (dialog->isVisible()) {
      Log(QStringLiteral("Escape"));
      dialog->reject();
    }
  }
  CloseOpenPopups();
  // A dialog that would not even close by reject() counts as cancelled, because its own result
  // would not be settled yet.
  const int result = dialog->isVisible() ? static_cast<int>(ResultCancel) : dialog->result();
  Log(QStringLiteral("dialog closes with %1").arg(result));
  --dialogDepth;
  return result;
}

void Monkey::DialogStep(QDialog* dialog) {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    PopupAction(popup);
    return;
  }
  // A step may well close the dialog by itself, for instance with a click on its OK button; the
  // loop in AnswerDialog checks for that.
  switch (random.Weighted({50, 25, 10, 10, 5})) {
    case 0: {
      // A click on a choice: buttons that close the dialog are left to FinishDialog mostly.
      QList<QWidget*> children = ClickableChildren(dialog, true);
      if (children.isEmpty()) return;
      Click(random.Pick(children), true);
      break;
    }
    case 1:
      PressKey(KeyTarget(dialog));
      break;
    case 2: {
      QList<QLineEdit*> fields;
      for (QLineEdit* field : dialog->findChildren<QLineEdit*>())
        if (field->isVisible() && field->isEnabled() && !field->isReadOnly()) fields << field;
      if (fields.isEmpty()) return;
      QLineEdit* const field = random.Pick(fields);
      QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
      // Half of the time the old contents are replaced, otherwise the new text goes into the
      // middle of them.
      if (random.Percent(50)) QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      // Half of the texts are numbers with a fraction, such as "75.5", which a field can accept
      // more often than a random text.
      TypeText(field, random.Percent(50) ? QString::number(random.Between(0, 150)) + QStringLiteral(".5")
                                         : RandomText(random));
      break;
    }
    case 3: {
      if (qobject_cast<TOrderFormWindow*>(dialog)) {
        // Goes down to 60 by 60 pixels, far less than a form needs, so that its layout is also
        // tried with hardly any room.
        const QSize size(random.Between(60, 900), random.Between(60, 1200));
        Log(QStringLiteral("resize to %1 x %2").arg(size.width()).arg(size.height()));
        dialog->resize(size);
      } else {
        ClickSomething(dialog);
      }
      break;
    }
    default: {
      // Paste into the focused field.
      const QString text = RandomText(random);
      QGuiApplication::clipboard()->setText(text);
      Log(QStringLiteral("Ctrl+V of \"%1\"").arg(text.left(40).toHtmlEscaped()));
      QTest::keyClick(KeyTarget(dialog), Qt::Key_V, Qt::ControlModifier);
      break;
    }
  }
  QCoreApplication::processEvents();
}

// A complete choice, as most users make it: an item of each group of choices (one of the enabled
// radio buttons, a tab, a list entry), then OK when it is enabled.
void Monkey::ChooseCompletely(QDialog* dialog) {
  Log(QStringLiteral("choose completely"));
  for (QAbstractButton* brand : dialog->findChildren<QAbstractButton*>())
    if (brand->isCheckable() && brand->objectName().endsWith(QStringLiteral("Btn")) && random.Percent(20)) {
      // At most one such button is clicked; it comes before the other choices because it may
      // change which of them are offered.
      Click(brand, false);
      break;
    }
  QList<QWidget*> parents;
  // Radio buttons under the same parent exclude each other, so each parent stands for one group
  // and gets one click.
  for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
    if (!parents.contains(radio->parentWidget())) parents << radio->parentWidget();
  for (QWidget* parent : parents) {
    QList<QWidget*> choices;
    for (QRadioButton* radio : parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
      if (radio->isVisible() && radio->isEnabled()) choices << radio;
    if (!choices.isEmpty()) Click(random.Pick(choices), false);
  }
  for (QListWidget* list : dialog->findChildren<QListWidget*>())
    if (list->count() > 0) {
      QListWidgetItem* const item = list->item(random.Below(list->count()));
      // The entry has to be scrolled into view first: the rectangle of an entry outside the view
      // lies beyond the viewport, and the click would miss it.
      list->scrollToItem(item);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
      Log(QStringLiteral("click the entry \"%1\"").arg(item->text()));
    }
  for (QTabBar* tabs : dialog->findChildren<QTabBar*>())
    if (tabs->count() > 0) {
      const int tab = random.Below(tabs->count());
      Log(QStringLiteral("click the tab %1").arg(tabs->tabText(tab)));
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    }
  for (QAbstractButton* ok : dialog->findChildren<QAbstractButton*>())
    if (ok->isVisible() && ok->isEnabled() &&
        (ok->objectName().compare(QStringLiteral("OKBtn"), Qt::CaseInsensitive) == 0 ||
         ok->objectName() == QStringLiteral("BitBtn1") ||
         ok->objectName() == QStringLiteral("OverrideBtn"))) {
      ClickNamedButton(dialog, qPrintable(ok->objectName()));
      // The click may have closed the dialog or opened another, so no further button is tried.
      break;
    }
}

// The answer: OK (or the dialog's other closing buttons), Cancel, the title bar, Escape or Enter.
void Monkey::FinishDialog(QDialog* dialog) {
  QList<QAbstractButton*> buttons;
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
    // The dialogs' closing buttons are known by their object names. A new closing button with
    // another name would be clicked by chance only.
    const QString name = button->objectName();
    if (button->isVisible() &&
        (name.startsWith(QStringLiteral("OK")) || name.startsWith(QStringLiteral("Ok")) ||
         name.startsWith(QStringLiteral("BitBtn")) || name.startsWith(QStringLiteral("Cancel")) ||
         name == QStringLiteral("TravekDefault") || name == QStringLiteral("OverrideBtn")))
      buttons << button;
  }
  switch (random.Weighted({60, 15, 10, 10, 5})) {
    case 0:
      if (!buttons.isEmpty()) {
        // OK-like buttons first: most answers are complete choices.
        QAbstractButton* button = random.Pick(buttons);
        // Each enabled OK-like button replaces the choice with a chance of 40 percent. With one OK
        // and one Cancel, OK is drawn half the time and wins 40 percent of the rest: 0.5 + 0.5 *
        // 0.4, or 70 percent.
        for (QAbstractButton* candidate : buttons)
          if (candidate->isEnabled() && random.Percent(40) &&
              (candidate->objectName().startsWith(QStringLiteral("OK")) ||
               candidate->objectName().startsWith(QStringLiteral("Ok")) ||
               candidate->objectName() == "BitBtn1"))
            button = candidate;
        ClickNamedButton(dialog, qPrintable(button->objectName()));
        break;
      }
      // Without any closing button the answer is the Return key.
      [[fallthrough]];
    case 1:
      Log(QStringLiteral("key Return on %1").arg(Describe(KeyTarget(dialog))));
      QTest::keyClick(KeyTarget(dialog), Qt::Key_Return);
      break;
    case 2:
      Log(QStringLiteral("close %1 by its title bar").arg(Describe(dialog)));
      dialog->close();
      break;
    case 3:
      Log(QStringLiteral("key Escape on %1").arg(Describe(KeyTarget(dialog))));
      QTest::keyClick(KeyTarget(dialog), Qt::Key_Escape);
      break;
    default:
      if (auto* form = qobject_cast<TOrderFormWindow*>(dialog)) {
        auto* close = form->findChild<QAction*>(QStringLiteral("Close1"));
        Log(QStringLiteral("order form File > Close"));
        if (close) close->trigger();
      } else {
        // One more step instead of an end; AnswerDialog then tries again or rejects the dialog.
        DialogStep(dialog);
      }
      break;
  }
  QCoreApplication::processEvents();
}

// --- The runs ------------------------------------------------------------------------------

struct RunPlan {
  QList<unsigned> Runs;
  int Actions = 0;
};

RunPlan Plan() {
  bool runGiven = false;
  // The flag stays false for a variable that is not set or not a number, and the run number is
  // ignored then.
  const unsigned run = qEnvironmentVariable("MONKEY_RUN").toUInt(&runGiven);
  bool countGiven = false;
  const int count = qEnvironmentVariable("MONKEY_ACTIONS").toInt(&countGiven);
  // MONKEY_RUN=7 with MONKEY_ACTIONS=50 gives run 7 with 50 actions; without a count above zero it
  // is 20000.
  if (runGiven) return RunPlan{{run}, countGiven && count > 0 ? count : 20000};
  // A count alone changes the length of the three standard runs.
  return RunPlan{{1, 2, 3}, countGiven && count > 0 ? count : 1200};
}

TEST(Monkey, RandomUseKeepsEveryRule) {
  // SIGABRT is included because failed assertions and Qt's fatal messages end in abort().
  std::signal(SIGSEGV, OnCrash);
  std::signal(SIGABRT, OnCrash);
  std::signal(SIGFPE, OnCrash);
  const QtMessageHandler previous = qInstallMessageHandler(QuietMessages);
  const RunPlan plan = Plan();
  for (unsigned run : plan.Runs) {
    // A new monkey for each run, with its own random sequence, settings folder and program, so
    // that run 3 alone goes the same way as run 3 after 1 and 2.
    Monkey monkey(run, plan.Actions, qEnvironmentVariableIsSet("MONKEY_VERBOSE"));
    const QString failure = monkey.Run();
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    QStringList dialogs;
    for (auto it = monkey.opened.cbegin(); it != monkey.opened.cend(); ++it)
      dialogs << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    std::printf(
        "run %u: %d actions; part number shown after %d, order possible after %d; %d restarts; dialogs: %s\n",
        run, plan.Actions, monkey.suggestionsShown, monkey.orderable, monkey.restarts,
        qPrintable(dialogs.join(QStringLiteral(", "))));
    // The first broken rule is enough; its report already names the command that repeats it.
    if (!failure.isEmpty()) break;
  }
  // Handlers apply to the whole process, so they are put back for the tests that follow.
  qInstallMessageHandler(previous);
  std::signal(SIGSEGV, SIG_DFL);
  std::signal(SIGABRT, SIG_DFL);
  std::signal(SIGFPE, SIG_DFL);
}

}  // namespace
