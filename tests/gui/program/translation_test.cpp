// Every text a user reads in the windows and dialogs goes through Qt's translation: with a marking
// translation installed before the windows are made, each title, caption, menu item, tool tip and
// accessible text shown must come out marked. A failure names each control whose text is not.
//
// The option texts (box items, the media, indicator and feature fields, the option dialogs' items)
// are shown translated but read back as their source text: an application saved under a
// translation is byte for byte the one saved without. Left out here: check messages, which are
// checked with the core; oil names and connection sizes, which are names and designations and stay
// as they are.

#include "conditions/pressure_options.h"
#include "conditions/select_oil.h"
#include "engine/calc_view.h"
#include "engine/application_file.h"
#include "engine/view_calc_dialog.h"
#include "engine/hp_filter.h"
#include "engine/option_catalog.h"
#include "engine/rl_filter.h"
#include "highpressure/high_pressure_form.h"
#include "highpressure/hp_filter_options.h"
#include "highpressure/hp_indicator.h"
#include "kit/dialogs.h"
#include "kit/option_combo.h"
#include "kit/option_field.h"
#include "orderform/order_entry_form.h"
#include "orderform/order_form_window.h"
#include "orderform/print_queue.h"
#include "orderform/report.h"
#include "program/main_form.h"
#include "returnline/return_line_form.h"
#include "returnline/rl_consize.h"
#include "returnline/rl_feature.h"
#include "returnline/rl_filter_options.h"
#include "returnline/rl_indicator.h"
#include "selection/compare_window.h"
#include "selection/series_dialogs.h"
#include "support/dialog_test_helpers.h"
#include "support/fake_dialogs.h"
#include "support/marking_translator.h"
#include "support/sample_application.h"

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

// A control's class and the object names of it and its parents (those that have one).
QString Describe(const QObject* object) {
  QStringList names;
  for (const QObject* named = object; named; named = named->parent())
    if (!named->objectName().isEmpty()) names.prepend(named->objectName());
  return QString::fromLatin1(object->metaObject()->className()) + QStringLiteral(" '") + names.join(u'/') +
         u'\'';
}

// Numbers and signs ("®", "16") are no words to translate.
bool HasLetter(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The texts of a window that a user reads, each with the control that shows it.
struct ShownText {
  QString Where;
  QString Text;
};

class TextWalk {
 public:
  // `skip`: texts that the window shows but takes from elsewhere (the core's), left to their owner.
  explicit TextWalk(QSet<QString> skip) : skipped(std::move(skip)) {}

  void Walk(QWidget* window) {
    Add(window, QStringLiteral("window title"), window->windowTitle());
    Properties(window);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      Properties(widget);
      if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (HasLetter(label->text())) Add(label, QStringLiteral("text"), label->text());
      } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        Add(button, QStringLiteral("text"), button->text());
      } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        Add(group, QStringLiteral("title"), group->title());
      } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
        Add(menu, QStringLiteral("title"), menu->title());
      } else if (auto* combo = qobject_cast<TOptionCombo*>(widget)) {
        for (int item = 0; item < combo->count(); ++item)
          Add(combo, QStringLiteral("item %1").arg(item), combo->itemText(item));
        Add(combo, QStringLiteral("text"), combo->currentText());
      } else if (auto* field = qobject_cast<TOptionField*>(widget)) {
        Add(field, QStringLiteral("text"), field->text());
      }
    }
    for (QAction* action : window->findChildren<QAction*>()) {
      if (action->isSeparator()) continue;
      Add(action, QStringLiteral("text"), action->text());
      Add(action, QStringLiteral("tool tip"), action->toolTip());
    }
  }

  // The texts that are not one translated text as a whole, one line each for the failure message.
  [[nodiscard]] QStringList Untranslated() const {
    QStringList lines;
    for (const ShownText& shown : texts)
      if (!MarkingTranslator::IsMarked(shown.Text))
        lines << shown.Where + QStringLiteral(": \"") + shown.Text + u'"';
    return lines;
  }
  [[nodiscard]] bool Saw(const QString& text) const {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const ShownText& shown) { return shown.Text == text; });
  }

 private:
  void Properties(QWidget* widget) {
    Add(widget, QStringLiteral("tool tip"), widget->toolTip());
    Add(widget, QStringLiteral("accessible name"), widget->accessibleName());
    Add(widget, QStringLiteral("accessible description"), widget->accessibleDescription());
  }

  void Add(const QObject* object, const QString& what, const QString& text) {
    if (text.isEmpty() || skipped.contains(text)) return;
    texts.push_back({Describe(object) + u' ' + what, text});
  }

  const QSet<QString> skipped;
  std::vector<ShownText> texts;
};

// The connection sizes of the connection-size dialog ("G 3/4", "1 5/16") and the calculations'
// unit line, as the core gives them.
QSet<QString> CoreTexts() {
  QSet<QString> texts{PressureUnitsLine(UnitSystem::Metric), PressureUnitsLine(UnitSystem::UsCustomary)};
  for (int size = 1; size <= 6; ++size) {
    for (QChar letter : {u'B', u'N', u'U'}) {
      if (const std::optional<ConnectionSizeChoice> choice = ConnectionSizes(size, letter)) {
        for (const QString& text : choice->Items) texts << text;
      }
    }
  }
  return texts;
}

