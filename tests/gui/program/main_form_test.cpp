// The start window: its texts, the unit-dependent button captions, the series buttons, Exit and
// the hidden credit typed on the keyboard. Run under a metric and a US locale.

#include "gui/program/main_form.h"

#include "core/orderform/report.h"
#include "core/units.h"

#include "render/report_canvas.h"

#include "gui/kit/maker_logo.h"
#include "gui/program/program_icon.h"

#include "tests/support/fake_dialogs.h"

#include "brennmoor_version.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Types the characters one by one, each as its key with its text (QTest's own typing stops at
// ASCII).
template <typename Target>
void Type(Target* target, const char* utf8) {
  for (QChar c : QString::fromUtf8(utf8)) {
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
  }
}

class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetSeriesWindows(&highPressure, &returnLine);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  template <typename T>
  T* Child(const char* name) {
    T* child = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  QString Text(const char* name) { return Child<QLabel>(name)->text(); }

  FakeDialogs fake;
  QWidget highPressure;
  QWidget returnLine;
  // The program decides the unit system from the locale where it starts, as here.
  TMainForm form{UnitSystemOfLocale()};
};

TEST_F(MainFormTest, ButtonCaptionsFollowTheRegionalCountry) {
  const bool unitedStates = QLocale::system().territory() == QLocale::UnitedStates;
  // Each registration of this program states the unit system its locale must give.
  const QString expected = qEnvironmentVariable("EXPECTED_UNIT_SYSTEM");
  if (!expected.isEmpty()) {
    EXPECT_EQ(unitedStates, expected == QLatin1String("UsCustomary"));
  }

  EXPECT_EQ(UnitSystemOfLocale(), unitedStates ? UnitSystem::UsCustomary : UnitSystem::Metric);
  EXPECT_EQ(Child<QPushButton>("HighPressureBtn")->text(), unitedStates
                                                               ? "High Pressure Filters - up to 6100 psi"
                                                               : "High Pressure Filters - up to 420 bar");
  EXPECT_EQ(Child<QPushButton>("ReturnLineBtn")->text(),
            unitedStates ? "Return Line Filters - up to 235 psi" : "Return Line Filters - up to 16 bar");
}

// The captions follow the unit system the window is given, whatever the locale.
TEST(MainFormUnits, ButtonCaptionsFollowTheGivenUnitSystem) {
  struct Case {
    UnitSystem Units;
    const char* HighPressure;
    const char* ReturnLine;
  };
  const Case cases[] = {
      {UnitSystem::Metric, "High Pressure Filters - up to 420 bar", "Return Line Filters - up to 16 bar"},
      {UnitSystem::UsCustomary, "High Pressure Filters - up to 6100 psi",
       "Return Line Filters - up to 235 psi"},
  };
  for (const Case& c : cases) {
    const TMainForm form(c.Units);
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("HighPressureBtn"))->text(), c.HighPressure);
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("ReturnLineBtn"))->text(), c.ReturnLine);
  }
}

TEST_F(MainFormTest, ShowsTheProductTexts) {
  EXPECT_EQ(form.windowTitle(), "Brennmoor");
  EXPECT_EQ(Text("ProductName"), "Brennmoor");
  EXPECT_TRUE(Child<QLabel>("ProductName")->font().bold());
  EXPECT_EQ(Text("Version"), "Version " BRENNMOOR_VERSION);
  EXPECT_EQ(Text("Label15"), QString(QChar(0x00AE)));
  EXPECT_EQ(Text("Comments"),
            "Calculations are intended as a guide only. Critical systems should be checked thoroughly.");
  EXPECT_TRUE(Child<QLabel>("Comments")->wordWrap());
  EXPECT_EQ(Text("Label1"), "Technical specifications are subject to change without notification.");
  EXPECT_FALSE(Child<QLabel>("ProgramIcon")->pixmap().isNull());
  EXPECT_EQ(Child<QPushButton>("ExitBtn")->text(), "E&xit");
  EXPECT_EQ(Child<QMenu>("File1")->title(), "&File");
  EXPECT_EQ(Child<QAction>("Exit1")->text(), "E&xit");
}

TEST_F(MainFormTest, IsFixedSizeWithoutMaximiseButton) {
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowSystemMenuHint);
}

