// Options > "Compare Sizes..." in both selection windows: the table for the inputs as they stand,
// the alternatives when nothing fits, taking one, the clipboard, the CSV export, and the element
// number under the part number.

#include "gui/selection/compare_window.h"

#include "tests/support/window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// Works for either selection window, since both give access to actions by name and to their form.
// The window is looked up among the form's children by object name, so the form owns it and
// callers must not delete it. EXPECT is used because ASSERT cannot stand in a function that
// returns a value; after a failure the result may be null, and callers check it with ASSERT_NE
// before going on.
template <class Window>
TCompareWindow* OpenCompare(Window& w) {
  w.Action("CompareSizes1")->trigger();
  auto* window = w.form->template findChild<TCompareWindow*>(QStringLiteral("CompareWindow"));
  EXPECT_NE(window, nullptr);
  if (window) {
    EXPECT_TRUE(window->isVisible());
  }
  return window;
}

// The name is the Qt object name of the table; it is streamed into the failure so that a renamed
// table is easy to spot.
QTableWidget* Grid(TCompareWindow* window, const char* name) {
  auto* grid = window->findChild<QTableWidget*>(QString::fromLatin1(name));
  EXPECT_NE(grid, nullptr) << name;
  return grid;
}

// The position in the list is the row number, so indexOf on the result finds a row by its caption.
QStringList RowNames(QTableWidget* grid) {
  QStringList names;
  for (int row = 0; row < grid->rowCount(); ++row) names << grid->verticalHeaderItem(row)->text();
  return names;
}

QStringList ColumnNames(QTableWidget* grid) {
  QStringList names;
  for (int column = 0; column < grid->columnCount(); ++column)
    names << grid->horizontalHeaderItem(column)->text();
  return names;
}

// Finds the column by its caption, so the tests need not know the column order. The captions carry
// the unit, so the caller has to pass the one for the unit system under test. An empty result
// means an empty cell or a cell without an item; an unknown caption also records a failure.
QString Cell(QTableWidget* grid, int row, const QString& column) {
  const int index = static_cast<int>(ColumnNames(grid).indexOf(column));
  EXPECT_GE(index, 0) << column.toStdString();
  const QTableWidgetItem* item = index >= 0 ? grid->item(row, index) : nullptr;
  return item ? item->text() : QString();
}

// The enquiry: 180 l/min of ISO 46 at 50 / 5 degrees, inorganic fiber G 10 micron.
void EnterEnquiry(RLWindow& w, bool metric) {
  // The grade is written into the record as well as shown in the field, because setting the text
  // alone is not relied on to fill the record.
  w.record.OilGrade = 46;
  w.Edit("OilEdit")->setText(QStringLiteral("ISO  46"));
  // 50 degrees C is 50 * 9 / 5 + 32 = 122 degrees F, and 5 degrees C is 41 degrees F. The flow is
  // rounded: 48 gal/min is about 181.7 l/min, close enough to 180 for both runs to reach the same
  // verdicts.
  w.Spin("HotTempEdit")->SetText(metric ? QStringLiteral("50") : QStringLiteral("122"));
  w.Spin("ColdTempEdit")->SetText(metric ? QStringLiteral("5") : QStringLiteral("41"));
  w.Spin("EFlowRate")->SetText(metric ? QStringLiteral("180") : QStringLiteral("48"));
  // The answer must be queued before the click, because the dialog is opened and answered while
  // click() is still running.
  w.fake.QueueAnswer(ChooseMedia(4, 3));
  w.Button("FilterOptionBtn")->click();
}

// The parameter is true for metric units and false for US units.
class ReturnLineCompareTest : public ::testing::TestWithParam<bool> {};

