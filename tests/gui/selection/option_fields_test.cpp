// The selection windows as a user reads them: every text the option dialogs and the oil dialog
// can write into a field is shown in full, and the rows line up. Run at the default scale and,
// as a second registration, at 200 %; and in German (the fields show the option texts'
// translations).

#include "core/conditions/oil.h"
#include "core/engine/option_catalog.h"

#include "tests/support/dialog_test_helpers.h"
#include "tests/support/window_fixture.h"

#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>

#include <array>
#include <functional>

namespace {

// The width a line edit gives its text: the contents rectangle the style lays out inside its
// frame, less the text margins and the 2 pixels the line edit keeps free on either side.
int TextAreaWidth(const QLineEdit* field) {
  QStyleOptionFrame option;
  option.initFrom(field);
  option.rect = field->contentsRect();
  option.lineWidth =
      field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  if (field->isReadOnly()) option.state |= QStyle::State_ReadOnly;
  option.features = QStyleOptionFrame::None;
  const QRect contents = field->style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                             .marginsRemoved(field->textMargins());
  return contents.width() - 2 * 2;
}

// A line edit scrolls a text whose advance, plus one pixel for the cursor behind it, is wider
// than its text area; such a text is shown cut.
::testing::AssertionResult ShowsInFull(const QLineEdit* field) {
  const int needed = field->fontMetrics().horizontalAdvance(field->text()) + 1;
  const int available = TextAreaWidth(field);
  if (needed <= available) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << field->objectName().toStdString() << " cuts \"" << field->text().toStdString() << "\": it needs "
         << needed << " px and has " << available << " px";
}

QSet<QString> AsSet(const QStringList& texts) {
  return QSet<QString>(texts.begin(), texts.end());
}

using Choice = std::function<void(QDialog*)>;

// Every media with every micron button, those the media does not offer included: OK is then
// refused and the dialog stays open.
QList<Choice> MediaChoices(Series series) {
  QList<Choice> choices;
  for (int media = 0; media < MediaItems(series).size(); ++media)
    for (int micron = 1; micron <= MicronItems(series).size(); ++micron)
      choices << [=](QDialog* dialog) {
        ClickIndex(dialog, QStringLiteral("FilterMaterial"), media);
        Find<QAbstractButton>(dialog, QStringLiteral("RadioButton%1").arg(micron))->click();
      };
  return choices;
}

void SetThermostop(QDialog* dialog, bool wanted) {
  auto* box = Find<QCheckBox>(dialog, QStringLiteral("Thermostop"));
  if (box->isEnabled() && box->isChecked() != wanted) box->click();
}

QList<Choice> HPIndicatorChoices() {
  QList<Choice> choices;
  for (int type = 0; type < HPIndicatorTypes().size(); ++type) {
    const QList<int> voltages =
        HPIndicatorTypes().at(type).Code == u'P' ? QList<int>{0, 1, 2} : QList<int>{-1};
    for (int voltage : voltages)
      for (bool thermostop : {false, true})
        choices << [=](QDialog* dialog) {
          ClickIndex(dialog, QStringLiteral("IndicatorType"), type);
          if (voltage >= 0) ClickIndex(dialog, QStringLiteral("IndicatorVoltage"), voltage);
          SetThermostop(dialog, thermostop);
        };
  }
  return choices;
}

QList<Choice> RLIndicatorChoices() {
  QList<Choice> choices;
  for (int type = 0; type < RLIndicatorTypes().size(); ++type)
    for (int position = 0; position < RLPositions().size(); ++position)
      choices << [=](QDialog* dialog) {
        ClickIndex(dialog, QStringLiteral("IndicatorType"), type);
        if (Group(dialog, QStringLiteral("IndicatorPosition"))->isEnabled())
          ClickIndex(dialog, QStringLiteral("IndicatorPosition"), position);
      };
  return choices;
}

QList<Choice> FeatureChoices() {
  QList<Choice> choices;
  for (int leakage = 0; leakage < LeakageOilItems().size(); ++leakage)
    for (bool threaded : {false, true})
      choices << [=](QDialog* dialog) {
        ClickIndex(dialog, QStringLiteral("LeakageOilPosition"), leakage);
        auto* box = Find<QCheckBox>(dialog, QStringLiteral("ThreadedOutletCB"));
        if (box->isChecked() != threaded) box->click();
      };
  return choices;
}

// Every entry of every list of the oil dialog.
QList<Choice> OilChoices() {
  const std::array<const char*, 6> buttons{"ISOBtn",     "AmpolBtn", "BPBtn",
                                           "CastrolBtn", "MobilBtn", "ShellBtn"};
  QList<Choice> choices;
  for (std::size_t brand = 0; brand < AllOilBrands.size(); ++brand)
    for (int entry = 0; entry < OilList(AllOilBrands[brand]).size(); ++entry)
      choices << [=](QDialog* dialog) {
        Find<QAbstractButton>(dialog, QString::fromLatin1(buttons[brand]))->click();
        auto* list = Find<QListWidget>(dialog, QStringLiteral("OilList"));
        ASSERT_EQ(list->item(entry)->text(), OilList(AllOilBrands[brand]).at(entry));
        list->setCurrentRow(entry);
        emit list->itemClicked(list->item(entry));
      };
  return choices;
}

// Makes each choice in the dialog that `buttonName` opens and confirms it with OK; after every
// accepted OK the field must show its whole text from the beginning. Returns the texts shown.
template <class Window>
QStringList ConfirmEachChoice(Window& w, const char* buttonName, const char* fieldName,
                              const QList<Choice>& choices) {
  QStringList shown;
  QLineEdit* field = w.Edit(fieldName);
  for (const Choice& choose : choices) {
    bool accepted = false;
    w.fake.QueueAnswer([&](QDialog* dialog) {
      choose(dialog);
      const int result = ClickButton(QStringLiteral("OKBtn"))(dialog);
      accepted = result == ResultOk;
      return result;
    });
    w.Button(buttonName)->click();
    if (!accepted) continue;
    EXPECT_TRUE(ShowsInFull(field));
    EXPECT_EQ(field->cursorPosition(), 0) << field->text().toStdString();
    if (field->isReadOnly()) {
      EXPECT_EQ(field->toolTip(), field->text());
    }
    shown << field->text();
  }
  EXPECT_TRUE(w.fake.messages.isEmpty());
  return shown;
}

QStringList AllOilEntries() {
  QStringList entries;
  for (OilBrand brand : AllOilBrands) entries << OilList(brand);
  return entries;
}

int Left(const QWidget* widget) {
  return widget->mapTo(widget->window(), QPoint(0, 0)).x();
}

int Right(const QWidget* widget) {
  return Left(widget) + widget->width();
}

// The lowest row of a button's text: the bottom of "Filter" and of "Form ...", which have no
// descenders. Only the right half of the button is looked at (away from the glyph), inside its
// frame, in device pixels.
int TextBaseline(QPushButton* button) {
  const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int inset = static_cast<int>(4 * image.devicePixelRatio());
  const QColor background = image.pixelColor(image.width() - inset, image.height() / 2);
  int baseline = -1;
  for (int y = inset; y < image.height() - inset; ++y)
    for (int x = image.width() / 2; x < image.width() - inset; ++x)
      if (std::abs(image.pixelColor(x, y).lightness() - background.lightness()) > 80) baseline = y;
  return baseline;
}

// The rows of a window in line: the oil field with the option fields and boxes, the spin fields of
// both panels with the flow field; the two buttons of one height and one text baseline.
template <class Window>
void ExpectRowsInLine(Window& w, const QStringList& optionFields) {
  QLineEdit* oil = w.Edit("OilEdit");
  for (const QString& name : optionFields) {
    EXPECT_EQ(Left(w.template Find<QWidget>(name)), Left(oil)) << name.toStdString();
    EXPECT_EQ(Right(w.template Find<QWidget>(name)), Right(oil)) << name.toStdString();
  }
  EXPECT_EQ(Right(w.Button("SelectOilBtn")), Right(w.Button("FilterOptionBtn")));
  const int flow = Left(w.Spin("EFlowRate"));
  EXPECT_EQ(Left(w.Spin("HotTempEdit")), flow);
  EXPECT_EQ(Left(w.Spin("ColdTempEdit")), flow);
  w.UseViscosities("30", "300");
  EXPECT_EQ(Left(w.Spin("EHotViscosity")), flow);
  EXPECT_EQ(Left(w.Spin("EColdViscosity")), flow);

  QPushButton* suggest = w.Button("TarnwickBtn");
  QPushButton* order = w.Button("OrderBtn");
  EXPECT_EQ(suggest->geometry().top(), order->geometry().top());
  EXPECT_EQ(suggest->height(), order->height());
  order->setEnabled(true);  // drawn in the same colour as "Suggest Filter"
  const int suggestBaseline = TextBaseline(suggest);
  EXPECT_GT(suggestBaseline, 0);
  EXPECT_EQ(suggestBaseline, TextBaseline(order));
}

class HighPressureFieldsTest : public ::testing::TestWithParam<bool> {
 protected:
  HPWindow w{UnitsOf(GetParam())};
};

TEST_P(HighPressureFieldsTest, EveryTextTheDialogsWriteIsShownInFull) {
  const QStringList media =
      ConfirmEachChoice(w, "FilterOptionBtn", "FilterMaterialEdit", MediaChoices(Series::HighPressure));
  EXPECT_EQ(AsSet(media), AsSet(OptionDisplayTexts(MediaFieldTexts(Series::HighPressure))));
  EXPECT_TRUE(media.contains(OptionDisplayText(QStringLiteral("Inorganic fiber (G)  20 micron"))));

  const QStringList indicators =
      ConfirmEachChoice(w, "IndicatorOptionBtn", "IndicatorEdit", HPIndicatorChoices());
  EXPECT_EQ(AsSet(indicators), AsSet(OptionDisplayTexts(IndicatorFieldTexts(Series::HighPressure))));
  EXPECT_TRUE(indicators.contains(
      OptionDisplayText(QStringLiteral("Electrical/Visual 220/240 V AC with Thermostop"))));

  const QStringList oils = ConfirmEachChoice(w, "SelectOilBtn", "OilEdit", OilChoices());
  EXPECT_EQ(oils, AllOilEntries());
}

TEST_P(HighPressureFieldsTest, RowsAreInLine) {
  ExpectRowsInLine(w, {"FilterMaterialEdit", "SealCombo", "ConnectCombo", "ValveCombo", "IndicatorEdit"});
}

INSTANTIATE_TEST_SUITE_P(BothSystems, HighPressureFieldsTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Metric" : "UsCustomary";
                         });