TEST_F(MainFormTest, SeriesButtonsShowTheirWindowsWithoutWaiting) {
  Child<QPushButton>("HighPressureBtn")->click();
  EXPECT_TRUE(highPressure.isVisible());
  EXPECT_FALSE(returnLine.isVisible());

  Child<QPushButton>("ReturnLineBtn")->click();
  EXPECT_TRUE(highPressure.isVisible());
  EXPECT_TRUE(returnLine.isVisible());
  EXPECT_TRUE(form.isVisible());

  highPressure.hide();
  Child<QPushButton>("HighPressureBtn")->click();
  EXPECT_TRUE(highPressure.isVisible());
  EXPECT_EQ(fake.unansweredDialogs, 0);
}

TEST_F(MainFormTest, ExitButtonClosesTheStartWindowWhileASelectionWindowIsOpen) {
  QSignalSpy closed(&form, &TMainForm::Closed);
  Child<QPushButton>("HighPressureBtn")->click();
  Child<QPushButton>("ExitBtn")->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(closed.count(), 1);
}

TEST_F(MainFormTest, FileMenuExitClosesTheStartWindow) {
  QSignalSpy closed(&form, &TMainForm::Closed);
  Child<QPushButton>("ReturnLineBtn")->click();
  Child<QAction>("Exit1")->trigger();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(closed.count(), 1);
}

// Counts the drawn (not transparent) pixels in a column range of the picture.
int DrawnPixels(const QImage& image, int fromX, int toX) {
  int drawn = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = fromX; x < toX; ++x) drawn += qAlpha(image.pixel(x, y)) > 0;
  return drawn;
}

TEST(MakerLogo, DrawsSymbolAndNameWithinTheSizeAsked) {
  for (const QSize size : {QSize(150, 32), QSize(300, 64)}) {
    const QImage logo = MakerLogo(size, Qt::white).toImage();
    ASSERT_EQ(logo.size(), size);
    const int symbolEnd = size.height();  // the symbol is square, at most as wide as the height
    EXPECT_GT(DrawnPixels(logo, 0, symbolEnd), size.height() * size.height() / 4) << size.width();
    EXPECT_GT(DrawnPixels(logo, symbolEnd, size.width()), size.height() * 4) << size.width();
    EXPECT_EQ(DrawnPixels(logo, size.width() - 1, size.width()), 0) << "name cut at the edge";
  }
}

// The logo's blue name stands out in light and dark themes alike: on a window colour it does not
// stand out against, the logo keeps its colours on a white plate; on a light one it is drawn as
// ever, on the window itself.
TEST(MakerLogo, ReadableInLightAndDarkThemes) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-6);
  EXPECT_NEAR(ContrastRatio(QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80)), 1.0, 1e-6);
  const QColor blue(0x1d, 0x4e, 0x89);
  const struct {
    const char* theme;
    QColor window;
    bool plate;
  } themes[] = {{"light", QColor(0xef, 0xef, 0xef), false},
                {"white", Qt::white, false},
                {"dark", QColor(0x2d, 0x2d, 0x2d), true},
                {"black", Qt::black, true}};
  for (const auto& theme : themes) {
    SCOPED_TRACE(theme.theme);
    TMakerLogo logo(QSize(150, 32));
    QPalette palette = logo.palette();
    palette.setColor(QPalette::Window, theme.window);
    logo.setPalette(palette);
    logo.setAutoFillBackground(true);
    const QImage shown = logo.grab().toImage();
    // The corner, outside the mark and the name: the plate or the window.
    const QColor corner = shown.pixelColor(shown.width() / 2, 1);
    EXPECT_EQ(corner, theme.plate ? QColor(Qt::white) : theme.window) << corner.name().toStdString();
    // The name's blue is there, and stands out against what is behind it.
    int bluePixels = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = shown.height(); x < shown.width(); ++x) bluePixels += shown.pixelColor(x, y) == blue;
    EXPECT_GT(bluePixels, 20);
    EXPECT_GE(ContrastRatio(blue, corner), 4.5);
  }
}

// Black where a picture shows the mark's dark blue disc, white elsewhere (its white pleats, the
// transparent or white surroundings).
bool DarkAt(const QImage& image, int x, int y) {
  const QRgb pixel = image.pixel(x, y);
  return qAlpha(pixel) >= 128 && qGray(pixel) < 160;
}