// Goes the whole way in one window: nothing fits, an alternative is picked and taken, and the same
// tables are then read again for the new result.
TEST_P(ReturnLineCompareTest, EnquiryShowsEveryReasonAndTakesAnAlternative) {
  const bool metric = GetParam();
  RLWindow w(UnitsOf(metric));
  EnterEnquiry(w, metric);
  TCompareWindow* window = OpenCompare(w);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(w.fake.messages.isEmpty()) << "the comparison says what it finds in its own window";
  EXPECT_EQ(window->findChild<QLabel*>("Verdict")->text(), "No filter is suitable to these conditions.");
  EXPECT_EQ(window->windowTitle(), "Compare Sizes - LK series");

  QTableWidget* sizes = Grid(window, "SizesGrid");
  // Rows count from 0, but the comparison numbers the sizes from 1: LK 130 is row 5 and size 6,
  // and LK 070 is row 3 and becomes Recommended 4 further down.
  EXPECT_EQ(RowNames(sizes), QStringList({"LK 014", "LK 030", "LK 045", "LK 070", "LK 090", "LK 130"}));
  const QString pressure = metric ? QStringLiteral("bar") : QStringLiteral("psi");
  const QStringList columns = ColumnNames(sizes);
  EXPECT_EQ(columns.first(), QStringLiteral("Operating drop (%1)").arg(pressure));
  EXPECT_TRUE(columns.contains(metric ? "Nominal flow (l/min)" : "Nominal flow (gal/min)"));
  // A size that fails on several counts lists each reason, joined by "; ". LK 130 passes the
  // operating drop and fails only at start-up, which is why changed limits can rescue it.
  EXPECT_EQ(Cell(sizes, 4, "Verdict"), "operating drop above limit; start-up drop above limit");
  EXPECT_EQ(Cell(sizes, 5, "Verdict"), "start-up drop above limit");
  // The same limit in both units, rounded to one decimal: 0.5 bar * 14.504 = 7.25, shown as 7.3
  // psi. Likewise 500 l/min / 3.785 = 132.1 gal/min.
  EXPECT_EQ(Cell(sizes, 5, QStringLiteral("Hot limit (%1)").arg(pressure)), metric ? "0.5" : "7.3");
  EXPECT_EQ(Cell(sizes, 5, metric ? "Nominal flow (l/min)" : "Nominal flow (gal/min)"),
            metric ? "500.0" : "132.1");
  EXPECT_FALSE(sizes->accessibleName().isEmpty());

  QTableWidget* alternatives = Grid(window, "AlternativesGrid");
  ASSERT_TRUE(alternatives->isVisible());
  // Looked up by name because the place of an alternative in the list is not fixed here. The two
  // blanks before the micron figure are part of the caption.
  const int paper = static_cast<int>(RowNames(alternatives).indexOf("Filter media Paper (D)  10 micron"));
  ASSERT_GE(paper, 0) << RowNames(alternatives).join(u'|').toStdString();
  // The blank at the end belongs to the part number; trimming it would break this and the later
  // comparisons.
  EXPECT_EQ(Cell(alternatives, paper, "Part number"), "LK 070 D10 B/B ");
  EXPECT_TRUE(
      std::any_of(window->Comparison().Alternatives.begin(), window->Comparison().Alternatives.end(),
                  [](const SizeAlternative& a) { return a.Kind == AlternativeKind::Limits && a.Size == 6; }));

  // Taken: the media changes in the selection window, which suggests again as if pressed (the
  // connection-size question included); the comparison follows. Order details given meanwhile
  // (they change no input) stay.
  w.record.CompanyName = QStringLiteral("Fenmoor Hydraulics");
  // The row has to be selected before the button is pressed, as the selection tells which
  // alternative is taken.
  alternatives->selectRow(paper);
  w.fake.QueueAnswer(ChooseConnectionSizeItem(0));
  window->findChild<QPushButton*>("TakeBtn")->click();
  EXPECT_EQ(w.FilterText(), "LK 070 D10 B/B ");
  // The element number differs from the part number in its series letters, LN for LK, and ends
  // after the seal letter, without the connection part.
  EXPECT_EQ(w.Edit("Element")->text(), "LN 070 D10 B");
  EXPECT_EQ(w.Find<QLineEdit>("FilterMaterialEdit")->text(), "Paper (D)  10 micron");
  EXPECT_EQ(w.record.CompanyName, "Fenmoor Hydraulics");
  EXPECT_EQ(window->Comparison().Recommended, 4);
  EXPECT_EQ(window->findChild<QLabel*>("Verdict")->text(),
            "LK 070 is the smallest suitable size: LK 070 D10 B/B ");
  // Once a size fits, the list of alternatives is hidden, while the sizes table is the same widget
  // with new contents, so the pointer fetched earlier still serves.
  EXPECT_FALSE(alternatives->isVisible());
  EXPECT_EQ(Cell(sizes, 3, "Part number"), "LK 070 D10 B/B ");
  EXPECT_EQ(Cell(sizes, 3, "Element number"), "LN 070 D10 B");
  EXPECT_EQ(Cell(sizes, 3, "Verdict"), "recommended");
}

