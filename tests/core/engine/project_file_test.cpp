// Projects: what is written is read back as the same project in the same bytes, each position
// kept as the application file keeps one application, a file of one application opens as a
// project of one position, every file that cannot be taken is refused by name and place, and each
// save's revision names the positions whose outcome changed.

#include "core/engine/project_file.h"

#include "core/engine/suggest.h"

#include "tests/core/engine/application_cases.h"
#include "tests/support/file_bytes.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A position of the case `index`, sized as a window sizes it.
ProjectPosition Sized(int index, const QString& name) {
  const FilterApplication application = Cases[index].Make();
  StandardAnswers answers;
  const SuggestOutcome suggestion = Suggest(application, answers, FieldRewrites::Skipped);
  return ProjectPosition{name, InputsOf(application), OutcomeOf(suggestion.Sized), {}};
}

const QDateTime Monday = QDateTime(QDate(2027, 1, 4), QTime(9, 30, 15), Qt::UTC);

struct ProjectCase {
  const char* Name;
  std::function<Project()> Make;
};

const ProjectCase Projects[] = {
    {"EveryCaseAsAPositionWithTwoRevisions",
     [] {
       Project p;
       p.Customer = OrderInfo{"Müller & Söhne \"Hydraulik\"", "Press 4", "Q-2027-001"};
       for (int i = 0; i < static_cast<int>(std::size(Cases)); ++i)
         p.Positions << Sized(i, QString::fromUtf8(Cases[i].Name));
       p = WithRevision(p, Project{}, Monday);
       return WithRevision(p, p, Monday.addDays(1));
     }},
    {"ReturnLineInUsUnitsWithoutRevisions",
     [] {
       Project p;
       p.Positions << Sized(3, "Tank return, line 2 / \"north\"");
       return p;
     }},
    {"NoPositionsYet",
     [] {
       Project p;
       p.Customer = OrderInfo{"Rask AB", QString(), QString()};
       return p;
     }},
    {"UnsizedPositionAndRevisionOfARemovedOne",
     [] {
       Project p;
       p.Positions << ProjectPosition{"Pump", InputsOf(Cases[1].Make()), SavedOutcome{}, {}};
       p.Revisions << ProjectRevision{4, Monday, "Brennmoor 3.9", {"Gone"}};
       return p;
     }},
    {"ImportedPositionsWithOwnColumnsOfTextsAndNumbers",
     [] {
       Project p;
       ProjectPosition press = Sized(0, "Press 4");
       press.Own = {{"enquiry", SheetCell::OfText("A-17; \"urgent\"")},
                    {"quantity", SheetCell::OfNumber(4)},
                    {"weight (kg)", SheetCell::OfNumber(0.1 + 0.2)},
                    {"note", SheetCell::OfText("")}};
       ProjectPosition tank = Sized(3, "Tank");
       tank.Own = {{"quantity", SheetCell::OfNumber(-1e-9)}, {"Bemerkung", SheetCell::OfText("grün")}};
       p.Positions << press << Sized(1, "Added by hand") << tank;
       return WithRevision(p, Project{}, Monday);
     }},
};

class ProjectFileRoundTrip : public testing::TestWithParam<ProjectCase> {};

