// tarnwick-size --chart, driven as a program: the chart file it writes and its refusals.

#include "tests/cli/tool_path.h"
#include "tests/support/tool_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Runs the sizing tool as a child process with --chart and checks what reaches standard output,
// standard error and the chart file. RunTool fixes the C locale, so the texts compared do not
// follow the machine's settings. A successful run's SVG goes through Contents and ReadSvg into an
// SvgContent, whose curves Colours then reduces to a set of stroke colours, while the PNG is
// checked by its leading bytes. Refusals come as a table of arguments and messages, each run in
// its own temporary folder, which must still be empty afterwards.
ToolRun RunTool(const QStringList& arguments, const QString& program = ToolPath()) {
  ToolCall call;
  call.Environment = LocaleEnvironment(QStringLiteral("C"));
  return RunProgram(program, arguments, call);
}

// The drops and the part number expected below belong to exactly these values: 0.5147 bar against
// a hot limit of 1.0 and 3.7547 bar against a cold limit of 4.0, which makes HK 014 fit. Changing
// one value here means working out those texts again.
const QStringList WorkedExample = {"--series",         "HK",  "--units", "metric", "--hot-viscosity", "30",
                                   "--cold-viscosity", "300", "--flow",  "45",     "--media",         "A",
                                   "--micron",         "10"};

// A file that cannot be opened gives an empty array rather than a failure of its own. The callers
// notice it later: ReadSvg then reports a parse error, and the PNG test stops at its size check.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What an SVG file holds: its texts, and its polylines of more than two points (the curves; the
// axes, grid lines, limit lines and legend samples have two) by stroke colour, dashed or solid.
struct SvgContent {
  // Empty after a clean parse. Otherwise it holds the parser's message, and the other fields hold
  // only what was read before the error.
  QString Error;
  QString RootName;
  QStringList Texts;
  // The number of curves per stroke colour. The colour is the one in force from the enclosing
  // groups; a stroke set on the polyline itself is not looked at.
  std::map<QString, int> SolidCurves, DashedCurves;
};

// Walks the XML once and keeps a stack of the stroke and dash state of the open groups, since a
// curve takes its look from the groups around it. The bottom entry stands for "no group yet", so
// back() is valid even for a polyline outside any group. On malformed input atEnd() turns true and
// the loop ends.
SvgContent ReadSvg(const QByteArray& bytes) {
  SvgContent svg;
  QXmlStreamReader xml(bytes);
  std::vector<std::pair<QString, bool>> groups{{QString(), false}};  // stroke, dashed
  const QString stroke = QStringLiteral("stroke");
  const QString dashes = QStringLiteral("stroke-dasharray");
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement() && !xml.isEndElement()) continue;
    if (xml.isStartElement() && svg.RootName.isEmpty()) svg.RootName = xml.name().toString();
    if (xml.name() == u"g") {
      if (xml.isEndElement()) {
        // Each group's end tag undoes the push of its start tag, so a later sibling sees the
        // parent's state again. A self-closing group also yields both tokens.
        groups.pop_back();
        continue;
      }
      const QXmlStreamAttributes a = xml.attributes();
      const bool ownStroke = a.hasAttribute(stroke);
      // Without a stroke of its own a group inherits both colour and dashes from its parent. With
      // one it starts afresh and is dashed only if it also carries a dash array: a red solid group
      // inside a blue dashed one counts as red and solid.
      groups.emplace_back(ownStroke ? a.value(stroke).toString() : groups.back().first,
                          a.hasAttribute(dashes) || (!ownStroke && groups.back().second));
    } else if (xml.isStartElement() && xml.name() == u"polyline") {
      const int points = static_cast<int>(
          xml.attributes().value(QStringLiteral("points")).toString().split(u' ', Qt::SkipEmptyParts).size());
      // Points are the pieces between spaces, so "0,0 10,5 20,9" counts three and is a curve,
      // while "0,0 10,5" counts two and is skipped.
      if (points > 2) ++(groups.back().second ? svg.DashedCurves : svg.SolidCurves)[groups.back().first];
    } else if (xml.isStartElement() && xml.name() == u"text") {
      // readElementText moves on to the closing tag of the text, so the next readNext continues
      // behind it.
      svg.Texts << xml.readElementText().trimmed();
    }
  }
  if (xml.hasError()) svg.Error = xml.errorString();
  return svg;
}

