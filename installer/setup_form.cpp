#include "installer/setup_form.h"

#include "installer/copy_animation.h"
#include "installer/install_steps.h"
#include "installer/setup_dialogs.h"
#include "installer/travek_logo.h"

#include "brennmoor_version.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

template <typename Control, typename... Arguments>
Control* Named(const char* name, Arguments&&... arguments) {
  auto* control = new Control(std::forward<Arguments>(arguments)...);
  control->setObjectName(QLatin1String(name));
  return control;
}

QFont Scaled(const QFont& base, qreal factor, bool bold) {
  QFont font = base;
  font.setPointSizeF(base.pointSizeF() * factor);
  font.setBold(bold);
  return font;
}

// Lets the window repaint (and the animation step) without taking clicks or keys meanwhile.
void Repaint() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

// The busy look of the window for the length of an install: the hourglass cursor, the status
// text and the animation panel over the controls. Its end restores the idle window on every way
// out of the install.
class TSetupForm::BusyState {
 public:
  explicit BusyState(TSetupForm& form) : form_(form) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    form_.StatusBar1->showMessage(TSetupForm::tr("Copying files..."));
    form_.ShowBusy(true);
  }
  BusyState(const BusyState&) = delete;
  BusyState& operator=(const BusyState&) = delete;
  ~BusyState() {
    form_.StatusBar1->clearMessage();
    form_.ShowBusy(false);
    QApplication::restoreOverrideCursor();
  }

 private:
  TSetupForm& form_;
};

TSetupForm::TSetupForm(SetupDialogs& dialogs, StartMenuShortcuts& shortcuts, const QString& installerFolder,
                       const QString& targetFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      shortcuts_(shortcuts),
      installerFolder_(installerFolder),
      ProgramIcon(Named<TTravekLogo>("ProgramIcon")),
      // The registered sign and the product's name stay as they are in every language.
      Label15(Named<QLabel>("Label15", QStringLiteral("\u00AE"))),
      Label1(Named<QLabel>("Label1", tr("Install"))),
      ProductName(Named<QLabel>("ProductName", QStringLiteral("Brennmoor"))),
      Version(Named<QLabel>("Version", tr("Version %1").arg(QLatin1String(BRENNMOOR_VERSION)))),
      Notice(Named<QLabel>("Notice", tr("Copies the program and adds it to your menu"))),
      PathArea(Named<QWidget>("PathArea")),
      Label2(Named<QLabel>("Label2", tr("Installation Path:"))),
      PathEdit(Named<QLineEdit>("PathEdit", targetFolder)),
      PathBtn(Named<QPushButton>("PathBtn", tr("Change Installation Path..."))),
      InstallBtn(Named<QPushButton>("InstallBtn", tr("Install"))),
      ExitBtn(Named<QPushButton>("ExitBtn", tr("E&xit"))),
      Panel1(Named<QFrame>("Panel1")),
      Animate1(Named<TCopyAnimation>("Animate1")),
      StatusBar1(Named<QStatusBar>("StatusBar1")) {
  setWindowTitle(tr("Setup"));
  setWindowIcon(TTravekLogo::SymbolIcon());

  // The logo on a white band across the top, the registered sign at its upper right.
  auto* header = new QWidget;
  header->setBackgroundRole(QPalette::Base);
  header->setAutoFillBackground(true);
  auto* headerRow = new QHBoxLayout(header);
  headerRow->setContentsMargins(18, 12, 18, 12);
  headerRow->setSpacing(2);
  headerRow->addWidget(ProgramIcon);
  Label15->setFont(Scaled(font(), 1.1, false));
  headerRow->addWidget(Label15, 0, Qt::AlignTop);
  headerRow->addStretch();
  auto* rule = new QFrame;
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);

  Label1->setFont(Scaled(font(), 1.6, false));
  ProductName->setFont(Scaled(font(), 2.4, true));
  Notice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Notice->setForegroundRole(QPalette::PlaceholderText);
  auto* versionRow = new QHBoxLayout;
  versionRow->addWidget(Version);
  versionRow->addStretch();
  versionRow->addWidget(Notice);

  // The path line and the buttons, with the busy panel in the same place above them.
  Label2->setBuddy(PathEdit);
  PathEdit->setReadOnly(true);
  PathEdit->setMinimumWidth(340);
  QPalette buttonFace = PathEdit->palette();
  buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
  PathEdit->setPalette(buttonFace);
  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(Label2);
  pathRow->addWidget(PathEdit, 1);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addWidget(PathBtn);
  buttonRow->addStretch();
  buttonRow->addWidget(InstallBtn);
  buttonRow->addWidget(ExitBtn);
  auto* pathColumn = new QVBoxLayout(PathArea);
  pathColumn->setContentsMargins(0, 0, 0, 0);
  pathColumn->setSpacing(10);
  pathColumn->addLayout(pathRow);
  pathColumn->addLayout(buttonRow);

  Panel1->setFrameShape(QFrame::StyledPanel);
  Panel1->setFrameShadow(QFrame::Sunken);
  Panel1->setBackgroundRole(QPalette::Base);
  Panel1->setAutoFillBackground(true);
  auto* panelFill = new QVBoxLayout(Panel1);
  panelFill->setContentsMargins(2, 2, 2, 2);
  panelFill->addWidget(Animate1);
  Panel1->hide();

  auto* installCell = new QGridLayout;
  installCell->addWidget(PathArea, 0, 0);
  installCell->addWidget(Panel1, 0, 0);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(20, 12, 20, 16);
  body->setSpacing(4);
  body->addWidget(Label1);
  body->addWidget(ProductName);
  body->addLayout(versionRow);
  body->addSpacing(14);
  body->addLayout(installCell);

  StatusBar1->setSizeGripEnabled(false);
  auto* statusRule = new QFrame;
  statusRule->setFrameShape(QFrame::HLine);
  statusRule->setFrameShadow(QFrame::Sunken);
  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(0, 0, 0, 0);
  window->setSpacing(0);
  window->addWidget(header);
  window->addWidget(rule);
  window->addLayout(body);
  window->addWidget(statusRule);
  window->addWidget(StatusBar1);
  Panel1->raise();

  connect(PathBtn, &QPushButton::clicked, this, &TSetupForm::PathBtnClick);
  connect(InstallBtn, &QPushButton::clicked, this, &TSetupForm::InstallBtnClick);
  connect(ExitBtn, &QPushButton::clicked, this, &TSetupForm::ExitBtnClick);
  InstallBtn->setFocus();

  // A fixed window in the middle of the screen.
  window->activate();
  setFixedSize(sizeHint());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    move(available.center() - QPoint(width() / 2, height() / 2));
  }
}