TEST_P(ProjectFileRoundTrip, GivesTheSameProjectAndBytes) {
  const Project project = GetParam().Make();
  const QByteArray bytes = ProjectFileBytes(project);
  const ProjectRead read = ReadProjectBytes(bytes, "quote.brennmoor");
  ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
  EXPECT_EQ(read.Version, 2);
  EXPECT_TRUE(*read.Read == project);
  EXPECT_EQ(ProjectFileBytes(*read.Read), bytes);

  // Each position is the application file's object of one application, under its name.
  const QJsonObject file = QJsonDocument::fromJson(bytes).object();
  EXPECT_EQ(file.value("format").toString(), "brennmoor-application");
  EXPECT_EQ(file.value("version").toInt(), 2);
  const QJsonArray positions = file.value("positions").toArray();
  ASSERT_EQ(positions.size(), project.Positions.size());
  for (int i = 0; i < positions.size(); ++i) {
    const ProjectPosition& position = project.Positions.at(i);
    EXPECT_EQ(positions.at(i)["name"].toString(), position.Name);
    QJsonObject single =
        QJsonDocument::fromJson(ApplicationFileBytes(position.Application, position.Outcome)).object();
    for (const char* key : {"format", "version", "savedBy"}) single.remove(key);
    EXPECT_EQ(positions.at(i)["application"].toObject(), single) << position.Name.toStdString();
    // Own columns only where the position has them: a project without any keeps its bytes.
    EXPECT_EQ(positions.at(i).toObject().contains("own"), !position.Own.isEmpty())
        << position.Name.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Projects, ProjectFileRoundTrip, testing::ValuesIn(Projects),
                         [](const testing::TestParamInfo<ProjectCase>& info) {
                           return std::string(info.param.Name);
                         });

TEST(ProjectFile, AnApplicationFileOpensAsAProjectOfOnePosition) {
  QTemporaryDir dir;
  const ProjectPosition pump = Sized(0, "ignored");
  const QString path = dir.filePath("press 4.brennmoor");
  ASSERT_TRUE(WriteApplicationFile(path, pump.Application, pump.Outcome).Ok());
  const ProjectRead read = ReadProjectFile(path);
  ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
  EXPECT_EQ(read.Version, 1);
  ASSERT_EQ(read.Read->Positions.size(), 1);
  EXPECT_EQ(read.Read->Positions[0].Name, "press 4");
  EXPECT_TRUE(read.Read->Positions[0].Application == pump.Application);
  EXPECT_EQ(read.Read->Positions[0].Outcome, pump.Outcome);
  EXPECT_EQ(read.Read->Customer,
            (OrderInfo{"Müller & Söhne \"Hydraulik\"", "Press 4, line 2", "Q-2026-117"}));
  EXPECT_TRUE(read.Read->Revisions.isEmpty());
  // From standard input the position has no file to be named after.
  EXPECT_EQ(ReadProjectBytes(ReadAll(path), "-").Read->Positions[0].Name, "1");
  // A refused application is refused as the application reader refuses it.
  QJsonObject broken = QJsonDocument::fromJson(ReadAll(path)).object();
  broken.remove("seal");
  EXPECT_EQ(ReadProjectBytes(QJsonDocument(broken).toJson(), "p.brennmoor").Problem,
            "The file \"p.brennmoor\" cannot be opened: \"seal\" is missing or not an object.");
}

struct RefusalCase {
  const char* Name;
  std::function<void(QJsonObject&)> Change;
  const char* Problem;  // after "The file "q.brennmoor" cannot be opened: "
};

// Changes the member `key` of the object at `index` of the list `list`.
void SetIn(QJsonObject& file, const char* list, int index, const char* key, const QJsonValue& value) {
  QJsonArray array = file.value(list).toArray();
  QJsonObject entry = array.at(index).toObject();
  entry.insert(key, value);
  array.replace(index, entry);
  file.insert(list, array);
}

const RefusalCase Refusals[] = {
    {"NewerVersion", [](QJsonObject& f) { f.insert("version", 3); },
     "it was saved in format version 3 by a newer Brennmoor; this one reads versions up to 2"},
    {"NoCustomer", [](QJsonObject& f) { f.remove("customer"); }, "\"customer\" is missing or not an object"},
    {"NoPositions", [](QJsonObject& f) { f.remove("positions"); }, "\"positions\" is missing or not a list"},
    {"PositionNoObject", [](QJsonObject& f) { f.insert("positions", QJsonArray{1}); },
     "position 1 is not an object"},
    {"PositionWithoutName", [](QJsonObject& f) { SetIn(f, "positions", 1, "name", " "); },
     "position 2 (\" \"): \"name\" is empty"},
    {"PositionNameTwice", [](QJsonObject& f) { SetIn(f, "positions", 1, "name", "Pump"); },
     "position 2 (\"Pump\"): its name is the name of an earlier position"},
    {"PositionNameTooLong", [](QJsonObject& f) { SetIn(f, "positions", 0, "name", QString(101, u'x')); },
     "position 1: \"name\" is longer than 100 characters"},
    {"PositionWithoutApplication", [](QJsonObject& f) { SetIn(f, "positions", 0, "application", 1); },
     "position 1 (\"Pump\"): \"application\" is missing or not an object"},
    {"PositionApplicationRefused",
     [](QJsonObject& f) {
       QJsonObject application = f.value("positions")[1]["application"].toObject();
       QJsonObject conditions = application.value("conditions").toObject();
       conditions.insert("flow", 5000);
       application.insert("conditions", conditions);
       SetIn(f, "positions", 1, "application", application);
     },
     "position 2 (\"Return\"): \"flow\" is 5000, outside 0 to 600"},
    {"OwnNoList", [](QJsonObject& f) { SetIn(f, "positions", 0, "own", "enquiry"); },
     "position 1 (\"Pump\"): \"own\" is not a list"},
    {"OwnColumnNoObject", [](QJsonObject& f) { SetIn(f, "positions", 1, "own", QJsonArray{"A-1"}); },
     "position 2 (\"Return\"): own column 1 is not an object"},
    {"OwnColumnWithoutName",
     [](QJsonObject& f) {
       SetIn(f, "positions", 0, "own", QJsonArray{QJsonObject{{"value", "A-1"}}});
     },
     "position 1 (\"Pump\"): own column 1: \"column\" is missing or not a text"},
    {"OwnColumnNameEmpty",
     [](QJsonObject& f) {
       SetIn(f, "positions", 0, "own", QJsonArray{QJsonObject{{"column", " "}, {"value", "A-1"}}});
     },
     "position 1 (\"Pump\"): own column 1: \"column\" is empty"},
    {"OwnColumnNameTooLong",
     [](QJsonObject& f) {
       SetIn(f, "positions", 0, "own", QJsonArray{QJsonObject{{"column", QString(101, u'c')}, {"value", 1}}});
     },
     "position 1 (\"Pump\"): own column 1: \"column\" is longer than 100 characters"},
    {"OwnColumnTwice",
     [](QJsonObject& f) {
       SetIn(f, "positions", 0, "own",
             QJsonArray{QJsonObject{{"column", "enquiry"}, {"value", "A-1"}},
                        QJsonObject{{"column", "enquiry"}, {"value", "A-2"}}});
     },
     "position 1 (\"Pump\"): own column 2: the column is named twice"},
    {"OwnValueNeitherTextNorNumber",
     [](QJsonObject& f) {
       SetIn(f, "positions", 0, "own", QJsonArray{QJsonObject{{"column", "urgent"}, {"value", true}}});
     },
     "position 1 (\"Pump\"): own column 1: \"value\" is missing or neither a text nor a number"},
    {"OwnValueMissing",
     [](QJsonObject& f) {
       SetIn(f, "positions", 0, "own", QJsonArray{QJsonObject{{"column", "urgent"}}});
     },
     "position 1 (\"Pump\"): own column 1: \"value\" is missing or neither a text nor a number"},
    {"OwnValueTooLong",
     [](QJsonObject& f) {
       SetIn(f, "positions", 0, "own",
             QJsonArray{QJsonObject{{"column", "note"}, {"value", QString(32768, u'n')}}});
     },
     "position 1 (\"Pump\"): own column 1: \"value\" is longer than 32767 characters"},
    {"OwnTooMany",
     [](QJsonObject& f) {
       QJsonArray many;
       for (int i = 0; i < 257; ++i) many.append(QJsonObject{{"column", QString::number(i)}, {"value", i}});
       SetIn(f, "positions", 0, "own", many);
     },
     "position 1 (\"Pump\"): \"own\" holds more than 256 columns"},
    {"NoRevisions", [](QJsonObject& f) { f.remove("revisions"); }, "\"revisions\" is missing or not a list"},
    {"RevisionDateNoDate", [](QJsonObject& f) { SetIn(f, "revisions", 0, "date", "Monday"); },
     "revision 1: \"date\" is \"Monday\", not a date and time in UTC (2027-01-31T12:00:00Z)"},
    {"RevisionDateNotUtc",
     [](QJsonObject& f) { SetIn(f, "revisions", 0, "date", "2027-01-04T09:30:15+01:00"); },
     "revision 1: \"date\" is \"2027-01-04T09:30:15+01:00\", not a date and time in UTC "
     "(2027-01-31T12:00:00Z)"},
    {"RevisionsOutOfOrder", [](QJsonObject& f) { SetIn(f, "revisions", 1, "number", 5); },
     "revision 2: it is numbered 5 after revision 1"},
    {"RevisionNumberZero", [](QJsonObject& f) { SetIn(f, "revisions", 0, "number", 0); },
     "revision 1: \"number\" is 0, outside 1 to 1000000"},
    {"RevisionChangedNoList", [](QJsonObject& f) { SetIn(f, "revisions", 0, "changed", "Pump"); },
     "revision 1: \"changed\" is missing or not a list"},
    {"RevisionChangedNoName", [](QJsonObject& f) { SetIn(f, "revisions", 0, "changed", QJsonArray{7}); },
     "revision 1: \"changed\" holds something that is no position's name"},
    {"CustomerTooLong",
     [](QJsonObject& f) {
       QJsonObject customer = f.value("customer").toObject();
       customer.insert("reference", QString(1001, u'r'));
       f.insert("customer", customer);
     },
     "\"reference\" is longer than 1000 characters"},
};

class ProjectFileRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ProjectFileRefusal, NamesTheFileThePlaceAndWhatIsWrong) {
  Project project;
  project.Positions << Sized(0, "Pump") << Sized(2, "Return");
  project = WithRevision(WithRevision(project, Project{}, Monday), project, Monday);
  QJsonObject file = QJsonDocument::fromJson(ProjectFileBytes(project)).object();
  ASSERT_TRUE(ReadProjectBytes(QJsonDocument(file).toJson(), "q.brennmoor").Ok());
  GetParam().Change(file);
  const ProjectRead read = ReadProjectBytes(QJsonDocument(file).toJson(), "q.brennmoor");
  EXPECT_FALSE(read.Ok());
  EXPECT_EQ(read.Problem.toStdString(), QStringLiteral("The file \"q.brennmoor\" cannot be opened: %1.")
                                            .arg(QString::fromUtf8(GetParam().Problem))
                                            .toStdString());
}

