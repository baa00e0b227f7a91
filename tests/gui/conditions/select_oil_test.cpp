/*
 * Tests the oil selection dialog by working its brand buttons, list and OK button inside a
 * scripted execution. A test hands over an oil text and a grade; the dialog picks the brand and
 * list from the text and preselects the matching entry, and a click on an entry then replaces the
 * grade. OK is enabled only while an entry is selected, and Cancel keeps the caller's oil. One
 * dialog object serves a whole test, so a second Show starts from what the first one left behind.
 */
#include "gui/conditions/select_oil.h"

#include "tests/support/fake_dialogs.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Shows the oil dialog through the seam as a selection window does, with the caller's oil and
// grade, and lets `drive` act inside it; returns the dialog's result.
class SelectOilTest : public ::testing::Test {
 protected:
  // The oil and grade must be set before Exec, since the dialog makes its preselection from them
  // when it is shown. The answer refers to drive by reference and has to run within this call.
  int Show(const QString& oil, const QString& grade, const std::function<int()>& drive) {
    dialog.SetSelectedOil(oil);
    dialog.SetIsoText(grade);
    fake.QueueAnswer([&drive](QDialog*) { return drive(); });
    return Dialogs().Exec(&dialog);
  }

  [[nodiscard]] QListWidget* List() const {
    return dialog.findChild<QListWidget*>(QStringLiteral("OilList"));
  }
  [[nodiscard]] QPushButton* Ok() const { return dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")); }
  [[nodiscard]] QToolButton* Brand(const char* name) const {
    return dialog.findChild<QToolButton*>(QString::fromLatin1(name));
  }

  [[nodiscard]] QStringList ListTexts() const {
    QStringList texts;
    for (int row = 0; row < List()->count(); ++row) texts << List()->item(row)->text();
    return texts;
  }

  [[nodiscard]] QStringList SelectedTexts() const {
    QStringList texts;
    for (const QListWidgetItem* item : List()->selectedItems()) texts << item->text();
    return texts;
  }

  // The text must match one entry exactly, spaces included. A failed ASSERT leaves just this
  // helper, and the calling test goes on.
  void ClickEntry(const QString& text) {
    const QList<QListWidgetItem*> found = List()->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    // visualItemRect gives viewport coordinates, so the entry has to be scrolled into view first;
    // otherwise the click could land outside the visible list.
    List()->scrollToItem(found.front());
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(found.front()).center());
  }

  // The dialog's result when an answer leaves it open.
  static constexpr int StillOpen = -100;
  int ResultOrOpen() const { return dialog.isVisible() ? StillOpen : dialog.result(); }

  // Declared before the dialog, so it is constructed earlier and destroyed later than the dialog.
  FakeDialogs fake;
  TSelectOil dialog;
};

TEST_F(SelectOilTest, EmptyOilShowsTheIsoListWithNothingSelected) {
  const int result = Show(QString(), QStringLiteral("7"), [&] {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Oil"));
    EXPECT_TRUE(Brand("ISOBtn")->isChecked());
    EXPECT_EQ(ListTexts(), OilList(OilBrand::ISO));
    EXPECT_TRUE(SelectedTexts().isEmpty());
    EXPECT_FALSE(Ok()->isEnabled());
    // click() does nothing on a disabled button, so the dialog must still be open afterwards.
    Ok()->click();
    EXPECT_TRUE(dialog.isVisible());
    return ResultOrOpen();
  });
  EXPECT_EQ(result, StillOpen);
  // With no entry clicked, the caller's grade comes through unchanged.
  EXPECT_EQ(dialog.IsoText(), QStringLiteral("7"));
}

TEST_F(SelectOilTest, CurrentOilPreselectsItsBrandAndEntry) {
  // The grade 99 deliberately differs from the 46 of this entry, which shows whether the dialog
  // kept the caller's grade or read one from the list.
  const int result = Show(QStringLiteral("Shell Tellus T  46"), QStringLiteral("99"), [&] {
    EXPECT_TRUE(Brand("ShellBtn")->isChecked());
    EXPECT_FALSE(Brand("ISOBtn")->isChecked());
    EXPECT_EQ(ListTexts(), OilList(OilBrand::Shell));
    EXPECT_EQ(SelectedTexts(), QStringList{QStringLiteral("Shell Tellus T  46")});
    EXPECT_TRUE(Ok()->isEnabled());
    Ok()->click();
    return ResultOrOpen();
  });
  EXPECT_EQ(result, ResultOk);
  EXPECT_EQ(dialog.SelectedOil(), QStringLiteral("Shell Tellus T  46"));
  // Confirming the preselected entry returns the caller's own grade.
  EXPECT_EQ(dialog.IsoText(), QStringLiteral("99"));
}