// The counterpart to taking another media: the media stays G10 and the limits move, so the largest
// size becomes suitable.
TEST_P(ReturnLineCompareTest, TakingTheLimitsSetsThemAndSuggests) {
  const bool metric = GetParam();
  RLWindow w(UnitsOf(metric));
  EnterEnquiry(w, metric);
  TCompareWindow* window = OpenCompare(w);
  ASSERT_NE(window, nullptr);
  const QVector<SizeAlternative>& found = window->Comparison().Alternatives;
  const auto limits = std::find_if(found.begin(), found.end(), [](const SizeAlternative& a) {
    return a.Kind == AlternativeKind::Limits && a.Size == 6;
  });
  ASSERT_NE(limits, found.end());
  // Copied before the button is pressed: taking the alternative makes the comparison anew, after
  // which the iterator into the old list must not be used.
  const PressureLimits wanted = limits->Limits;
  // The grid lists the alternatives in the order of the vector, so the distance from begin() is
  // the row number.
  Grid(window, "AlternativesGrid")->selectRow(static_cast<int>(limits - found.begin()));
  w.fake.QueueAnswer(ChooseConnectionSizeItem(0));
  window->findChild<QPushButton*>("TakeBtn")->click();
  EXPECT_EQ(w.FilterText(), "LK 130 G10 B/B ");
  EXPECT_EQ(w.limits->Limits(), wanted);
  // The limits taken count as custom ones, and the menu has to show that.
  EXPECT_TRUE(w.Action("CustomPressureLimits")->isChecked());
}

// Bool() runs each test of the suite twice, and the lambda ends the test names in "Metric" or "Us"
// instead of 0 and 1. The names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Units, ReturnLineCompareTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Metric" : "Us";
                         });

// The window is built in the unit system of the parameter before SetUp fills it in. The flow is
// the same figure, 45, in both systems, so the US run has 3.785 times the flow and ends at a
// larger size.
class HighPressureCompareTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    w.record.MediaCode = 1;
    w.record.MicronCode = 3;
    w.UseViscosities("30", "300");
    w.Spin("EFlowRate")->SetText("45");
  }
  HPWindow w{UnitsOf(GetParam())};
};

TEST_P(HighPressureCompareTest, FollowsTheInputsInTheWindowsUnits) {
  const bool metric = GetParam();
  TCompareWindow* window = OpenCompare(w);
  ASSERT_NE(window, nullptr);
  QTableWidget* sizes = Grid(window, "SizesGrid");
  // 45 l/min: HK 014 suits; 45 gal/min (170 l/min): HK 070.
  const int recommended = metric ? 0 : 3;
  EXPECT_EQ(Cell(sizes, recommended, "Verdict"), "recommended");
  EXPECT_EQ(Cell(sizes, recommended, "Part number"), metric ? "HK 014 A10 B-TB/O" : "HK 070 A10 B-TB/O");
  // 4.0 bar * 14.504 = 58.0 psi.
  EXPECT_EQ(Cell(sizes, 0, metric ? "Cold limit (bar)" : "Cold limit (psi)"), metric ? "4.0" : "58.0");
  EXPECT_FALSE(Grid(window, "AlternativesGrid")->isVisible());
  EXPECT_FALSE(window->findChild<QPushButton*>("TakeBtn")->isVisible());

  // A typed change of the flow: the comparison follows at once.
  w.TypeInto("EFlowRate", metric ? "130" : "34");
  // At 130 l/min HK 014 is over its nominal flow; only the start is compared, as further reasons
  // may follow. In the US run 34 gal/min is about 129 l/min: HK 070 still fits but is no longer
  // the smallest that does, so it drops from "recommended" to "suitable".
  EXPECT_TRUE(
      Cell(sizes, recommended, "Verdict").startsWith(metric ? "flow above nominal flow" : "suitable"));
  // The comparison keeps the flow in the window's own unit, so 34 gal/min stays 34.
  EXPECT_EQ(window->Comparison().FlowRate, metric ? 130 : 34);

  // Inputs the checks refuse: their message stands in the window, no box opens.
  w.Spin("EFlowRate")->SetText("");
  EXPECT_EQ(window->findChild<QLabel*>("Verdict")->text(), "Flow Rate has not been entered.");
  // The old rows must go with the refused input, or they would be read as its result; with nothing
  // to show, copy and export are disabled too.
  EXPECT_EQ(sizes->rowCount(), 0);
  EXPECT_FALSE(window->findChild<QPushButton*>("CopyBtn")->isEnabled());
  EXPECT_FALSE(window->findChild<QPushButton*>("ExportBtn")->isEnabled());
  EXPECT_TRUE(w.fake.messages.isEmpty());
}

