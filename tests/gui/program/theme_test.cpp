// The windows under a light and a dark desktop theme (the application's palette set as a desktop
// sets it): the logo's name and the calculation grid's captions stand out against what is behind
// them. With THEME_SCREENSHOTS set to a folder, the windows are saved there as pictures to look at.

#include "gui/kit/maker_logo.h"
#include "gui/program/main_form.h"

#include "tests/support/window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStyleFactory>
#include <QTableWidget>

#include <string>

namespace {

// Runs the start window and the high pressure window once under a light and once under a dark
// palette, and measures colour contrast in them. The fixture sets the application's style and
// palette before the test body makes a window and puts the earlier palette back afterwards. The
// body renders each window's logo into an image to sample what lies behind it, then reads the
// grid's cell colours inside a queued dialog answer, which must be queued before the suggestion is
// asked for.
struct Theme {
  const char* name;
  QPalette palette;
};

// Setting a colour without naming a group sets it for active, inactive and disabled widgets alike.
// Roles not listed keep what a default QPalette holds.
QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
  dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
  dark.setColor(QPalette::HighlightedText, Qt::black);
  dark.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x9a));
  return dark;
}

class ThemeTest : public ::testing::TestWithParam<bool> {
 protected:
  // The style goes first because the light case takes its palette from the style then in force.
  // Only the palette is restored in TearDown; the Fusion style stays.
  void SetUp() override {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    saved = QApplication::palette();
    QApplication::setPalette(GetParam() ? DarkPalette() : QApplication::style()->standardPalette());
  }
  void TearDown() override { QApplication::setPalette(saved); }
  [[nodiscard]] const char* ThemeName() const { return GetParam() ? "dark" : "light"; }

  // Does nothing unless the variable is set. The theme is part of the file name, so the two runs
  // do not overwrite each other: "start" gives start-light.png and start-dark.png.
  void Save(QWidget* window, const char* what) const {
    const QString folder = qEnvironmentVariable("THEME_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(
        QStringLiteral("%1-%2.png").arg(QLatin1String(what), QLatin1String(ThemeName()))));
  }

  QPalette saved;
};

// The colour most of the logo's area shows outside its drawing: the plate or the window.
QColor Behind(const QImage& logo) {
  // The middle of the second pixel row: x 100, y 1 for a logo 200 wide.
  return logo.pixelColor(logo.width() / 2, 1);
}

TEST_P(ThemeTest, TheLogoAndTheGridCaptionsStandOut) {
  const QColor blue(0x1d, 0x4e, 0x89);
  TMainForm start(UnitSystem::Metric);
  start.show();
  Save(&start, "start");
  HPWindow w(UnitSystem::Metric);
  Save(w.form.get(), "high-pressure");
  for (QWidget* window : {static_cast<QWidget*>(&start), static_cast<QWidget*>(w.form.get())}) {
    // The logo of either window: the named picture.
    QWidget* logo = nullptr;
    for (QWidget* child : window->findChildren<QWidget*>())
      if (child->accessibleName() == "TRAVEK logo") logo = child;
    ASSERT_NE(logo, nullptr) << window->windowTitle().toStdString();
    QImage shown(logo->size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the render below leaves out the widget's window
    // background. Filling first makes unpainted parts count as the window's colour.
    shown.fill(window->palette().color(QPalette::Window));
    logo->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_GE(ContrastRatio(blue, Behind(shown)), 4.5)
        << ThemeName() << ": behind the logo " << Behind(shown).name().toStdString();
  }

  // The calculations grid: each caption's text against its cell.
  w.record.MediaCode = 1;
  w.record.MicronCode = 3;
  w.UseViscosities("30", "300");
  w.Spin("EFlowRate")->SetText("45");
  w.Action("ViewCalculations1")->setChecked(true);
  // The cell checks run only inside the answer, so without this flag the test would pass if the
  // dialog never opened.
  bool shownGrid = false;
  w.fake.QueueAnswer([&](QDialog* dialog) {
    Save(dialog, "calculations");
    auto* grid = dialog->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    EXPECT_NE(grid, nullptr);
    // ASSERT_NE cannot be used in a lambda that returns a value. The casts give both returns the
    // same type, int, as deduction requires.
    if (!grid) return static_cast<int>(ResultCancel);
    shownGrid = true;
    for (int row = 0; row < grid->rowCount(); ++row) {
      for (int column = 0; column < grid->columnCount(); ++column) {
        QTableWidgetItem* const cell = grid->item(row, column);
        if (cell->text().trimmed().isEmpty()) continue;
        // A cell without a brush of its own is drawn in the grid's palette colours.
        const QColor text = cell->foreground().style() == Qt::NoBrush ? grid->palette().color(QPalette::Text)
                                                                      : cell->foreground().color();
        const QColor back = cell->background().style() == Qt::NoBrush ? grid->palette().color(QPalette::Base)
                                                                      : cell->background().color();
        EXPECT_GE(ContrastRatio(text, back), 4.5)
            << ThemeName() << ": \"" << cell->text().toStdString() << "\" " << text.name().toStdString()
            << " on " << back.name().toStdString();
      }
    }
    return static_cast<int>(ResultCancel);
  });
  w.Suggest();
  EXPECT_TRUE(shownGrid);
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Dark") : std::string("Light");
                         });

}  // namespace