// A selection belongs to the list of one brand, so pressing a brand button drops it and OK has to
// wait for a new click.
TEST_F(SelectOilTest, BrandChangeClearsTheSelectionAndDisablesOk) {
  Show(QStringLiteral("Shell Tellus T  46"), QStringLiteral("46"), [&] {
    Brand("MobilBtn")->click();
    EXPECT_TRUE(Brand("MobilBtn")->isChecked());
    EXPECT_FALSE(Brand("ShellBtn")->isChecked());
    EXPECT_EQ(ListTexts(), OilList(OilBrand::Mobil));
    EXPECT_TRUE(SelectedTexts().isEmpty());
    EXPECT_FALSE(Ok()->isEnabled());

    ClickEntry(QStringLiteral("Mobil DTE 15M"));
    // The grade is set as soon as the entry is clicked, before OK; it is 48 here, although the
    // number in the entry's text is 15.
    EXPECT_EQ(dialog.IsoText(), QStringLiteral("48"));
    EXPECT_TRUE(Ok()->isEnabled());

    // The same brand again also starts afresh.
    Brand("MobilBtn")->click();
    EXPECT_TRUE(SelectedTexts().isEmpty());
    EXPECT_FALSE(Ok()->isEnabled());
    return AnswerWith(ResultCancel)(&dialog);
  });
}

TEST_F(SelectOilTest, ClickingAnEntryAndOkReturnsTheEntryAndItsGrade) {
  const int result = Show(QString(), QStringLiteral("22"), [&] {
    Brand("MobilBtn")->click();
    ClickEntry(QStringLiteral("Mobil DTE 15M"));
    EXPECT_EQ(dialog.IsoText(), QStringLiteral("48"));
    EXPECT_TRUE(Ok()->isEnabled());
    Ok()->click();
    return ResultOrOpen();
  });
  EXPECT_EQ(result, ResultOk);
  EXPECT_EQ(dialog.SelectedOil(), QStringLiteral("Mobil DTE 15M"));
  EXPECT_EQ(dialog.IsoText(), QStringLiteral("48"));
}

// The number in an entry is not necessarily its grade: "Mobil DTE 19" gives 150 and "Castrol
// Hyspin VSH 3000" gives 68. The double and trailing spaces in some texts are part of the entries
// and must stay for the exact match.
TEST_F(SelectOilTest, ClickedEntriesGiveTheirGrades) {
  const std::vector<std::tuple<const char*, QString, QString>> cases{
      {"CastrolBtn", QStringLiteral("Castrol Hyspin VSH 3000"), QStringLiteral("68")},
      {"BPBtn", QStringLiteral("BP Bartran  68 "), QStringLiteral("68")},
      {"ShellBtn", QStringLiteral("Shell Tellus T  46"), QStringLiteral("46")},
      {"AmpolBtn", QStringLiteral("Ampol Tecomma Special 100"), QStringLiteral("100")},
      {"ISOBtn", QStringLiteral("ISO 320"), QStringLiteral("320")},
      {"MobilBtn", QStringLiteral("Mobil DTE 19"), QStringLiteral("150")},
  };
  // All brands are tried within one execution, with an empty grade at the start, so each grade
  // checked must come from the click just made.
  Show(QString(), QString(), [&] {
    for (const auto& [button, entry, grade] : cases) {
      Brand(button)->click();
      ClickEntry(entry);
      EXPECT_EQ(dialog.IsoText(), grade) << entry.toStdString();
      EXPECT_EQ(SelectedTexts(), QStringList{entry});
    }
    return AnswerWith(ResultCancel)(&dialog);
  });
}

// The entry is already selected, so clicking it changes no selection; the grade must still go from
// the caller's 32 to 46. The click itself has to trigger the reading, unlike OK on an untouched
// preselection, which keeps the caller's grade.
TEST_F(SelectOilTest, ClickingThePreselectedEntryReadsItsGradeAgain) {
  Show(QStringLiteral("ISO  46"), QStringLiteral("32"), [&] {
    ClickEntry(QStringLiteral("ISO  46"));
    EXPECT_EQ(dialog.IsoText(), QStringLiteral("46"));
    return AnswerWith(ResultCancel)(&dialog);
  });
}

// Clicking another entry must not touch the selected oil until OK confirms it.
TEST_F(SelectOilTest, CancelLeavesTheSelectedOilAsTheCallerGaveIt) {
  const int result = Show(QStringLiteral("ISO  46"), QStringLiteral("46"), [&] {
    ClickEntry(QStringLiteral("ISO 100"));
    dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
    return ResultOrOpen();
  });
  EXPECT_EQ(result, ResultCancel);
  EXPECT_EQ(dialog.SelectedOil(), QStringLiteral("ISO  46"));
}

