/*
 * Translates between dialog choices, given as positions in the catalogue's tables, and the codes a
 * filter record stores. Each Choose function replaces or ignores a position outside its table and
 * builds codes and field text together; WriteTo then copies the codes into the record. The
 * ChoiceOf functions go the other way by searching the tables for the stored codes, so a dialog
 * can open on an existing record.
 */
#include "core/engine/option_choices.h"

#include "core/conditions/oil.h"
#include "core/engine/option_catalog.h"

#include <algorithm>

namespace {

// No entry of HPVoltages() has this code, so a search for it gives -1, no voltage.
const QString NoVoltageCode = QStringLiteral("   ");

template <typename Table>
bool InTable(const Table& table, int index) {
  return index >= 0 && index < table.size();
}

// The position of the entry whose code is `code`; -1 for none.
template <typename Table, typename Code>
int IndexOfCode(const Table& table, const Code& code) {
  for (int i = 0; i < table.size(); ++i)
    if (table[i].Code == code) return i;
  return -1;
}

int PositionOfCode(QChar code) {
  return IndexOfCode(RLPositions(), code);
}

}  // namespace

// The range test comes first and guards the table access after it.
bool HPIndicatorTakesVoltage(int type) {
  return InTable(HPIndicatorTypes(), type) && HPIndicatorTypes()[type].Code == u'P';
}

HPIndicatorCodes ChooseHPIndicator(const HPIndicatorChoice& choice) {
  const QVector<HPIndicatorType>& types = HPIndicatorTypes();
  const int type = InTable(types, choice.Type) ? choice.Type : 0;
  HPIndicatorCodes codes;
  codes.IndicatorCode = types[type].Code;
  codes.Text = types[type].Text;
  // Each step records the length of Text so far. "Electrical/Visual" with 24 V DC and a thermostop
  // gives 17, 25 and 41. Text must only grow at its end, or the earlier lengths no longer mark
  // whole parts.
  codes.FieldSteps << codes.Text.size();
  codes.VoltageCode = NoVoltageCode;
  if (HPIndicatorTakesVoltage(type) && InTable(HPVoltages(), choice.Voltage)) {
    const HPVoltage& voltage = HPVoltages()[choice.Voltage];
    codes.VoltageCode = voltage.Code;
    codes.Text += u' ' + voltage.Text;
    codes.FieldSteps << codes.Text.size();
  }
  codes.HasThermostop = choice.Thermostop && codes.IndicatorCode != u' ';
  if (codes.HasThermostop) {
    codes.Text += ThermostopSuffix;
    codes.FieldSteps << codes.Text.size();
  }
  return codes;
}

HPIndicatorChoice HPIndicatorChoiceOf(const THPFilter& record) {
  return {std::max(0, IndexOfCode(HPIndicatorTypes(), record.IndicatorCode)),
          IndexOfCode(HPVoltages(), record.VoltageCode.text()), record.HasThermostop};
}

// Text and FieldSteps are for the window and do not go into the record.
void HPIndicatorCodes::WriteTo(THPFilter& record) const {
  record.IndicatorCode = IndicatorCode;
  record.HasThermostop = HasThermostop;
  record.VoltageCode = VoltageCode;
}

bool RLIndicatorNeedsPosition(int type) {
  return InTable(RLIndicatorTypes(), type) && type != 0;
}

RLIndicatorCodes ChooseRLIndicator(const RLIndicatorChoice& choice) {
  const QVector<RLIndicatorType>& types = RLIndicatorTypes();
  const int type = InTable(types, choice.Type) ? choice.Type : 0;
  RLIndicatorCodes codes;
  codes.IndicatorCode = types[type].Code;
  codes.Text = types[type].Text;
  codes.FieldSteps << codes.Text.size();
  if (RLIndicatorNeedsPosition(type) && InTable(RLPositions(), choice.Position)) {
    const RLPosition& position = RLPositions()[choice.Position];
    codes.IndicatorPos = position.Code;
    codes.Text += position.Suffix;
    codes.FieldSteps << codes.Text.size();
  }
  return codes;
}

RLIndicatorChoice RLIndicatorChoiceOf(const TRLFilter& record) {
  const int type = std::max(0, IndexOfCode(RLIndicatorTypes(), record.IndicatorCode.text()));
  // The type decides whether the position is read at all: a blank position code would otherwise be
  // found as "Filter Cover" even without an indicator.
  return {type, RLIndicatorNeedsPosition(type) ? PositionOfCode(record.IndicatorPos) : -1};
}

void RLIndicatorCodes::WriteTo(TRLFilter& record) const {
  record.IndicatorCode = IndicatorCode;
  record.IndicatorPos = IndicatorPos;
}

RLFeatureCodes ChooseRLFeatures(const RLFeatureChoice& choice) {
  // The leakage items after "Not Required" are the positions, in the same order.
  const int leakage = InTable(LeakageOilItems(), choice.LeakageItem) ? choice.LeakageItem : 0;
  RLFeatureCodes codes;
  if (leakage > 0) {
    codes.LeakageOil = u'L';
    // Item 2 reads RLPositions()[1], the filter cover, whose code is blank. LeakageOil is then
    // what shows that a connection exists.
    codes.LeakagePos = RLPositions()[leakage - 1].Code;
  }
  codes.ThreadedOutlet = choice.ThreadedOutlet ? QChar(u'G') : QChar(u' ');
  codes.Text = FeatureDisplayText(leakage, choice.ThreadedOutlet);
  return codes;
}

RLFeatureChoice RLFeatureChoiceOf(const TRLFilter& record) {
  // The + 1 undoes the shift made in ChooseRLFeatures. A position code not in the table gives -1 +
  // 1 = 0, "Not Required".
  const int leakage = record.LeakageOil == u' ' ? 0 : PositionOfCode(record.LeakagePos) + 1;
  return {leakage, record.ThreadedOutlet != u' '};
}

void RLFeatureCodes::WriteTo(TRLFilter& record) const {
  record.LeakageOil = LeakageOil;
  record.LeakagePos = LeakagePos;
  record.ThreadedOutlet = ThreadedOutlet;
}

QString RLConnectionCode(int connectionItem) {
  // Item 1 gives "N" and a blank; item -1 gives two blanks, so the code keeps its two characters.
  return QString(ComboCode(ConnectionItems(Series::ReturnLine), connectionItem)) + ConnectionSizeCharacter(0);
}

int RLConnectionItemOf(const TRLFilter& record) {
  return IndexOfCode(ConnectionItems(Series::ReturnLine), record.ConnectionLetter());
}

int ConnectionSizeItemFor(QChar sizeCharacter) {
  for (int item = 1; item <= 2; ++item)
    if (ConnectionSizeCharacter(item) == sizeCharacter) return item;
  return 0;
}

OilChoice ChooseOilEntry(const QString& entry) {
  return {entry, GradeOfEntry(entry)};
}

OilChoice ChooseIsoGrade(qint32 grade) {
  return {IsoGradeText(grade), grade};
}
