// Every text a user reads in the windows and dialogs goes through Qt's translation: with a marking
// translation installed before the windows are made, each title, caption, menu item, tool tip and
// accessible text shown must come out marked. A failure names each control whose text is not.
//
// The option texts (box items, the media, indicator and feature fields, the option dialogs' items)
// are shown translated but read back as their source text: an application saved under a
// translation is byte for byte the one saved without. Left out here: check messages, which are
// checked with the core; oil names and connection sizes, which are names and designations and stay
// as they are.

#include "core/engine/application_file.h"
#include "core/engine/calc_view.h"
#include "core/engine/hp_filter.h"
#include "core/engine/option_catalog.h"
#include "core/engine/rl_filter.h"
#include "core/orderform/report.h"

#include "gui/conditions/pressure_options.h"
#include "gui/conditions/select_oil.h"
#include "gui/engine/view_calc_dialog.h"
#include "gui/highpressure/high_pressure_form.h"
#include "gui/highpressure/hp_filter_options.h"
#include "gui/highpressure/hp_indicator.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/option_combo.h"
#include "gui/kit/option_field.h"
#include "gui/orderform/order_entry_form.h"
#include "gui/orderform/order_form_window.h"
#include "gui/orderform/print_queue.h"
#include "gui/program/main_form.h"
#include "gui/returnline/return_line_form.h"
#include "gui/returnline/rl_consize.h"
#include "gui/returnline/rl_feature.h"
#include "gui/returnline/rl_filter_options.h"
#include "gui/returnline/rl_indicator.h"
#include "gui/selection/compare_window.h"
#include "gui/selection/series_dialogs.h"

#include "tests/gui/program/window_cases.h"
#include "tests/support/dialog_test_helpers.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/marking_translator.h"
#include "tests/support/sample_application.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

class WindowTextsTest : public ::testing::TestWithParam<WindowCase> {
 protected:
  MarkedTranslation marked;  // before any window is made
  FakeDialogs fake;
  Shared shared;
};

TEST_P(WindowTextsTest, EveryTextShownIsTranslated) {
  const std::unique_ptr<QWidget> window = GetParam().make(shared);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QCoreApplication::processEvents();

  QSet<QString> skip = CoreTexts();
  // The order form page as a screen reader reads it is the page's own text.
  if (auto* orderForm = qobject_cast<TOrderFormWindow*>(window.get()))
    skip << ReportReadingText(orderForm->Report().Items);
  TextWalk walk(skip);
  walk.Walk(window.get());

  EXPECT_TRUE(walk.Saw(MarkingTranslator::Mark(QString::fromUtf8(GetParam().expectedText))))
      << "the walk missed \"" << GetParam().expectedText << '"';
  const QStringList untranslated = walk.Untranslated();
  EXPECT_TRUE(untranslated.isEmpty()) << "not translated:\n" << untranslated.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTextsTest, ::testing::ValuesIn(Windows),
                         [](const auto& info) { return std::string(info.param.name); });

// Options other than those a selection window starts with, chosen as a user does: the next item
// of each box, and through the dialogs a media with its rating, an indicator with its voltage and
// thermostop or its position, the additional features.
void ChooseOptions(TSelectionForm& window, FakeDialogs& fake, Series series) {
  const bool highPressure = series == Series::HighPressure;
  for (const char* name : {"SealCombo", "ConnectCombo", "ValveCombo"})
    if (auto* combo = window.findChild<TOptionCombo*>(QString::fromLatin1(name)))
      QTest::keyClick(combo, Qt::Key_Down);

  const auto confirm = [&fake, &window](const char* button, std::function<void(QDialog*)> choose) {
    fake.QueueAnswer([choose](QDialog* dialog) {
      choose(dialog);
      ClickButtonNamed(dialog, QStringLiteral("OKBtn"));
      return ResultOf(dialog);
    });
    window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  };
  confirm("FilterOptionBtn", [highPressure](QDialog* dialog) {
    ClickIndex(dialog, QStringLiteral("FilterMaterial"), highPressure ? 4 : 3);  // Inorganic fiber (E)
    Find<QAbstractButton>(dialog, QStringLiteral("RadioButton3"))->click();      // 10 micron
  });
  confirm("IndicatorOptionBtn", [highPressure](QDialog* dialog) {
    if (highPressure) {
      ClickIndex(dialog, QStringLiteral("IndicatorType"), 4);     // Electrical/Visual
      ClickIndex(dialog, QStringLiteral("IndicatorVoltage"), 1);  // 110 V AC
      Find<QAbstractButton>(dialog, QStringLiteral("Thermostop"))->click();
    } else {
      ClickIndex(dialog, QStringLiteral("IndicatorType"), 2);      // Limit Switch 42V
      ClickIndex(dialog, QStringLiteral("IndicatorPosition"), 1);  // Filter Cover
    }
  });
  if (!highPressure) {
    confirm("FeatureOptionBtn", [](QDialog* dialog) {
      ClickIndex(dialog, QStringLiteral("LeakageOilPosition"), 2);  // Filter Cover
      Find<QAbstractButton>(dialog, QStringLiteral("ThreadedOutletCB"))->click();
    });
  }
}

