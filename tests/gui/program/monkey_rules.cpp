/*
 * Checks that each series' record and selection window agree with each other, and returns an empty
 * string when they do or a description of the first broken rule. For either series the checks run
 * in a fixed order: the record's codes alone, then the controls against those codes, then the
 * shown suggestion against the record and its inputs. Later steps rely on the earlier ones, since
 * texts are rebuilt from codes already known to be valid. If the order button is enabled, the
 * pressure drops are also computed again on a copy and compared. Records and windows are only
 * read.
 */
#include "tests/gui/program/monkey_rules.h"

#include "core/conditions/oil.h"
#include "core/engine/option_catalog.h"
#include "core/engine/option_choices.h"
#include "core/engine/pressure_drop.h"
#include "core/number_format.h"
#include "core/units.h"

#include "gui/highpressure/high_pressure_form.h"
#include "gui/kit/option_combo.h"
#include "gui/kit/option_field.h"
#include "gui/kit/spin_field.h"
#include "gui/program/program.h"
#include "gui/returnline/return_line_form.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QWidget>

namespace {

// The quotes make blank codes visible in a message: a code of two blanks would otherwise leave a
// gap that nobody can count.
QString Quoted(const QString& text) {
  return u'"' + text + u'"';
}

QString Char(QChar c) {
  return Quoted(QString(c));
}

// Gives null when the window has no child of that name and type, so callers test the pointer
// before using it. A control of another class under the same name counts as absent too.
template <typename T>
T* Child(QWidget* window, const char* name) {
  return window->findChild<T*>(QString::fromLatin1(name));
}

const QSet<qint32>& OilGrades() {
  static const QSet<qint32> grades = [] {
    // Grade 0 is put in by hand, so a record with OilGrade 0 passes even if no entry of the oil
    // lists gives that grade. The set is built on the first call and kept.
    QSet<qint32> all{0};
    for (OilBrand brand : AllOilBrands)
      for (const QString& entry : OilList(brand)) all.insert(GradeOfEntry(entry));
    return all;
  }();
  return grades;
}

// Media and micron rating: none chosen yet, or a pair the media dialog lets the user confirm.
QString MediaProblem(Series series, const TSelectionRecord& record) {
  const int media = record.MediaCode;
  const int micron = record.MicronCode;
  // Only both codes at zero count as no choice. A media code of 0 with a micron code other than 0
  // goes on to the next test and fails there as below 1.
  if (media == 0 && micron == 0) return {};
  // Media codes count from 1, so the number of items is itself a valid code. The range is tested
  // first, and MicronAvailable is asked only about codes within it.
  if (media < 1 || media > MediaItems(series).size() || !MicronAvailable(series, media, micron))
    return QStringLiteral("media %1 with micron %2 is no choice of the media dialog").arg(media).arg(micron);
  return {};
}

// Every change of an input the suggestion was made from clears it: while one is shown, the
// window's inputs are those the suggest action copied into the record (the oil's name aside,
// which only names the oil).
QString StaleInput(const TSelectionRecord& record, QWidget* window) {
  // A missing field gives an empty optional, which is unequal to any number, so it is reported as
  // a changed input and not passed over.
  const auto value = [window](const char* name) {
    auto* field = Child<TSpinField>(window, name);
    return field ? ParseInteger(field->Text()) : std::nullopt;
  };
  // An option field's text as the record holds it: the source of the translation shown.
  const auto optionText = [window](const char* name) {
    auto* field = Child<TOptionField>(window, name);
    return field ? field->SourceText() : QString();
  };
  const auto comboText = [window](const char* name) {
    auto* combo = Child<TOptionCombo>(window, name);
    return combo ? combo->Text() : QString();
  };
  // Without the radio button the mode cannot be compared, so its absence is reported like a
  // mismatch.
  auto* oil = Child<QRadioButton>(window, "RadioButton1");
  if (!oil || oil->isChecked() != record.OilMode) return QStringLiteral("Oil/Viscosity");
  if (value("EFlowRate") != record.FlowRate) return QStringLiteral("flow rate");
  if (value("EHotViscosity") != record.HotViscosity || value("EColdViscosity") != record.ColdViscosity)
    return QStringLiteral("viscosities");
  // The temperatures are compared in oil mode only; in viscosity mode the two fields may differ
  // from the record without making the suggestion stale.
  if (record.OilMode && (value("HotTempEdit") != record.HotTemp || value("ColdTempEdit") != record.ColdTemp))
    return QStringLiteral("temperatures");
  // The record's text has a maximum length, so the field's text is cut to it before the
  // comparison. With a MaxLength of 20, a text of 25 characters is compared by its first 20;
  // uncut, it would be reported as changed although nobody touched it. The seal, connection and
  // indicator below are treated the same way.
  if (optionText("FilterMaterialEdit").left(record.MediaText.MaxLength) != record.MediaText.text())
    return QStringLiteral("media");
  if (comboText("SealCombo").left(record.SealText.MaxLength) != record.SealText.text())
    return QStringLiteral("seal");
  if (comboText("ConnectCombo").left(record.ConnectionText.MaxLength) != record.ConnectionText.text())
    return QStringLiteral("connection");
  if (optionText("IndicatorEdit").left(record.IndicatorText.MaxLength) != record.IndicatorText.text())
    return QStringLiteral("indicator");
  return {};
}

// The rules both series share: the suggestion on screen against the record.
template <typename Record>
QString SuggestionProblem(const Record& record, QWidget* window) {
  auto* filter = Child<QLineEdit>(window, "Filter");
  auto* order = Child<QPushButton>(window, "OrderBtn");
  if (!filter || !order) return QStringLiteral("the window has no Filter field or OrderBtn");
  if (record.TestSize > SizeCount || record.ChosenSize > SizeCount || record.RecommendedSize > SizeCount)
    return QStringLiteral("a size index above %1").arg(SizeCount);
  // The field must be empty exactly when ChosenSize is 0. With ChosenSize 3 and an empty field the
  // test reads true != false and reports; with ChosenSize 0 and an empty field both sides are true
  // and it passes.
  if (filter->text().isEmpty() != (record.ChosenSize == 0))
    return QStringLiteral("Filter shows %1 while ChosenSize is %2")
        .arg(Quoted(filter->text()))
        .arg(record.ChosenSize);
  if (!filter->text().isEmpty() && filter->text() != record.PartNumber())
    return QStringLiteral("Filter shows %1, the record's part number is %2")
        .arg(Quoted(filter->text()), Quoted(record.PartNumber()));
  if (record.ChosenSize != 0 && record.RecommendedSize == 0)
    return QStringLiteral("a chosen size %1 without a search that found one").arg(record.ChosenSize);
  // Inputs may differ freely from the record while no suggestion is shown, so they are compared
  // only when the field has text.
  if (!filter->text().isEmpty())
    if (QString stale = StaleInput(record, window); !stale.isEmpty())
      return QStringLiteral("a suggestion outlived a change of its inputs: ") + stale;
  // The order rules bind only while the button can be pressed; a disabled button beside a valid
  // suggestion is not reported. The cast is needed because the unit system for computing the drops
  // comes from the form.
  if (order->isEnabled()) {
    auto* form = qobject_cast<TSelectionForm*>(window);
    if (!form) return QStringLiteral("not a selection window");
    return BrokenOrderRule(record, form->Units());
  }
  return {};
}

// The option fields show what the record holds, and the menu marks and panels agree.
template <typename Record>
QString WindowProblem(Series series, const Record& record, QWidget* window) {
  auto* seal = Child<TOptionCombo>(window, "SealCombo");
  auto* connection = Child<TOptionCombo>(window, "ConnectCombo");
  auto* media = Child<QLineEdit>(window, "FilterMaterialEdit");
  auto* oil = Child<QRadioButton>(window, "RadioButton1");
  auto* panel1 = Child<QWidget>(window, "Panel1");
  auto* panel2 = Child<QWidget>(window, "Panel2");
  auto* standard = Child<QAction>(window, "StandardPressureLimits");
  auto* custom = Child<QAction>(window, "CustomPressureLimits");
  if (!seal || !connection || !media || !oil || !panel1 || !panel2 || !standard || !custom)
    return QStringLiteral("a control of the window is missing");
  // The box is compared by its selected index, turned into a code through the item list, so the
  // language of the shown text plays no part.
  if (record.SealCode != ComboCode(SealItems(), seal->SelectedIndex()))
    return QStringLiteral("SealCode %1 while the seal box shows %2")
        .arg(Char(record.SealCode), Quoted(seal->Text()));
  // Only the first character is compared with the box. A return line code has a second one for the
  // connection size, which is checked in RLCodeProblem. The emptiness test has to come before
  // front(), which needs at least one character.
  const QChar letter = ComboCode(ConnectionItems(series), connection->SelectedIndex());
  const QString code = record.ConnectionCode;
  if (code.isEmpty() || code.front() != letter)
    return QStringLiteral("ConnectionCode %1 while the connection box shows %2")
        .arg(Quoted(code), Quoted(connection->Text()));
  // Media code 0 must leave the field empty. Any other code is turned into its text and then into
  // the display text, because the field shows the translation.
  const QString mediaText =
      record.MediaCode == 0
          ? QString()
          : OptionDisplayText(MediaDisplayText(series, record.MediaCode, record.MicronCode));
  if (media->text() != mediaText)
    return QStringLiteral("the media field shows %1 for media %2, micron %3")
        .arg(Quoted(media->text()))
        .arg(record.MediaCode)
        .arg(record.MicronCode);
  // Exactly one of the two menu entries may be checked, so equal states are wrong whether both are
  // on or both are off.
  if (standard->isChecked() == custom->isChecked())
    return QStringLiteral("Standard and Custom Pressure Limits both %1")
        .arg(standard->isChecked() ? "checked" : "unchecked");
  // Panel1 belongs to oil mode and Panel2 to viscosity mode, so exactly one is shown.
  // isVisibleTo(window) gives the answer the panel would have if the window were shown, so the
  // rule also holds for a hidden window.
  if (panel1->isVisibleTo(window) != oil->isChecked() || panel2->isVisibleTo(window) == oil->isChecked())
    return QStringLiteral("the shown panel does not match the Oil/Viscosity choice");
  if (!OilGrades().contains(record.OilGrade))
    return QStringLiteral("OilGrade %1 is no grade of the oil dialog").arg(record.OilGrade);
  return {};
}

// Looks at the record alone, so it can run before the window has its controls. Each list of
// letters includes the blank, which is accepted as a value of that code.
QString HPCodeProblem(const THPFilter& r) {
  if (QString problem = MediaProblem(Series::HighPressure, r); !problem.isEmpty()) return problem;
  if (!QStringLiteral("BEV ").contains(r.SealCode))
    return QStringLiteral("SealCode %1").arg(Char(r.SealCode));
  if (!QStringLiteral("BNUFG ").contains(r.ConnectionCode))
    return QStringLiteral("ConnectionCode %1").arg(Char(r.ConnectionCode));
  if (!QStringLiteral("OBRNM ").contains(r.ValveCode))
    return QStringLiteral("ValveCode %1").arg(Char(r.ValveCode));
  if (!QStringLiteral(" VAEP").contains(r.IndicatorCode))
    return QStringLiteral("IndicatorCode %1").arg(Char(r.IndicatorCode));
  const QString voltage = r.VoltageCode;
  const bool realVoltage = voltage == "024" || voltage == "110" || voltage == "220";
  // Blanks of either length, two or three, count as no voltage.
  const bool noVoltage = voltage == "  " || voltage == "   ";
  // Indicator P needs one of the three real voltages and every other indicator needs blanks. So P
  // with "110" passes, while E with "110" and P with blanks are both reported.
  if (r.IndicatorCode == u'P' ? !realVoltage : !noVoltage)
    return QStringLiteral("VoltageCode %1 with IndicatorCode %2").arg(Quoted(voltage), Char(r.IndicatorCode));
  if (r.HasThermostop && r.IndicatorCode == u' ') return QStringLiteral("a thermostop without an indicator");
  return {};
}

// Rebuilds the indicator field's text from the codes in the order type, voltage, thermostop. The
// result is the untranslated text; the caller passes it through OptionDisplayText before
// comparing. An unknown type code would add no text, which is why HPCodeProblem runs first.
QString HPIndicatorText(const THPFilter& r) {
  QString text;
  for (const HPIndicatorType& type : HPIndicatorTypes())
    if (type.Code == r.IndicatorCode) text = type.Text;
  if (r.IndicatorCode == u'P')
    for (const HPVoltage& voltage : HPVoltages())
      if (voltage.Code == r.VoltageCode.text()) text += u' ' + voltage.Text;
  if (r.HasThermostop) text += ThermostopSuffix;
  return text;
}

// Returns -1 for an unknown code. RLCodeProblem uses that as its validity test, and the other
// callers use the index only after that test has passed.
int PositionIndex(QChar code) {
  const QVector<RLPosition>& positions = RLPositions();
  for (int i = 0; i < positions.size(); ++i)
    if (positions.at(i).Code == code) return i;
  return -1;
}

QString RLCodeProblem(const TRLFilter& r) {
  if (QString problem = MediaProblem(Series::ReturnLine, r); !problem.isEmpty()) return problem;
  if (!QStringLiteral("BEV ").contains(r.SealCode))
    return QStringLiteral("SealCode %1").arg(Char(r.SealCode));
  const QString connection = r.ConnectionCode;
  // The length is tested first because the indexing that follows needs both characters: the
  // connection letter, then blank, 1 or 2 for the size.
  if (connection.size() != 2 || !QStringLiteral("BNUF ").contains(connection[0]) ||
      !QStringLiteral(" 12").contains(connection[1]))
    return QStringLiteral("ConnectionCode %1").arg(Quoted(connection));
  if (connection[1] != u' ') {
    // A connection size is chosen in the connection-size dialog, for the suggested size only.
    const std::optional<ConnectionSizeChoice> sizes = ConnectionSizes(r.ChosenSize, connection[0]);
    // The digit is used as an index into the size items, so "2" needs a list of at least three.
    // ChosenSize 0 is refused as well, since a connection size without a suggested size has
    // nothing to belong to.
    const int item = connection[1] == u'1' ? 1 : 2;
    if (r.ChosenSize == 0 || !sizes || item >= sizes->Items.size())
      return QStringLiteral("ConnectionCode %1 with ChosenSize %2").arg(Quoted(connection)).arg(r.ChosenSize);
  }
  bool knownIndicator = false;
  for (const RLIndicatorType& type : RLIndicatorTypes())
    knownIndicator |= type.Code == r.IndicatorCode.text();
  if (!knownIndicator) return QStringLiteral("IndicatorCode %1").arg(Quoted(r.IndicatorCode));
  if (PositionIndex(r.IndicatorPos) < 0) return QStringLiteral("IndicatorPos %1").arg(Char(r.IndicatorPos));
  // The position code itself may be valid here; what is refused is a position other than blank
  // when there is no indicator to place.
  if (r.IndicatorCode.text() == " " && r.IndicatorPos != u' ')
    return QStringLiteral("an indicator position without an indicator");
  if (!QStringLiteral("L ").contains(r.LeakageOil))
    return QStringLiteral("LeakageOil %1").arg(Char(r.LeakageOil));
  if (PositionIndex(r.LeakagePos) < 0) return QStringLiteral("LeakagePos %1").arg(Char(r.LeakagePos));
  // The same dependency as for the indicator: a position other than blank needs a leakage-oil
  // connection.
  if (r.LeakageOil == u' ' && r.LeakagePos != u' ')
    return QStringLiteral("a leakage-oil position without a leakage-oil connection");
  if (!QStringLiteral("G ").contains(r.ThreadedOutlet))
    return QStringLiteral("ThreadedOutlet %1").arg(Char(r.ThreadedOutlet));
  return {};
}

// Gives the untranslated text of the type, followed by the position's suffix unless the indicator
// is blank. The position must be known, because an index of -1 would be out of range for at();
// RLCodeProblem has made sure of that before this is called.
QString RLIndicatorText(const TRLFilter& r) {
  QString text;
  for (const RLIndicatorType& type : RLIndicatorTypes())
    if (type.Code == r.IndicatorCode.text()) text = type.Text;
  if (r.IndicatorCode.text() != " ") text += RLPositions().at(PositionIndex(r.IndicatorPos)).Suffix;
  return text;
}

// Repeats the calculation on a copy, so checking cannot alter the record under test. The drops are
// compared exactly, without a tolerance: the same inputs through the same function should give the
// same numbers. Matching drops are not enough, as the size must also come out as suitable.
template <typename Record>
QString DropsProblem(const Record& record, UnitSystem units) {
  Record copy = record;
  copy.TestSize = copy.ChosenSize;
  const DropResult result = ComputeDrops(copy, units);
  if (copy.StartUpDrop != record.StartUpDrop || copy.OperatingDrop != record.OperatingDrop)
    return QStringLiteral("the drops %1 and %2 are not those of size %3 (%4 and %5)")
        .arg(record.StartUpDrop)
        .arg(record.OperatingDrop)
        .arg(record.ChosenSize)
        .arg(copy.StartUpDrop)
        .arg(copy.OperatingDrop);
  if (!result.Suitable()) return QStringLiteral("the chosen size %1 is not suitable").arg(record.ChosenSize);
  return {};
}

// The order of the tests matters: a missing suggestion and a TestSize that differs from ChosenSize
// are reported as such, before any drops are computed. TestSize 4 with ChosenSize 3 therefore
// gives the message about the sizes and not one about wrong drops.
template <typename Record>
QString OrderProblem(const Record& record, UnitSystem units) {
  if (record.ChosenSize == 0) return QStringLiteral("an order can be made without a suggestion");
  if (record.TestSize != record.ChosenSize)
    return QStringLiteral("an order can be made with TestSize %1 and ChosenSize %2")
        .arg(record.TestSize)
        .arg(record.ChosenSize);
  return DropsProblem(record, units);
}

// An empty string means that no rule is broken, so it has to stay empty; with the series name in
// front it would read as a problem.
QString Prefixed(const char* series, const QString& problem) {
  return problem.isEmpty() ? problem : QString::fromLatin1(series) + QStringLiteral(": ") + problem;
}

}  // namespace