TEST_P(HighPressureCompareTest, CopiesTheTableAsTabSeparatedText) {
  TCompareWindow* window = OpenCompare(w);
  ASSERT_NE(window, nullptr);
  // Emptied first so that text left by an earlier test cannot pass for the copy.
  QGuiApplication::clipboard()->clear();
  window->findChild<QPushButton*>("CopyBtn")->click();
  const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
  ASSERT_EQ(lines.size(), 8);  // header, six sizes, the end of the last line
  const QString pressure = GetParam() ? QStringLiteral("bar") : QStringLiteral("psi");
  // The row names become a first column "Size", so each field stands one place further right than
  // in the grid: the part number is grid column 9 but field 10.
  EXPECT_TRUE(
      lines[0].startsWith(QStringLiteral("Size\tOperating drop (%1)\tHot limit (%1)\t").arg(pressure)));
  const QStringList first = lines[1].split(u'\t');
  ASSERT_EQ(first.size(), 12);
  EXPECT_EQ(first[0], "HK 014");
  if (GetParam()) {
    EXPECT_EQ(first[1], "0.5147");  // the worked example's operating drop
    // The share of the limit left over, in percent: (1.0 - 0.5147) / 1.0 = 48.5.
    EXPECT_EQ(first[3], "48.5");    // of the 1.0 bar hot limit
    EXPECT_EQ(first.mid(9), QStringList({"recommended", "HK 014 A10 B-TB/O", "HN 014 A10 B"}));
  }
  EXPECT_EQ(lines[7], QString());
}