INSTANTIATE_TEST_SUITE_P(Files, ProjectFileRefusal, testing::ValuesIn(Refusals),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                           return std::string(info.param.Name);
                         });

TEST(ProjectFile, RefusesWhatTheApplicationReaderRefusesBeforeTheContent) {
  QTemporaryDir dir;
  EXPECT_EQ(ReadProjectFile(dir.filePath("none.brennmoor")).Problem,
            "The file \"none.brennmoor\" cannot be opened: it does not exist.");
  EXPECT_EQ(
      ReadProjectBytes("{\"format\":\"brennmoor-application\",\"version\":2,\"version\":2}", "d.brennmoor")
          .Problem,
      "The file \"d.brennmoor\" cannot be opened: the key \"version\" is given twice in one object.");
  EXPECT_EQ(ReadProjectBytes("{\"format\":\"other\",\"version\":2}", "o.brennmoor").Problem,
            "The file \"o.brennmoor\" cannot be opened: it is no Brennmoor application.");
}

TEST(ProjectFile, EachSaveAddsARevisionNamingThePositionsWhoseOutcomeChanged) {
  Project project;
  project.Positions << Sized(0, "Pump") << Sized(2, "Return");
  const Project first = WithRevision(
      project, Project{}, QDateTime(QDate(2027, 1, 4), QTime(10, 30, 15, 700), Qt::OffsetFromUTC, 3600));
  ASSERT_EQ(first.Revisions.size(), 1);
  EXPECT_EQ(first.Revisions[0].Number, 1);
  EXPECT_EQ(first.Revisions[0].Date, Monday) << "in UTC, whole seconds";
  EXPECT_EQ(first.Revisions[0].Program, ApplicationFileProgram());
  EXPECT_EQ(first.Revisions[0].Changed, (QStringList{"Pump", "Return"}));

  // The next save: one outcome changed, one position added, one renamed only: its outcome is
  // compared by its new name, so it counts as changed; an untouched position does not.
  Project second = first;
  second.Positions[0].Outcome.ChosenSize += 1;
  second.Positions << Sized(1, "Spare");
  const Project saved = WithRevision(second, first, Monday.addDays(1));
  ASSERT_EQ(saved.Revisions.size(), 2);
  EXPECT_EQ(saved.Revisions[1].Number, 2);
  EXPECT_EQ(saved.Revisions[1].Changed, (QStringList{"Pump", "Spare"}));
  EXPECT_EQ(saved.Revisions[0], first.Revisions[0]) << "earlier revisions stay";
  EXPECT_EQ(WithRevision(saved, saved, Monday).Revisions.last().Changed, QStringList{})
      << "a save without a changed outcome names none";

  QTemporaryDir dir;
  const QString path = dir.filePath("quote.brennmoor");
  ASSERT_TRUE(WriteProjectFile(path, saved).Ok());
  const ProjectRead read = ReadProjectFile(path);
  ASSERT_TRUE(read.Ok()) << read.Problem.toStdString();
  EXPECT_TRUE(*read.Read == saved);
}