// A window that has not been shown yet may not have built its controls; it has no suggestion.
template <typename Record>
bool NotBuiltYet(const Record& record, QWidget* window, QString& problem) {
  // The missing Filter field is the sign of a window without controls. On true the caller returns
  // at once, with whatever this has put into problem: nothing for a hidden window with ChosenSize
  // 0, otherwise the reason. If both reasons apply, the one about the suggestion replaces the
  // other.
  if (Child<QLineEdit>(window, "Filter")) return false;
  if (window->isVisible()) problem = QStringLiteral("a shown window without its controls");
  if (record.ChosenSize != 0) problem = QStringLiteral("a suggestion in a window never shown");
  return true;
}

// Each step runs only while problem is still empty, so the first broken rule is the one reported.
// NotBuiltYet stands between the code checks and the window checks because the latter would report
// the absent controls of an unbuilt window.
QString BrokenRule(const THPFilter& record, QWidget* window) {
  QString problem = HPCodeProblem(record);
  if (problem.isEmpty() && NotBuiltYet(record, window, problem)) return problem;
  if (problem.isEmpty()) problem = WindowProblem(Series::HighPressure, record, window);
  if (problem.isEmpty()) {
    auto* valve = Child<TOptionCombo>(window, "ValveCombo");
    auto* indicator = Child<QLineEdit>(window, "IndicatorEdit");
    if (!valve || !indicator) return QStringLiteral("a control of the window is missing");
    // The valve box and the indicator field's full text are checked here and not in WindowProblem,
    // which handles only what both series have.
    if (record.ValveCode != ComboCode(ValveItems(), valve->SelectedIndex()))
      problem = QStringLiteral("ValveCode %1 while the valve box shows %2")
                    .arg(Char(record.ValveCode), Quoted(valve->Text()));
    else if (indicator->text() != OptionDisplayText(HPIndicatorText(record)))
      problem = QStringLiteral("the indicator field shows %1 for the record's %2")
                    .arg(Quoted(indicator->text()), Quoted(HPIndicatorText(record)));
  }
  if (problem.isEmpty()) problem = SuggestionProblem(record, window);
  return problem;
}

