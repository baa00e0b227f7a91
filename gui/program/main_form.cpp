/*
 * Builds the start window as a fixed-size grid and connects its buttons and menu items to
 * callbacks the program sets afterwards. The window doesn't make the other windows itself: a
 * button asks its callback for one and brings it to the front. Both Exit controls go through
 * close() to closeEvent, which asks the close check before it emits Closed. Beside this, an
 * application-wide event filter feeds the text of key presses in this window to a short letter
 * buffer that brings up a hidden message.
 */
#include "gui/program/main_form.h"

#include "core/units.h"

#include "gui/kit/dialogs.h"
#include "gui/kit/maker_logo.h"
#include "gui/kit/named_control.h"
#include "gui/program/program.h"

#include "brennmoor_version.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {

const QSize LogoSize(300, 64);

}  // namespace

// File1 must be initialised before Exit1, which is added to it; the declaration order in the class
// secures that. The version label and the two series buttons start empty and get their text from
// FormCreate.
TMainForm::TMainForm(UnitSystem units, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ProgramIcon(MakeNamed<QLabel>(QStringLiteral("ProgramIcon"), QString(), this)),
      Label15(MakeNamed<QLabel>(QStringLiteral("Label15"), QStringLiteral("\u00AE"), this)),
      ProductName(MakeNamed<QLabel>(QStringLiteral("ProductName"), tr("Brennmoor"), this)),
      Version(MakeNamed<QLabel>(QStringLiteral("Version"), QString(), this)),
      Copyright(MakeNamed<QLabel>(QStringLiteral("Copyright"), tr("\u00A9 TRAVEK Filters"), this)),
      Comments(MakeNamed<QLabel>(QStringLiteral("Comments"),
                                 tr("Calculations are intended as a guide only. Critical systems "
                                    "should be checked thoroughly."),
                                 this)),
      Label1(MakeNamed<QLabel>(QStringLiteral("Label1"),
                               tr("Technical specifications are subject to change without notification."),
                               this)),
      HighPressureBtn(MakeNamed<QPushButton>(QStringLiteral("HighPressureBtn"), QString(), this)),
      ReturnLineBtn(MakeNamed<QPushButton>(QStringLiteral("ReturnLineBtn"), QString(), this)),
      ExitBtn(MakeNamed<QPushButton>(QStringLiteral("ExitBtn"), tr("E&xit"), this)),
      File1(menuBar()->addMenu(tr("&File"))),
      Exit1(File1->addAction(tr("E&xit"))) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(tr("Brennmoor"));
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
  File1->setObjectName(QStringLiteral("File1"));
  Exit1->setObjectName(QStringLiteral("Exit1"));
  Project1 = new QAction(tr("&Project..."), this);
  Project1->setObjectName(QStringLiteral("Project1"));
  // Exit1 is in the menu already, so both insertions go before it: Project, separator, Exit.
  File1->insertAction(Exit1, Project1);
  File1->insertSeparator(Exit1);

  ProgramIcon->setPixmap(MakerLogo(LogoSize, ProgramIcon->palette().color(ProgramIcon->backgroundRole())));
  ProgramIcon->setAccessibleName(tr("TRAVEK logo"));
  Label15->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont productFont = ProductName->font();
  productFont.setPointSizeF(productFont.pointSizeF() * 2.2);
  productFont.setBold(true);
  ProductName->setFont(productFont);
  ProductName->setAlignment(Qt::AlignCenter);
  Copyright->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Comments->setAlignment(Qt::AlignCenter);
  Comments->setWordWrap(true);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
  // Enter presses the focused button, as Space does (outside a dialog only auto-default buttons
  // take Enter).
  for (QPushButton* button : {HighPressureBtn, ReturnLineBtn, ExitBtn}) button->setAutoDefault(true);

  auto* central = new QWidget(this);
  auto* grid = new QGridLayout(central);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  auto* logoRow = new QHBoxLayout;
  logoRow->addStretch();
  logoRow->addWidget(ProgramIcon);
  logoRow->addWidget(Label15, 0, Qt::AlignTop);
  logoRow->addStretch();
  grid->addLayout(logoRow, 0, 0, 1, 2);
  grid->addWidget(ProductName, 1, 0, 1, 2);
  grid->addWidget(Version, 2, 0);
  grid->addWidget(Copyright, 2, 1);
  grid->addWidget(Comments, 3, 0, 1, 2);
  grid->addWidget(Label1, 4, 0, 1, 2);
  grid->setRowMinimumHeight(5, 8);
  grid->addWidget(HighPressureBtn, 6, 0, 1, 2);
  grid->addWidget(ReturnLineBtn, 7, 0, 1, 2);
  grid->setRowMinimumHeight(8, 8);
  grid->addWidget(ExitBtn, 9, 1, Qt::AlignRight);
  setCentralWidget(central);
  // Word-wrapped text could shrink to a narrow column; this holds the grid at 300 + 80 = 380
  // pixels or more.
  Comments->setMinimumWidth(LogoSize.width() + 80);
  // The window follows its layout's size hint: the user can't resize it, yet it still fits the
  // texts FormCreate sets below.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(HighPressureBtn, &QPushButton::clicked, this, &TMainForm::HighPressureBtnClick);
  connect(ReturnLineBtn, &QPushButton::clicked, this, &TMainForm::ReturnLineBtnClick);
  connect(ExitBtn, &QPushButton::clicked, this, &TMainForm::Exit1Click);
  connect(Exit1, &QAction::triggered, this, &TMainForm::Exit1Click);
  connect(Project1, &QAction::triggered, this, &TMainForm::ProjectClick);

  // Installed on the application because a key press goes to the focused control, not to the
  // window; eventFilter picks out the presses that belong here.
  qApp->installEventFilter(this);
  FormCreate(units);
}

