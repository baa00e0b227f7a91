// A project's positions sized again without a window, and the results table and its CSV.

#include "core/engine/project_sizing.h"

#include "core/engine/calc_view.h"
#include "core/number_format.h"

#include "tests/core/engine/application_cases.h"

#include <gtest/gtest.h>

namespace {

ProjectPosition PositionOf(int index, const QString& name, const QString& flow = QString()) {
  FilterApplication application = Cases[index].Make();
  if (!flow.isEmpty()) application.Fields.FlowText = flow;
  StandardAnswers answers;
  return ProjectPosition{name,
                         InputsOf(application),
                         OutcomeOf(Suggest(application, answers, FieldRewrites::Skipped).Sized),
                         {}};
}

TEST(ProjectSizing, SizesAgainAsSavedKeepingTheChosenSizeWhileItSuits) {
  for (int i = 0; i < static_cast<int>(std::size(Cases)) - 1; ++i) {
    const ProjectPosition position = PositionOf(i, "P");
    const PositionSizing sizing = SizePosition(position);
    EXPECT_EQ(sizing.Outcome, position.Outcome) << Cases[i].Name;
  }
  ProjectPosition larger = PositionOf(0, "Larger");
  ASSERT_LT(larger.Outcome.ChosenSize, 6);
  larger.Outcome.ChosenSize += 1;  // taken by "Override" before saving
  const PositionSizing kept = SizePosition(larger);
  EXPECT_EQ(kept.State, PositionState::Sized);
  EXPECT_EQ(kept.Outcome.ChosenSize, larger.Outcome.ChosenSize);
  larger.Outcome.ChosenSize = 0;
  EXPECT_LT(SizePosition(larger).Outcome.ChosenSize, kept.Outcome.ChosenSize) << "none saved: the smallest";
}

TEST(ProjectSizing, SaysWhyAPositionHasNoSize) {
  ProjectPosition rejected = PositionOf(0, "Rejected");
  rejected.Application.Fields.FlowText = "abc";
  const PositionSizing refusal = SizePosition(rejected);
  EXPECT_EQ(refusal.State, PositionState::Rejected);
  ASSERT_FALSE(refusal.Messages.isEmpty());
  EXPECT_FALSE(Orderable(refusal));

  ProjectPosition tooMuch = PositionOf(2, "Too much");
  tooMuch.Application.Fields.FlowText = "600";
  const PositionSizing none = SizePosition(tooMuch);
  EXPECT_EQ(none.State, PositionState::NoFilter);
  EXPECT_EQ(none.Outcome.ChosenSize, 0);
}

TEST(ProjectSizing, TheResultsTableAndItsCsvShowEachPositionInItsUnits) {
  Project project;
  project.Positions << PositionOf(0, "Pump, \"main\"") << PositionOf(1, "Tank", "12");
  QVector<PositionSizing> sizings{SizePosition(project.Positions[0]), PositionSizing{}};
  const QVector<ResultRow> rows = ResultRows(project, sizings, u',');
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].Series.toStdString(), "HK");
  EXPECT_EQ(rows[0].Flow.toStdString(), "45 l/min");
  EXPECT_EQ(rows[1].Series.toStdString(), "HK");
  EXPECT_EQ(rows[1].Flow.toStdString(), "12 gal/min");
  EXPECT_EQ(rows[0].Status.toStdString(), "ok");
  EXPECT_EQ(rows[1].Status.toStdString(), "as saved");
  EXPECT_TRUE(rows[0].Drops.endsWith(" bar")) << rows[0].Drops.toStdString();
  EXPECT_TRUE(rows[0].Drops.contains(u',')) << "the separator given";
  EXPECT_TRUE(rows[1].Drops.endsWith(" psi")) << rows[1].Drops.toStdString();
  // Drops as the calculations dialog shows them, four decimals in either unit system.
  const SavedOutcome& saved = project.Positions[1].Outcome;
  ASSERT_NE(saved.ChosenSize, 0);
  EXPECT_EQ(rows[1].Drops, CalcDropText(saved.OperatingDrop, UnitSystem::UsCustomary, u',').trimmed() +
                               QStringLiteral(" / ") +
                               CalcDropText(saved.StartUpDrop, UnitSystem::UsCustomary, u',').trimmed() +
                               QStringLiteral(" psi"));
  EXPECT_EQ(rows[1].Drops.section(QStringLiteral(" / "), 0, 0).section(u',', 1).size(), 4)
      << rows[1].Drops.toStdString();

  // The file: units said in a column, flows and drops as numbers, a full stop whatever the window
  // shows.
  const QList<QByteArray> lines = ResultsCsv(project, sizings).split('\n');
  ASSERT_EQ(lines.size(), 4);  // header, two rows, the final line end
  EXPECT_EQ(
      lines[0],
      "position,series,units,flow,media,part_number,element_number,operating_drop,start_up_drop,status");
  const QStringList drops = QString(rows[0].Drops).remove(" bar").replace(u',', u'.').split(" / ");
  ASSERT_EQ(drops.size(), 2);
  EXPECT_EQ(lines[1].toStdString(),
            QStringLiteral("\"Pump, \"\"main\"\"\",HK,metric,45,%1,%2,%3,%4,%5,ok")
                .arg(rows[0].Media, rows[0].PartNumber, rows[0].ElementNumber, drops[0], drops[1])
                .toStdString());
  EXPECT_TRUE(lines[2].startsWith("Tank,HK,us,12,")) << lines[2].toStdString();
  EXPECT_TRUE(lines[2].endsWith(",as saved")) << lines[2].toStdString();
}