// An option control of the window, the application field it is read into and the source text
// it then holds.
struct ShownOption {
  const char* control;
  QString SuggestInputs::*field;
  const char* source;
};

struct OptionCase {
  const char* name;
  Series series;
  std::unique_ptr<TSelectionForm> (*make)(Shared&);
  std::vector<ShownOption> options;
};

void PrintTo(const OptionCase& optionCase, std::ostream* os) {
  *os << optionCase.name;
}

const OptionCase OptionCases[] = {
    {"HighPressure",
     Series::HighPressure,
     HighPressureWindow,
     {{"SealCombo", &SuggestInputs::SealText, "EPDM"},
      {"ConnectCombo", &SuggestInputs::ConnectionText, "NPT"},
      {"ValveCombo", &SuggestInputs::ValveText, "Bypass"},
      {"FilterMaterialEdit", &SuggestInputs::MediaText, "Inorganic fiber (E)  10 micron"},
      {"IndicatorEdit", &SuggestInputs::IndicatorText, "Electrical/Visual 110 V AC with Thermostop"}}},
    {"ReturnLine",
     Series::ReturnLine,
     ReturnLineWindow,
     {{"SealCombo", &SuggestInputs::SealText, "EPDM"},
      {"ConnectCombo", &SuggestInputs::ConnectionText, "NPT"},
      {"FilterMaterialEdit", &SuggestInputs::MediaText, "Inorganic fiber (E)  10 micron"},
      {"IndicatorEdit", &SuggestInputs::IndicatorText, "Limit Switch 42V - Filter Cover"},
      {"FeatureEdit", &SuggestInputs::FeatureText, "Threaded & Lkge Oil Connect (Cover)"}}},
};

// The text an option control shows.
QString ShownText(const TSelectionForm& window, const char* control) {
  const QString name = QString::fromLatin1(control);
  if (const auto* combo = window.findChild<TOptionCombo*>(name)) return combo->currentText();
  if (const auto* field = window.findChild<TOptionField*>(name)) return field->text();
  ADD_FAILURE() << "no option control " << control;
  return {};
}

class OptionTextsTest : public ::testing::TestWithParam<OptionCase> {};

// The same choices made without and with a translation: shown translated, read back as the
// source text, saved as the same bytes.
TEST_P(OptionTextsTest, ShownTranslatedAndSavedAsTheSourceText) {
  QByteArray saved[2];
  for (const bool translated : {false, true}) {
    SCOPED_TRACE(translated ? "translated" : "source");
    std::optional<MarkedTranslation> marked;
    if (translated) marked.emplace();  // before the window is made
    FakeDialogs fake;
    Shared shared;
    const std::unique_ptr<TSelectionForm> window = GetParam().make(shared);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ChooseOptions(*window, fake, GetParam().series);
    ASSERT_EQ(fake.dialogTitles.size(), GetParam().series == Series::HighPressure ? 2 : 3);

    const FilterApplication application = window->ReadApplication();
    for (const ShownOption& option : GetParam().options) {
      const QString source = QString::fromLatin1(option.source);
      EXPECT_EQ(application.Fields.*option.field, source) << option.control;
      EXPECT_EQ(ShownText(*window, option.control), translated ? MarkingTranslator::Mark(source) : source)
          << option.control;
    }
    saved[translated ? 1 : 0] = ApplicationFileBytes(application, SavedOutcome{});

    // Opened again, as from its file: shown the same way and read back unchanged.
    Shared reopenedShared;
    const std::unique_ptr<TSelectionForm> reopened = GetParam().make(reopenedShared);
    reopened->ShowApplication(application);
    EXPECT_EQ(reopened->ReadApplication().Fields, application.Fields);
    for (const ShownOption& option : GetParam().options)
      EXPECT_EQ(ShownText(*reopened, option.control), ShownText(*window, option.control)) << option.control;
  }
  EXPECT_EQ(saved[1], saved[0]);
}

