// A project's positions sized again without a window, and the results table and its CSV.

#include "engine/project_sizing.h"

#include "application_cases.h"

#include <gtest/gtest.h>

namespace {

ProjectPosition PositionOf(int index, const QString& name, const QString& flow = QString()) {
  FilterApplication application = Cases[index].Make();
  if (!flow.isEmpty()) application.Fields.FlowText = flow;
  StandardAnswers answers;
  return ProjectPosition{name, InputsOf(application),
                         OutcomeOf(Suggest(application, answers, FieldRewrites::Skipped).Sized)};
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

  const QList<QByteArray> lines = ResultsCsv(project, sizings).split('\n');
  ASSERT_EQ(lines.size(), 4);  // header, two rows, the final line end
  EXPECT_EQ(lines[0], "position,series,flow,media,part_number,element_number,drops,status");
  EXPECT_TRUE(lines[1].startsWith("\"Pump, \"\"main\"\"\",HK,45 l/min,")) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].contains(rows[0].PartNumber.toUtf8()));
  EXPECT_TRUE(lines[1].contains(QString(rows[0].Drops).replace(u',', u'.').toUtf8()))
      << "a full stop in the file: " << lines[1].toStdString();
  EXPECT_TRUE(lines[2].endsWith(",as saved")) << lines[2].toStdString();
}

}  // namespace