TEST(ProjectFile, AWriteProtectedFileIsNotReplaced) {
  QTemporaryDir dir;
  const QString path = dir.filePath("kept.brennmoor");
  Put(path, "kept");
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
  const FileWriteResult written = WriteProjectFile(path, Project{});
  EXPECT_FALSE(written.Ok());
  EXPECT_EQ(written.Reason, "the file is write-protected");
  EXPECT_EQ(ReadAll(path), "kept");
}

TEST(Project, PositionsAreNamedOnceAndDuplicatedBesideTheOriginal) {
  Project project;
  ASSERT_EQ(AddPosition(project, Sized(0, "Pump")), std::nullopt);
  ASSERT_EQ(AddPosition(project, Sized(2, "Return")), std::nullopt);
  EXPECT_EQ(AddPosition(project, Sized(1, "Pump")), "The project has a position \"Pump\" already.");
  EXPECT_EQ(AddPosition(project, Sized(1, "  ")), "A position needs a name.");

  ASSERT_EQ(DuplicatePosition(project, 0), std::nullopt);
  ASSERT_EQ(DuplicatePosition(project, 1), std::nullopt);  // "Pump (2)" gives "Pump (3)"
  QStringList names;
  for (const ProjectPosition& position : project.Positions) names << position.Name;
  EXPECT_EQ(names, (QStringList{"Pump", "Pump (2)", "Pump (3)", "Return"}));
  EXPECT_TRUE(project.Positions[1].Application == project.Positions[0].Application);

  EXPECT_EQ(RenamePosition(project, 1, "Return"), "The project has a position \"Return\" already.");
  EXPECT_EQ(RenamePosition(project, 1, QString(101, u'x')), "A position's name has at most 100 characters.");
  EXPECT_EQ(RenamePosition(project, 1, "Pump (2)"), std::nullopt) << "its own name";
  EXPECT_EQ(RenamePosition(project, 1, "Spare"), std::nullopt);
  MovePosition(project, 3, 0);
  RemovePosition(project, 2);
  names.clear();
  for (const ProjectPosition& position : project.Positions) names << position.Name;
  EXPECT_EQ(names, (QStringList{"Return", "Pump", "Pump (3)"}));
}

}  // namespace