// The program's icon and the logo of the windows (the mark drawn by the windows) and the order
// form's logo show the same mark: the dark pixels agree but for the anti-aliased edges.
TEST(MakerLogo, TheIconTheWindowsAndTheOrderFormShowOneMark) {
  constexpr int Side = 126;  // the mark on the order form at 300 dots per inch
  QImage icon(Side, Side, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  {
    QPainter painter(&icon);
    PaintMakerSymbol(painter, QRectF(0, 0, Side, Side));
  }
  const QImage iconPixmap = ProgramIcon().pixmap(Side, Side).toImage();

  // The order form's logo at one device pixel per report unit: the mark sits 2 units inside the
  // logo's corner at (890, 100).
  QImage page(1500, 400, QImage::Format_RGB32);
  page.setDotsPerMeterX(11811);
  page.setDotsPerMeterY(11811);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    ReportToCanvas(painter, OrderReport(), 0, 1.0, 1.0);
  }
  int dark = 0;
  int differing = 0;
  int differingIcon = 0;
  for (int y = 0; y < Side; ++y)
    for (int x = 0; x < Side; ++x) {
      dark += DarkAt(icon, x, y);
      differing += DarkAt(icon, x, y) != DarkAt(page, 892 + x, 102 + y);
      differingIcon += DarkAt(icon, x, y) != DarkAt(iconPixmap, x, y);
    }
  EXPECT_GT(dark, Side * Side / 2);
  EXPECT_LT(differing, Side * Side / 50);
  EXPECT_LT(differingIcon, Side * Side / 50);
}

struct CreditCase {
  const char* keys;
  int credits;
};

void PrintTo(const CreditCase& c, std::ostream* out) {
  *out << '"' << c.keys << '"';
}

class CreditTest : public MainFormTest, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(CreditTest, TypedOnAFocusedControl) {
  auto* button = Child<QPushButton>("ReturnLineBtn");
  button->setFocus();
  Type(button, GetParam().keys);
  EXPECT_EQ(fake.plainMessages.size(), GetParam().credits) << GetParam().keys;
}

TEST_P(CreditTest, TypedOnTheWindow) {
  Type(&form, GetParam().keys);
  EXPECT_EQ(fake.plainMessages.size(), GetParam().credits) << GetParam().keys;
}

TEST_P(CreditTest, TypedThroughThePlatformWindow) {
  Child<QPushButton>("HighPressureBtn")->setFocus();
  Type(form.windowHandle(), GetParam().keys);
  EXPECT_EQ(fake.plainMessages.size(), GetParam().credits) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(KeySequences, CreditTest,
                         ::testing::Values(CreditCase{"jmr", 1},  // lower case counts
                                           CreditCase{"JMR", 1},
                                           CreditCase{"JM1R", 0},         // a digit empties the buffer
                                           CreditCase{"XJMR", 1},         // only the last three letters count
                                           CreditCase{"JM R", 0},         // so does a blank
                                           CreditCase{"J\u00E4MR", 0}));  // letters outside A to Z too

TEST_F(MainFormTest, CreditIsNotShownAgainByOneMoreLetter) {
  QTest::keyClicks(&form, "jmr");
  ASSERT_EQ(fake.plainMessages.size(), 1);
  EXPECT_FALSE(fake.plainMessages.first().isEmpty());
  QTest::keyClicks(&form, "r");
  EXPECT_EQ(fake.plainMessages.size(), 1);
  EXPECT_EQ(form.KeySequence(), "MRR");
  QTest::keyClicks(&form, "jmr");
  EXPECT_EQ(fake.plainMessages.size(), 2);
}

TEST_F(MainFormTest, TypedKeysStillReachTheFocusedControl) {
  auto* button = Child<QPushButton>("HighPressureBtn");
  button->setFocus();
  QTest::keyClicks(button, "jm");
  QTest::keyClick(button, Qt::Key_Space);  // presses the button and empties the buffer
  EXPECT_TRUE(highPressure.isVisible());
  QTest::keyClicks(button, "r");
  EXPECT_EQ(fake.plainMessages.size(), 0);
  EXPECT_EQ(form.KeySequence(), "R");
}

TEST_F(MainFormTest, KeysTypedInOtherWindowsAreNotCounted) {
  QLineEdit other;
  other.show();
  QTest::keyClicks(&other, "jmr");
  EXPECT_EQ(other.text(), "jmr");
  EXPECT_EQ(fake.plainMessages.size(), 0);
  EXPECT_EQ(form.KeySequence(), "");
}

TEST_F(MainFormTest, KeysWithoutCharacterLeaveTheBufferAlone) {
  QTest::keyClicks(&form, "jm");
  QTest::keyClick(&form, Qt::Key_Shift);
  QTest::keyClick(&form, Qt::Key_F5);
  QTest::keyClicks(&form, "r");
  EXPECT_EQ(fake.plainMessages.size(), 1);
}

}  // namespace