TEST_P(HighPressureCompareTest, ExportsCsvThroughTheCheckedWriter) {
  TCompareWindow* window = OpenCompare(w);
  ASSERT_NE(window, nullptr);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Given without a suffix: the export has to add ".csv", as the name opened below shows. The name
  // is queued before the click because the file question is answered during it.
  w.fake.fileNames.push_back(folder.filePath("sizes"));
  window->findChild<QPushButton*>("ExportBtn")->click();
  QFile file(folder.filePath("sizes.csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // Byte for byte, so a changed encoding or line end on the way to disk would show. The seven line
  // ends are the header and six sizes.
  EXPECT_EQ(bytes, window->TablesAsCsv());
  EXPECT_TRUE(bytes.startsWith("Size,Operating drop ("));
  EXPECT_EQ(bytes.count("\r\n"), 7);
  EXPECT_TRUE(w.fake.messages.isEmpty());

  // A folder that is not there: the file is named in an error box, nothing is written.
  const QString missing = folder.filePath("gone/sizes.csv");
  w.fake.fileNames.push_back(missing);
  window->findChild<QPushButton*>("ExportBtn")->click();
  ASSERT_EQ(w.fake.messages.size(), 1);
  EXPECT_EQ(w.fake.messages[0].Kind, MessageKind::Error);
  // The message gives the file name without its folder; the reason after the colon is left out of
  // the comparison.
  EXPECT_TRUE(w.fake.messages[0].Text.startsWith("The comparison could not be written to \"sizes.csv\": "))
      << w.fake.messages[0].Text.toStdString();
  EXPECT_FALSE(QFile::exists(missing));
}

TEST_P(HighPressureCompareTest, ElementNumberStandsUnderThePartNumberAndGoesWithIt) {
  EXPECT_EQ(w.Edit("Element")->text(), "");
  EXPECT_TRUE(w.Edit("Element")->isReadOnly());
  w.Suggest();
  EXPECT_EQ(w.Edit("Element")->text(), GetParam() ? "HN 014 A10 B" : "HN 070 A10 B");
  // A changed input withdraws the suggestion, and the element number must vanish with the part
  // number so that it never stands for a filter no longer suggested.
  w.Spin("EFlowRate")->SetText("50");
  EXPECT_EQ(w.FilterText(), "");
  EXPECT_EQ(w.Edit("Element")->text(), "");
}

// A screen reader reads each cell with its column's caption and its row's size.
TEST_P(HighPressureCompareTest, AScreenReaderGetsTheCaptionsAndRowNames) {
  TCompareWindow* window = OpenCompare(w);
  ASSERT_NE(window, nullptr);
  QAccessibleInterface* const face = QAccessible::queryAccessibleInterface(Grid(window, "SizesGrid"));
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::Table);
  EXPECT_EQ(face->text(QAccessible::Name), "Sizes compared");
  QAccessibleTableInterface* const table = face->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 6);
  EXPECT_EQ(table->columnDescription(0), GetParam() ? "Operating drop (bar)" : "Operating drop (psi)");
  EXPECT_EQ(table->rowDescription(5), "HK 160");
  QAccessibleInterface* const cell = table->cellAt(0, 9);
  ASSERT_NE(cell, nullptr);
  // In the US run HK 014 is too small for the flow, so its part number cell is empty.
  EXPECT_EQ(cell->text(QAccessible::Name), GetParam() ? "HK 014 A10 B-TB/O" : "");
  QAccessibleTableCellInterface* const cellFace = cell->tableCellInterface();
  ASSERT_NE(cellFace, nullptr);
  // Qt makes the header cells anew for each call and leaves them to the caller.
  const auto headerName = [](const QList<QAccessibleInterface*>& headers) {
    // Anything but exactly one header gives an empty name, which fails the comparisons below.
    const QString name = headers.size() == 1 ? headers.first()->text(QAccessible::Name) : QString();
    for (QAccessibleInterface* header : headers)
      QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    return name;
  };
  EXPECT_EQ(headerName(cellFace->rowHeaderCells()), "HK 014");
  EXPECT_EQ(headerName(cellFace->columnHeaderCells()), "Part number");

  // Esc closes the window; the menu item opens it again, following the inputs meanwhile.
  window->activateWindow();
  // The key press needs an active window with the focus inside it to act as it does for the user.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  Grid(window, "SizesGrid")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Grid(window, "SizesGrid"), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  w.Spin("EFlowRate")->SetText("20");
  // The same pointer comes back: Esc only hides the window, and reopening it brings in the flow of
  // 20 entered while it was hidden.
  EXPECT_EQ(OpenCompare(w), window);
  EXPECT_EQ(window->Comparison().FlowRate, 20);
}

TEST_P(HighPressureCompareTest, FitsA1024By768Screen) {
  w.Spin("EFlowRate")->SetText(GetParam() ? "600" : "160");
  w.record.MediaCode = 6;  // inorganic fiber F 3 micron: nothing fits, alternatives shown
  w.record.MicronCode = 1;
  // The two codes were written straight into the record, so the form is told of the media change
  // by this call.
  w.form->FilterMaterialEditChange();
  TCompareWindow* window = OpenCompare(w);
  ASSERT_NE(window, nullptr);
  // 0 means that no size is recommended, which is why the sizes count from 1.
  EXPECT_EQ(window->Comparison().Recommended, 0);
  // The frame geometry includes the title bar and borders, which take up screen space as well.
  EXPECT_LE(window->frameGeometry().width(), 1024);
  EXPECT_LE(window->frameGeometry().height(), 768);
  // The captions of the table's columns are whole.
  QTableWidget* sizes = Grid(window, "SizesGrid");
  for (int column = 0; column < sizes->columnCount(); ++column)
    EXPECT_GE(sizes->columnWidth(column), sizes->horizontalHeader()->fontMetrics().horizontalAdvance(
                                              sizes->horizontalHeaderItem(column)->text()));
}

INSTANTIATE_TEST_SUITE_P(Units, HighPressureCompareTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Metric" : "Us";
                         });

}  // namespace