// The user's own columns stand after the name, each position's cell in its column (an empty one
// where a position has none), texts as texts and a workbook's numbers as numbers.
TEST(ProjectSizing, TheTableHoldsTheOwnColumnsOfAllPositionsAndNumbersAsNumbers) {
  Project project;
  ProjectPosition first = PositionOf(0, "First");
  first.Own = {{"enquiry", SheetCell::OfText("A-1")}, {"quantity", SheetCell::OfNumber(4)}};
  ProjectPosition second = PositionOf(2, "Second", "600");  // no filter suits
  second.Own = {{"quantity", SheetCell::OfNumber(2.5)}, {"note", SheetCell::OfText("rush, \"today\"")}};
  project.Positions << first << PositionOf(1, "By hand") << second;
  const QVector<PositionSizing> sizings{SizePosition(project.Positions[0]), PositionSizing{},
                                        SizePosition(project.Positions[2])};
  EXPECT_EQ(OwnColumns(project), (QStringList{"enquiry", "quantity", "note"}));

  const SheetTable table = ResultsTable(project, sizings);
  ASSERT_EQ(table.Rows.size(), 4);
  QStringList header;
  for (const SheetCell& cell : table.Rows[0]) header << cell.Text;
  EXPECT_EQ(header.join(u',').toStdString(),
            "position,enquiry,quantity,note,series,units,flow,media,part_number,element_number,"
            "operating_drop,start_up_drop,status");
  const SheetRow& row = table.Rows[1];
  ASSERT_EQ(row.size(), header.size());
  EXPECT_EQ(row[1], SheetCell::OfText("A-1"));
  EXPECT_EQ(row[2].Type, SheetCell::Kind::Number);
  EXPECT_EQ(row[2].Number, 4);
  EXPECT_EQ(row[3], SheetCell::OfText("")) << "a column the position does not have";
  EXPECT_EQ(row[6].Type, SheetCell::Kind::Number);
  EXPECT_EQ(row[6].Number, 45);
  for (int drop : {10, 11}) {
    EXPECT_EQ(row[drop].Type, SheetCell::Kind::Number) << drop;
    EXPECT_EQ(row[drop].Number, ParseDecimal(row[drop].Text, u'.').value_or(-1)) << "the number shown";
    EXPECT_GT(row[drop].Number, 0);
  }
  EXPECT_EQ(table.Rows[2][2], SheetCell::OfText("")) << "a position added by hand has no own cells";
  EXPECT_EQ(table.Rows[3][10], SheetCell::OfText("")) << "no size, no drop";
  EXPECT_EQ(table.Rows[3][12].Text, "no filter");

  const QList<QByteArray> lines = ResultsCsv(project, sizings).split('\n');
  EXPECT_TRUE(lines[1].startsWith("First,A-1,4,,HK,metric,45,")) << lines[1].toStdString();
  EXPECT_TRUE(lines[3].startsWith("Second,,2.5,\"rush, \"\"today\"\"\",LK,metric,600,"))
      << lines[3].toStdString();
}

}  // namespace