// Follows the same steps as the high pressure overload. RLCodeProblem must stay first: the
// position lookups below depend on codes it has accepted.
QString BrokenRule(const TRLFilter& record, QWidget* window) {
  QString problem = RLCodeProblem(record);
  if (problem.isEmpty() && NotBuiltYet(record, window, problem)) return problem;
  if (problem.isEmpty()) problem = WindowProblem(Series::ReturnLine, record, window);
  if (problem.isEmpty()) {
    auto* indicator = Child<QLineEdit>(window, "IndicatorEdit");
    auto* features = Child<QLineEdit>(window, "FeatureEdit");
    if (!indicator || !features) return QStringLiteral("a control of the window is missing");
    // 0 stands for no leakage-oil connection, so the positions are shifted up by one: the first
    // entry of RLPositions gives 1, the second 2.
    const int leakage = record.LeakageOil == u' ' ? 0 : PositionIndex(record.LeakagePos) + 1;
    // The fields show the translation of the record's texts (the same text without one).
    const QString featureText = OptionDisplayText(FeatureDisplayText(leakage, record.ThreadedOutlet == u'G'));
    if (indicator->text() != OptionDisplayText(RLIndicatorText(record)))
      problem = QStringLiteral("the indicator field shows %1 for the record's %2")
                    .arg(Quoted(indicator->text()), Quoted(RLIndicatorText(record)));
    else if (features->text() != featureText)
      problem = QStringLiteral("the features field shows %1 for the record's %2")
                    .arg(Quoted(features->text()), Quoted(featureText));
  }
  if (problem.isEmpty()) problem = SuggestionProblem(record, window);
  return problem;
}

// The return line is looked at only when the high pressure side has no problem, so one call
// reports at most one broken rule, named by its series.
QString BrokenRule(TProgram& program) {
  QString problem = Prefixed("high pressure", BrokenRule(program.HPFilter, program.HighPressureForm()));
  if (problem.isEmpty())
    problem = Prefixed("return line", BrokenRule(program.RLFilter, program.ReturnLineForm()));
  return problem;
}

// This overload and the next give the template in the unnamed namespace an entry that other files
// can call. SuggestionProblem goes through them too, so an enabled order button is held to the
// same rules.
QString BrokenOrderRule(const THPFilter& record, UnitSystem units) {
  return OrderProblem(record, units);
}

QString BrokenOrderRule(const TRLFilter& record, UnitSystem units) {
  return OrderProblem(record, units);
}