// Each colour may occur once only. Without that check two curves sharing a colour would collapse
// into one set entry, and a set of six would no longer prove six curves. It uses EXPECT because
// gtest's ASSERT macros need a function returning void.
std::set<QString> Colours(const std::map<QString, int>& curves) {
  std::set<QString> colours;
  for (const auto& [colour, count] : curves) {
    EXPECT_EQ(count, 1) << colour.toStdString();
    colours.insert(colour);
  }
  return colours;
}

TEST(ChartOption, WritesAnSvgWithSixCurvesOfEachKind) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("worked.svg"));
  const ToolRun run = RunTool(WorkedExample + QStringList{"--chart", path});
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.contains("Part number   HK 014 A10 B-TB/O")) << "the report as without --chart";

  const SvgContent svg = ReadSvg(Contents(path));
  EXPECT_EQ(svg.Error, QString());
  EXPECT_EQ(svg.RootName, "svg");
  // One solid (operating) and one dashed (start-up) curve in each size's colour.
  const std::set<QString> solid = Colours(svg.SolidCurves);
  const std::set<QString> dashed = Colours(svg.DashedCurves);
  EXPECT_EQ(solid.size(), 6u);
  // Equal sets carry the count of six over to the dashed curves and pair each of them with a solid
  // one of the same colour.
  EXPECT_EQ(dashed, solid);

  for (const char* text :
       {"Assembly pressure drop", "Flow (l/min)", "Pressure drop (bar)", "HK 014", "HK 160",
        "Hot limit 1.0 bar", "Cold limit 4.0 bar", "Flow 45 l/min", "Operating viscosity 30 cSt",
        "Start-up viscosity 300 cSt", "Operating drop 0.5147 bar", "Start-up drop 3.7547 bar"})
    EXPECT_TRUE(svg.Texts.contains(QString::fromUtf8(text))) << text;
}

// The limits are the bar values converted at about 14.504 psi per bar: 0.5 bar is 7.25, shown as
// 7.3, and 1.0 bar is shown as 14.5.
TEST(ChartOption, UsCustomaryUnitsChartInPsiAndGallons) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("us.svg"));
  const ToolRun run = RunTool({"--series", "LK", "--units", "us", "--flow", "50", "--media", "B", "--micron",
                               "25", "--cold-viscosity", "600", "--chart", path});
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
  const SvgContent svg = ReadSvg(Contents(path));
  EXPECT_EQ(svg.Error, QString());
  for (const char* text : {"Flow (gal/min)", "Pressure drop (psi)", "LK 130", "Hot limit 7.3 psi",
                           "Cold limit 14.5 psi", "Flow 50 gal/min"})
    EXPECT_TRUE(svg.Texts.contains(QString::fromUtf8(text))) << text;
  EXPECT_EQ(Colours(svg.DashedCurves).size(), 6u);
}

TEST(ChartOption, WritesAPngForAPngName) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("worked.png"));
  // With --json as well, standard output must carry the JSON report while the chart goes to its
  // file.
  const ToolRun run = RunTool(WorkedExample + QStringList{"--chart", path, "--json"});
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.startsWith(u'{'));
  const QByteArray png = Contents(path);
  // Stops the test here, because the reads below reach up to byte 23.
  ASSERT_GT(png.size(), 24);
  EXPECT_EQ(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
  // IHDR: width and height, big-endian, at bytes 16 and 20: 800 x 500 drawn at twice the density.
  const auto number = [&](int at) {
    // Each byte goes through quint8 first, since a signed char would be sign-extended. The height
    // 1000 is 03 E8 in its last two bytes: as a signed char E8 is -24, and its upper one bits
    // would swamp the 03.
    return (static_cast<quint8>(png[at]) << 24) | (static_cast<quint8>(png[at + 1]) << 16) |
           (static_cast<quint8>(png[at + 2]) << 8) | static_cast<quint8>(png[at + 3]);
  };
  EXPECT_EQ(number(16), 1600);
  EXPECT_EQ(number(20), 1000);
}

TEST(ChartOption, WithoutASuitableSizeTheChartEmphasisesNone) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("none.svg"));
  const ToolRun run = RunTool({"--series", "HK", "--units", "metric", "--flow", "500", "--media", "C",
                               "--micron", "3", "--cold-viscosity", "1000", "--chart", path});
  // Status 1 means that no size suits. The chart must be written all the same, with its six
  // curves.
  EXPECT_EQ(run.Status, 1);
  const SvgContent svg = ReadSvg(Contents(path));
  EXPECT_EQ(svg.Error, QString());
  EXPECT_EQ(Colours(svg.SolidCurves).size(), 6u);
  EXPECT_TRUE(svg.Texts.contains("Flow 500 l/min"));
  // The texts are joined because a list's contains() matches whole entries only and would miss
  // "Operating drop" followed by a value.
  EXPECT_FALSE(svg.Texts.join(u'\n').contains("Operating drop")) << "no size, no points";
}