// The records, the settings folder and the long-lived dialogs the windows are shown with; they
// outlive the window.
struct Shared {
  Shared() {
    FillSampleApplication(hp);
    FillSampleApplication(rl);
  }
  // The dialogs a selection window of the series looks up.
  template <class Limits, class Calc, class Record>
  const SeriesDialogs& DialogsOf(const Record& record, UnitSystem units) {
    limits = std::make_unique<Limits>(units);
    calc = std::make_unique<Calc>(record, units);
    oil = std::make_unique<TSelectOil>();
    dialogs = SeriesDialogs{limits.get(), calc.get(), oil.get()};
    return dialogs;
  }
  THPFilter hp;
  TRLFilter rl;
  QTemporaryDir folder;
  std::unique_ptr<TPressureLimitsDialog> limits;
  std::unique_ptr<TViewCalcDialog> calc;
  std::unique_ptr<TSelectOil> oil;
  SeriesDialogs dialogs;
  std::unique_ptr<TSelectionForm> selectionWindow;  // of a window that belongs to one
};

std::unique_ptr<TSelectionForm> HighPressureWindow(Shared& shared) {
  const SeriesDialogs& dialogs = shared.DialogsOf<TPressureOptions, Tviewcalc>(shared.hp, UnitSystem::Metric);
  return std::make_unique<THighPressureForm>(shared.hp, UnitSystem::Metric, dialogs);
}

std::unique_ptr<TSelectionForm> ReturnLineWindow(Shared& shared) {
  const SeriesDialogs& dialogs =
      shared.DialogsOf<TRLPressureOptions, TRLViewCalc>(shared.rl, UnitSystem::UsCustomary);
  return std::make_unique<TReturnLineForm>(shared.rl, UnitSystem::UsCustomary, dialogs);
}

// A window or dialog of the program as a user opens it, and a text it must show (as its source).
struct WindowCase {
  const char* name;
  std::function<std::unique_ptr<QWidget>(Shared&)> make;
  const char* expectedText;
};

void PrintTo(const WindowCase& windowCase, std::ostream* os) {
  *os << windowCase.name;
}

const WindowCase Windows[] = {
    {"StartWindowMetric", [](Shared&) { return std::make_unique<TMainForm>(UnitSystem::Metric); },
     "High Pressure Filters - up to 420 bar"},
    {"StartWindowUsCustomary", [](Shared&) { return std::make_unique<TMainForm>(UnitSystem::UsCustomary); },
     "Return Line Filters - up to 235 psi"},
    {"HighPressureMedia", [](Shared&) { return std::make_unique<THPFilterOptions>(); }, "Micron Rating"},
    {"HighPressureIndicator", [](Shared&) { return std::make_unique<THPIndicator>(); }, "Thermostop"},
    {"ReturnLineMedia", [](Shared&) { return std::make_unique<TRLFilterOptions>(); }, "Filter Material"},
    {"ReturnLineIndicator", [](Shared&) { return std::make_unique<TRLIndicator>(); },
     "Contamination Indicator"},
    {"ReturnLineFeatures", [](Shared&) { return std::make_unique<TRLFeature>(); }, "Threaded Outlet"},
    {"ReturnLineConnectionSize", [](Shared&) { return std::make_unique<TRLConsize>(2, QStringLiteral("B")); },
     "Choose Connection Size"},
    {"OrderEntryForm",
     [](Shared& shared) {
       const QString file = shared.folder.filePath(QStringLiteral("Tarnwick.INI"));
       return std::make_unique<TOrderEntryForm>(nullptr, OrderInfoPlaces{file, QString()});
     },
     "Your Company Name"},
    {"HighPressureOrderForm",
     [](Shared& shared) { return std::make_unique<THPCalc>(shared.hp, UnitSystem::Metric); },
     "Save as P&DF..."},
    {"ReturnLineOrderForm",
     [](Shared& shared) { return std::make_unique<TRLCalc>(shared.rl, UnitSystem::UsCustomary); },
     "Order form page"},
    {"HighPressureWindow",
     [](Shared& shared) -> std::unique_ptr<QWidget> { return HighPressureWindow(shared); }, "Suggest Filter"},
    {"ReturnLineWindow", [](Shared& shared) -> std::unique_ptr<QWidget> { return ReturnLineWindow(shared); },
     "O-Ring Seal"},
    {"HighPressureLimits", [](Shared&) { return std::make_unique<TPressureOptions>(UnitSystem::Metric); },
     "Raise the hot limit"},
    {"ReturnLineLimits",
     [](Shared&) { return std::make_unique<TRLPressureOptions>(UnitSystem::UsCustomary); },
     "Pressure Options"},
    {"SelectOil", [](Shared&) { return std::make_unique<TSelectOil>(); }, "Select Oil"},
    {"HighPressureCalculations",
     [](Shared& shared) { return std::make_unique<Tviewcalc>(shared.hp, UnitSystem::Metric); },
     "Filter sizes"},
    {"ReturnLineCompareSizes",
     [](Shared& shared) -> std::unique_ptr<QWidget> {
       shared.selectionWindow = ReturnLineWindow(shared);
       return std::make_unique<TCompareWindow>(*shared.selectionWindow);
     },
     "&Export CSV..."},
    {"ReturnLineCalculations",
     [](Shared& shared) { return std::make_unique<TRLViewCalc>(shared.rl, UnitSystem::UsCustomary); },
     "&Override"},
};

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