void TMainForm::FormCreate(UnitSystem units) {
  Version->setText(tr("Version %1").arg(QStringLiteral(BRENNMOOR_VERSION)));
  if (units == UnitSystem::Metric) {
    HighPressureBtn->setText(tr("High Pressure Filters - up to 420 bar"));
    ReturnLineBtn->setText(tr("Return Line Filters - up to 16 bar"));
  } else {
    HighPressureBtn->setText(tr("High Pressure Filters - up to 6100 psi"));
    ReturnLineBtn->setText(tr("Return Line Filters - up to 235 psi"));
  }
}

// Only the first call adds the menu; a later one returns at once and its arguments are dropped.
void TMainForm::SetLanguageChoice(ProgramLanguage current, std::function<void(ProgramLanguage)> chosen) {
  if (Language1) return;
  Language1 = menuBar()->addMenu(tr("&Language"));
  Language1->setObjectName(QStringLiteral("Language1"));
  auto* group = new QActionGroup(Language1);
  for (ProgramLanguage language : AllProgramLanguages) {
    // Each language under its own name, whatever the language in force.
    QAction* item = Language1->addAction(LanguageName(language));
    item->setObjectName(QStringLiteral("Language_%1").arg(LanguageCode(language)));
    item->setCheckable(true);
    item->setChecked(language == current);
    group->addAction(item);
    // setChecked above doesn't emit `triggered`, so building the menu calls nothing. `current`
    // stays the language given at the start: choosing another and then going back calls `chosen`
    // both times, and the second message says that the language is kept.
    connect(item, &QAction::triggered, this, [this, language, current, chosen] {
      chosen(language);
      Dialogs().ShowMessage(
          this, Message{MessageKind::Information,
                        language == current ? tr("Brennmoor keeps this language.")
                                            : tr("The language changes to %1 when Brennmoor is started next.")
                                                  .arg(LanguageName(language))});
    });
  }
}

void TMainForm::SetSeriesWindows(std::function<QWidget*()> highPressure,
                                 std::function<QWidget*()> returnLine) {
  highPressureWindow = std::move(highPressure);
  returnLineWindow = std::move(returnLine);
}

void TMainForm::SetSeriesWindows(QWidget* highPressure, QWidget* returnLine) {
  // QPointer turns null when the window is deleted, so a later click finds nothing to show instead
  // of a dangling pointer.
  const auto given = [](QWidget* window) {
    return [kept = QPointer<QWidget>(window)] { return kept.data(); };
  };
  SetSeriesWindows(given(highPressure), given(returnLine));
}

namespace {

// An unset callback and one that returns null both do nothing. raise() and activateWindow() are
// for a window already open behind others, which show() alone leaves where it is.
void BringUp(const std::function<QWidget*()>& asked) {
  QWidget* const window = asked ? asked() : nullptr;
  if (!window) return;
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

void TMainForm::HighPressureBtnClick() {
  BringUp(highPressureWindow);
}

void TMainForm::ReturnLineBtnClick() {
  BringUp(returnLineWindow);
}

void TMainForm::ProjectClick() {
  BringUp(projectWindow);
}

void TMainForm::Exit1Click() {
  close();
}

// A refused check ignores the event, which keeps the window open and emits nothing. Closed, on
// which the program exits, goes out only if the base class has left the event accepted.
void TMainForm::closeEvent(QCloseEvent* event) {
  if (closeCheck && !closeCheck()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
  if (event->isAccepted()) emit Closed();
}

// False for objects that aren't widgets, and for a dialog opened over this window, since it is its
// own window().
bool TMainForm::IsOwnWidget(QObject* object) const {
  auto* widget = qobject_cast<QWidget*>(object);
  return widget && widget->window() == this;
}

// The window sees every character typed on it or its controls before the control does (key
// preview). The application-wide filter sees a key press again at each parent it propagates to
// while ignored; those repeats are the same event travelling up from the last receiver.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  // lastKey is only compared, never dereferenced. A later event may have the same address, so a
  // release forgets it.
  if (event->type() == QEvent::KeyRelease) {
    lastKey = nullptr;
  } else if (event->type() == QEvent::KeyPress && IsOwnWidget(watched)) {
    auto* widget = static_cast<QWidget*>(watched);
    auto* previous = qobject_cast<QWidget*>(lastKeyReceiver.data());
    // With the focus on Exit, an ignored press is seen at the button, the central widget and the
    // window: the first counts, the others are each an ancestor of the receiver before and don't.
    // isAncestorOf is false for the widget itself, so a new press on the same control at a reused
    // address still counts.
    const bool propagated = event == lastKey && previous && widget->isAncestorOf(previous);
    lastKey = event;
    lastKeyReceiver = watched;
    if (!propagated) {
      const QString text = static_cast<QKeyEvent*>(event)->text();
      // Shift and other keys without text give an empty string and leave the buffer as it is.
      for (QChar key : text) FormKeyPress(key);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Keeps a run of letters A to Z in upper case, trimmed from the front to three: after A, J, M, the
// letter r gives AJMR, then JMR, and the message shows. Another character empties the buffer, so
// J, M, 1, R leaves just R.
void TMainForm::FormKeyPress(QChar key) {
  const bool letter = (key >= u'A' && key <= u'Z') || (key >= u'a' && key <= u'z');
  if (letter) {
    keySequence = (keySequence + key).toUpper();
  } else {
    keySequence.clear();
  }
  while (keySequence.size() > 3) keySequence.remove(0, 1);
  if (keySequence == QLatin1String("JMR"))
    Dialogs().ShowPlain(this, tr("Brennmoor was written by the Travek engineering team."));
}