// The chart is painted by the render module, which tarnwick-size loads only for --chart or
// --order-form: the program itself must not bring QtGui's libraries into every plain sizing run.
TEST(ChartOption, TheProgramItselfLinksNoQtGui) {
  EnsureCoreApplication();
  QProcess ldd;
  // ldd also lists indirect dependencies, so QtGui pulled in through another library is caught,
  // while a module loaded at run time does not appear.
  ldd.start(QStringLiteral("ldd"), {ToolPath()});
  ASSERT_TRUE(ldd.waitForFinished(30000));
  ASSERT_EQ(ldd.exitCode(), 0);
  const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
  // Shows that the listing is real and Qt is linked dynamically. The two negative checks below
  // would also pass on empty output.
  EXPECT_TRUE(libraries.contains(QStringLiteral("libQt6Core.so"))) << libraries.toStdString();
  EXPECT_FALSE(libraries.contains(QStringLiteral("libQt6Gui"))) << libraries.toStdString();
  EXPECT_FALSE(libraries.contains(QStringLiteral("libQt6Svg"))) << libraries.toStdString();
}

TEST(ChartOption, WithoutTheRenderModuleTheProgramSaysSoAndWritesNothing) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString program = folder.filePath(QStringLiteral("tarnwick-size"));
  // Only the executable is copied, so nothing that lies beside the tool comes along.
  ASSERT_TRUE(QFile::copy(ToolPath(), program));
  // Proves that the copy runs by itself, which ties the failure below to --chart.
  EXPECT_EQ(RunTool(WorkedExample, program).Status, 0) << "plain sizing needs no module";
  const QString path = folder.filePath(QStringLiteral("worked.svg"));
  const ToolRun run = RunTool(WorkedExample + QStringList{"--chart", path}, program);
  EXPECT_EQ(run.Status, 2);
  EXPECT_TRUE(
      run.Err.startsWith(QStringLiteral("tarnwick-size: --chart: cannot load tarnwick-size-render: ")))
      << run.Err.toStdString();
  EXPECT_EQ(run.Out, QString()) << "no report when the chart cannot be written";
  EXPECT_FALSE(QFile::exists(path));
}

struct Refusal {
  const char* name;
  QStringList arguments;  // "@" stands for the temporary folder
  // Looked for as a part of standard error, after "@" has been replaced here too.
  QString message;
};

// gtest finds this function through the argument's namespace and uses it to name the case in its
// output.
void PrintTo(const Refusal& a, std::ostream* os) {
  *os << a.name;
}

class ChartOptionRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ChartOptionRefusal, EndsWithStatusTwoAndWritesNothing) {
  QTemporaryDir folder;
  QStringList arguments;
  for (const QString& argument : GetParam().arguments)
    arguments << QString(argument).replace(u'@', folder.path());
  const ToolRun run = RunTool(arguments);
  EXPECT_EQ(run.Status, 2);
  EXPECT_TRUE(run.Err.contains(QString(GetParam().message).replace(u'@', folder.path())))
      << run.Err.toStdString();
  EXPECT_EQ(run.Out, QString()) << "no report when the chart cannot be written";
  // Checks the whole folder rather than one name, so a chart begun under another name is caught,
  // as are both files of the case that gives --chart twice.
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// The names become part of the test names, so they must be unique and made of letters and digits.
// The folder "missing" is never created, which is what makes its path unwritable.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChartOptionRefusal,
    ::testing::Values(
        Refusal{"OtherExtension", WorkedExample + QStringList{"--chart", "@/chart.pdf"},
                "--chart '@/chart.pdf': the file name must end in .svg or .png"},
        Refusal{
            "UnwritableFolder", WorkedExample + QStringList{"--chart", "@/missing/chart.svg"},
            "tarnwick-size: --chart '@/missing/chart.svg': cannot write: cannot create a file in its folder: "
            "No such file or directory"},
        Refusal{"GivenTwice", WorkedExample + QStringList{"--chart", "@/a.svg", "--chart", "@/b.svg"},
                "--chart is given twice"},
        Refusal{"WithABatch", {"--batch", "-", "--chart", "@/chart.svg"}, "--chart: a batch writes no chart"},
        Refusal{"RejectedInput", {"--series", "HK", "--units", "metric", "--chart", "@/chart.svg"}, ""}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

}  // namespace
