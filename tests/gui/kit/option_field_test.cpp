#include "gui/kit/option_field.h"

#include "tests/support/marking_translator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(OptionField, ShowsTheTranslationAndKeepsTheSourceText) {
  const MarkedTranslation marked;
  TOptionField field(QStringLiteral("No Indicator"));
  EXPECT_EQ(field.text(), MarkingTranslator::Mark(QStringLiteral("No Indicator")));
  EXPECT_EQ(field.SourceText(), "No Indicator");

  field.SetSourceText(QStringLiteral("Visual Indicator with Thermostop"));
  EXPECT_EQ(field.text(), MarkingTranslator::Mark(QStringLiteral("Visual Indicator with Thermostop")));
  EXPECT_EQ(field.SourceText(), "Visual Indicator with Thermostop");

  // An empty field shows nothing (no translation is asked for an empty text).
  field.SetSourceText(QString());
  EXPECT_EQ(field.text(), QString());
  EXPECT_EQ(field.SourceText(), QString());
}

// Each assignment that changes the source text is one change of the field, as the window's
// change handler sees it; the same text again is none.
TEST(OptionField, ReportsAChangeOnlyWhenTheTextChanges) {
  const MarkedTranslation marked;
  TOptionField field(QStringLiteral("Visual Indicator"));
  QSignalSpy changes(&field, &QLineEdit::textChanged);
  field.SetSourceText(QStringLiteral("Visual Indicator"));
  EXPECT_EQ(changes.count(), 0);
  field.SetSourceText(QStringLiteral("Electrical Switch"));
  EXPECT_EQ(changes.count(), 1);
}

TEST(OptionField, TextSetAsALineEditIsTheSourceText) {
  TOptionField field(QStringLiteral("None"));
  field.setText(QStringLiteral("Threaded Outlet"));
  EXPECT_EQ(field.SourceText(), "Threaded Outlet");
  field.SetSourceText(QStringLiteral("None"));
  EXPECT_EQ(field.text(), "None");
}

}  // namespace