INSTANTIATE_TEST_SUITE_P(Windows, OptionTextsTest, ::testing::ValuesIn(OptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Messages and dialogs the windows show through the dialog seam.
class SeamTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  MarkedTranslation marked;
  FakeDialogs fake;
  QTemporaryDir folder;
};

TEST_F(SeamTextsTest, OrderFormSaveAndPrintMessages) {
  THPFilter hp;
  FillSampleApplication(hp);
  THPCalc window(hp, UnitSystem::Metric);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  // The file dialog of "Save as PDF...", answered with Cancel.
  fake.QueueAnswer([](QDialog* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    EXPECT_NE(files, nullptr);
    if (files) {
      EXPECT_TRUE(MarkingTranslator::IsMarked(files->windowTitle())) << files->windowTitle().toStdString();
      EXPECT_TRUE(MarkingTranslator::IsMarked(files->nameFilters().value(0)))
          << files->nameFilters().value(0).toStdString();
    }
    return static_cast<int>(ResultCancel);
  });
  window.findChild<QAction*>(QStringLiteral("SavePdf1"))->trigger();

  EXPECT_FALSE(window.SaveReportPdf(folder.filePath(QStringLiteral("missing/order.pdf"))));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.filePath(QStringLiteral("missing/page.pdf")));
  EXPECT_FALSE(window.PrintReport(printer));

  ASSERT_EQ(fake.messages.size(), 2);
  for (const Message& message : fake.messages)
    EXPECT_TRUE(MarkingTranslator::IsMarked(message.Text)) << message.Text.toStdString();
  EXPECT_TRUE(fake.messages[0].Text.contains(u"could not be saved")) << fake.messages[0].Text.toStdString();
  EXPECT_TRUE(fake.messages[1].Text.contains(u"could not be printed")) << fake.messages[1].Text.toStdString();
}

// The print system's refusal goes into the print error (a queue of that name exists nowhere).
TEST_F(SeamTextsTest, PrintQueueRefusal) {
  const QString refusal = PrintQueueRefusal(QStringLiteral("no-such-queue-for-a-translation-test"));
  EXPECT_TRUE(MarkingTranslator::IsMarked(refusal)) << refusal.toStdString();
  EXPECT_TRUE(refusal.contains(u"does not exist")) << refusal.toStdString();
}

TEST_F(SeamTextsTest, OrderEntryFormWriteFailure) {
  // A file where the folder should be: the settings file cannot be written.
  {
    QFile blocker(folder.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  TOrderEntryForm form(nullptr,
                       OrderInfoPlaces{folder.filePath(QStringLiteral("blocked/Tarnwick.INI")), QString()});
  fake.QueueAnswer(ClickButton(QStringLiteral("OKBtn")));
  ASSERT_EQ(Dialogs().Exec(&form), ResultOk);
  ASSERT_EQ(fake.messages.size(), 1);
  EXPECT_TRUE(MarkingTranslator::IsMarked(fake.messages[0].Text)) << fake.messages[0].Text.toStdString();
  EXPECT_TRUE(fake.messages[0].Text.contains(u"blocked/Tarnwick.INI")) << fake.messages[0].Text.toStdString();
}

// The question of the selection window's "Save As...": its file dialog's caption.
TEST_F(SeamTextsTest, SelectionWindowSaveAsCaption) {
  THPFilter hp;
  FillSampleApplication(hp);
  TPressureOptions limits(UnitSystem::Metric);
  Tviewcalc calc(hp, UnitSystem::Metric);
  TSelectOil oil;
  THighPressureForm form(hp, UnitSystem::Metric, SeriesDialogs{&limits, &calc, &oil});
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.findChild<QAction*>(QStringLiteral("SaveAs1"))->trigger();  // cancelled: no name queued
  ASSERT_EQ(fake.fileDialogCaptions.size(), 1);
  EXPECT_TRUE(MarkingTranslator::IsMarked(fake.fileDialogCaptions[0]))
      << fake.fileDialogCaptions[0].toStdString();
}

TEST_F(SeamTextsTest, StartWindowCredit) {
  TMainForm form(UnitSystem::Metric);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::keyClicks(&form, QStringLiteral("jmr"));
  ASSERT_EQ(fake.plainMessages.size(), 1);
  EXPECT_TRUE(MarkingTranslator::IsMarked(fake.plainMessages[0])) << fake.plainMessages[0].toStdString();
}

// The real message boxes: their titles are the seam's own texts.
TEST(RealMessageBoxTitles, AreTranslated) {
  const MarkedTranslation marked;
  const std::pair<MessageKind, const char*> kinds[] = {{MessageKind::Warning, "Warning"},
                                                       {MessageKind::Information, "Information"},
                                                       {MessageKind::Error, "Error"}};
  for (const auto& [kind, title] : kinds) {
    SCOPED_TRACE(title);
    QString shownTitle;
    // Closes the box once it is open (the timer runs inside its modal loop).
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || !box->isVisible()) continue;
        shownTitle = box->windowTitle();
        box->done(QMessageBox::Ok);
      }
    });
    closer.start(10);
    Dialogs().ShowMessage(nullptr, Message{kind, QStringLiteral("text")});
    EXPECT_EQ(shownTitle, MarkingTranslator::Mark(QString::fromLatin1(title)));
  }
}

}  // namespace