TEST_F(SelectOilTest, UnknownFirstLetterKeepsTheLastListWithNothingSelected) {
  // This first execution is needed to leave the Mobil list in the dialog; the second one finds no
  // brand for its text and must keep that list instead of falling back to ISO.
  Show(QStringLiteral("Mobil DTE 24"), QStringLiteral("32"),
       [&] { return AnswerWith(ResultCancel)(&dialog); });
  Show(QStringLiteral("Texaco Rando 46"), QStringLiteral("46"), [&] {
    EXPECT_TRUE(Brand("MobilBtn")->isChecked());
    EXPECT_EQ(ListTexts(), OilList(OilBrand::Mobil));
    EXPECT_TRUE(SelectedTexts().isEmpty());
    EXPECT_FALSE(Ok()->isEnabled());
    return AnswerWith(ResultCancel)(&dialog);
  });
}

// The brand is recognised although 47 is not among its entries, so the right list appears but
// there is nothing to preselect.
TEST_F(SelectOilTest, TextNotInItsBrandsListShowsTheListWithOkDisabled) {
  Show(QStringLiteral("Shell Tellus 47"), QStringLiteral("46"), [&] {
    EXPECT_TRUE(Brand("ShellBtn")->isChecked());
    EXPECT_EQ(ListTexts(), OilList(OilBrand::Shell));
    EXPECT_TRUE(SelectedTexts().isEmpty());
    EXPECT_FALSE(Ok()->isEnabled());
    return AnswerWith(ResultCancel)(&dialog);
  });
}

TEST_F(SelectOilTest, DoubleClickChoosesTheEntry) {
  const int result = Show(QString(), QString(), [&] {
    Brand("BPBtn")->click();
    // Looked up after the brand click, because that click replaces the list's contents; front()
    // needs the entry to be there.
    const QListWidgetItem* item = List()->findItems(QStringLiteral("BP HZ 100"), Qt::MatchExactly).front();
    const QPoint at = List()->visualItemRect(item).center();
    // A plain click first selects the entry and sets its grade, then the double click must accept
    // it as OK would.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, at);
    return ResultOrOpen();
  });
  EXPECT_EQ(result, ResultOk);
  EXPECT_EQ(dialog.SelectedOil(), QStringLiteral("BP HZ 100"));
  EXPECT_EQ(dialog.IsoText(), QStringLiteral("100"));
}

TEST_F(SelectOilTest, BrandButtonsAreOneExclusiveGroupWithHintsAndNames) {
  const std::vector<std::tuple<const char*, QString, QString>> buttons{
      {"ISOBtn", QStringLiteral("ISO Grades"), QStringLiteral("ISO")},
      {"AmpolBtn", QStringLiteral("Ampol"), QStringLiteral("Ampol")},
      {"BPBtn", QStringLiteral("British Pretorleum"), QStringLiteral("BP")},
      {"CastrolBtn", QStringLiteral("Castrol"), QStringLiteral("Castrol")},
      {"MobilBtn", QStringLiteral("Mobil"), QStringLiteral("Mobil")},
      {"ShellBtn", QStringLiteral("Shell"), QStringLiteral("Shell")},
  };
  // These properties are checked before the dialog is shown, so they must be in place once it is
  // constructed.
  for (const auto& [name, hint, accessibleName] : buttons) {
    QToolButton* button = Brand(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->toolTip(), hint) << name;
    EXPECT_EQ(button->accessibleName(), accessibleName) << name;
    EXPECT_TRUE(button->isCheckable()) << name;
    // The ISO button carries bold text in place of a picture, so no icon is required of it.
    if (QString::fromLatin1(name) != QStringLiteral("ISOBtn")) {
      EXPECT_FALSE(button->icon().isNull()) << name;
    }
  }
  EXPECT_EQ(Brand("ISOBtn")->text(), QStringLiteral("ISO"));
  EXPECT_TRUE(Brand("ISOBtn")->font().bold());

  Show(QString(), QString(), [&] {
    Brand("CastrolBtn")->click();
    int down = 0;
    // An empty oil starts with ISO checked; after the Castrol click the count must still be one,
    // which proves that ISO was released.
    for (const auto& [name, hint, accessibleName] : buttons) down += Brand(name)->isChecked() ? 1 : 0;
    EXPECT_EQ(down, 1);
    EXPECT_TRUE(Brand("CastrolBtn")->isChecked());
    return AnswerWith(ResultCancel)(&dialog);
  });
}

}  // namespace