class ReturnLineFieldsTest : public ::testing::TestWithParam<bool> {
 protected:
  RLWindow w{UnitsOf(GetParam())};
};

TEST_P(ReturnLineFieldsTest, EveryTextTheDialogsWriteIsShownInFull) {
  const QStringList media =
      ConfirmEachChoice(w, "FilterOptionBtn", "FilterMaterialEdit", MediaChoices(Series::ReturnLine));
  EXPECT_EQ(AsSet(media), AsSet(OptionDisplayTexts(MediaFieldTexts(Series::ReturnLine))));
  EXPECT_TRUE(media.contains(OptionDisplayText(QStringLiteral("Stainless mesh (S)  100 micron"))));

  const QStringList indicators =
      ConfirmEachChoice(w, "IndicatorOptionBtn", "IndicatorEdit", RLIndicatorChoices());
  EXPECT_EQ(AsSet(indicators), AsSet(OptionDisplayTexts(IndicatorFieldTexts(Series::ReturnLine))));
  EXPECT_TRUE(indicators.contains(OptionDisplayText(QStringLiteral("Limit Switch 110V - Filter Cover"))));

  const QStringList features = ConfirmEachChoice(w, "FeatureOptionBtn", "FeatureEdit", FeatureChoices());
  EXPECT_EQ(AsSet(features), AsSet(OptionDisplayTexts(FeatureFieldTexts())));
  EXPECT_TRUE(features.contains(OptionDisplayText(QStringLiteral("Leakage Oil Connection (Filter Cover)"))));

  const QStringList oils = ConfirmEachChoice(w, "SelectOilBtn", "OilEdit", OilChoices());
  EXPECT_EQ(oils, AllOilEntries());
}

TEST_P(ReturnLineFieldsTest, RowsAreInLine) {
  ExpectRowsInLine(w, {"FilterMaterialEdit", "SealCombo", "ConnectCombo", "IndicatorEdit", "FeatureEdit"});
}

INSTANTIATE_TEST_SUITE_P(BothSystems, ReturnLineFieldsTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Metric" : "UsCustomary";
                         });

// A typed oil name longer than any in the lists is scrolled while it is typed; once the user
// moves on, the field shows its beginning again.
TEST(OilFieldTest, ALongTypedNameShowsItsBeginningWhenLeft) {
  HPWindow w(UnitSystem::Metric);
  QLineEdit* oil = w.Edit("OilEdit");
  const QString name = QStringLiteral("Castrol Hyspin AWH-M 46 hydraulic oil of extended service life");
  oil->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(oil, name);
  ASSERT_FALSE(ShowsInFull(oil));
  EXPECT_EQ(oil->cursorPosition(), name.size());
  QTest::keyClick(oil, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.Button("SelectOilBtn"));
  EXPECT_EQ(oil->text(), name);
  EXPECT_EQ(oil->cursorPosition(), 0);
}

}  // namespace