void TSetupForm::PathBtnClick() {
  if (const std::optional<QString> folder = dialogs_.ChooseFolder(this, PathEdit->text()))
    PathEdit->setText(*folder);
}

void TSetupForm::InstallBtnClick() {
  InstallOutcome outcome;
  {
    const BusyState busy(*this);
    Repaint();
    outcome = InstallProgram(installerFolder_, PathEdit->text(), shortcuts_, Repaint);
    switch (outcome.Result) {
      case InstallResult::Installed:
        ShowBusy(false);
        StatusBar1->showMessage(tr("Setup Complete!"));
        Repaint();
        dialogs_.ShowMessage(this, MessageIcon::Information, tr("Information"), tr("Setup Complete!"));
        break;
      case InstallResult::CopyInputOutput:
        dialogs_.ShowMessage(this, MessageIcon::Error, tr("Error"), tr("Fatal Error: Failed to copy file"));
        break;
      case InstallResult::MissingSource:
      case InstallResult::TargetRefused:
      case InstallResult::CopyRefused:
        break;
    }
  }
  if (outcome.Result == InstallResult::Installed) {
    close();
    return;
  }
  // Errors are reported once the window is idle again, titled like the installer's own error
  // reports, so that the user can pick another folder and retry.
  dialogs_.ShowMessage(this, MessageIcon::Error, QCoreApplication::applicationName(), outcome.Message);
}

void TSetupForm::ExitBtnClick() {
  close();
}

void TSetupForm::closeEvent(QCloseEvent* event) {
  // A half-done copy is not left behind by closing the window in its middle.
  if (busy_) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void TSetupForm::ShowBusy(bool busy) {
  busy_ = busy;
  PathArea->setEnabled(!busy);
  Panel1->setVisible(busy);
  if (busy) {
    Animate1->Start();
  } else {
    Animate1->Stop();
  }
}
