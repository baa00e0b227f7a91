// The builder's steps of each series' own options: the high-pressure combos and indicator, the
// return-line combos, indicator, additional features and connection size.

#include "request_builder.h"

#include "engine/option_catalog.h"
#include "engine/option_choices.h"
#include "number_format.h"

#include <algorithm>

// Sets the record's codes and the request's display texts from the same picks, so that both
// describe the same items. The indicator, thermostop and voltage are checked against each other
// first and then looked up together as one combination. An option refused part way leaves what was
// set before it in place.
bool RequestBuilder::BuildHighPressure(THPFilter& record) {
  SuggestInputs& inputs = request_.Application.Fields;
  const FoldedTables& folds = Folds();
  ComboPick seal, connection, valve;
  // The picks run in this order and stop at the first refusal. An option not given picks the
  // combo's first item, an empty one a blank code with no text.
  if (!PickComboItem(SealItems(), folds.Seals, Option::Seal, seal) ||
      !PickComboItem(ConnectionItems(Series::HighPressure), folds.HPConnections, Option::Connection,
                     connection) ||
      !PickComboItem(ValveItems(), folds.Valves, Option::Valve, valve))
    return false;
  record.SealCode = seal.Code;
  record.ConnectionCode = connection.Code;
  record.ValveCode = valve.Code;
  inputs.SealText = seal.Text;
  inputs.ConnectionText = connection.Text;
  inputs.ValveText = valve.Text;

  const QVector<HPIndicatorType>& types = HPIndicatorTypes();
  // Without --indicator the first type stands, and its code decides below whether it counts as
  // fitted.
  int type = 0;
  const QString* indicator = Get(Option::Indicator);
  if (indicator) {
    type = folds.HPIndicators.IndexOf(FoldedText(*indicator));
    if (type < 0)
      return Refuse(
          Text(QT_TRANSLATE_NOOP("SizeRequest", "--indicator '%1': the HK series offers V, A, E or P"))
              .arg(*indicator));
  }
  const QChar typeCode = types[type].Code;
  const bool fitted = typeCode != u' ';
  bool thermostop = false;
  if (!Flag(Option::Thermostop, thermostop)) return false;
  if (thermostop && !fitted)
    return Refuse(
        Text(QT_TRANSLATE_NOOP("SizeRequest", "--thermostop needs an indicator (--indicator V, A, E or P)")));

  int voltage = 0;  // 0 none, else 1 + index into HPVoltages()
  const QString* voltageText = Get(Option::Voltage);
  if (typeCode == u'P') {
    if (!voltageText)
      return Refuse(Text(
          QT_TRANSLATE_NOOP("SizeRequest", "--voltage is required with --indicator P (024, 110 or 220)")));
    // The number lets the voltage be typed without its leading zero: "24" parses to 24, and the
    // code "024" also converts to 24. Text that is no number can still match a code or an item
    // text.
    const std::optional<int> number = ParseInteger(*voltageText);
    const FoldedText folded(*voltageText);
    const QVector<HPVoltage>& voltages = HPVoltages();
    for (int i = 0; i < voltages.size(); ++i)
      if (folded == folds.Voltages.Codes[i] || folded == folds.Voltages.Texts[i] ||
          (number && *number == voltages[i].Code.toInt()))
        voltage = i + 1;
    if (voltage == 0)
      return Refuse(
          Text(QT_TRANSLATE_NOOP("SizeRequest", "--voltage '%1': use 024, 110 or 220")).arg(*voltageText));
  } else if (voltageText) {
    return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--voltage is only for --indicator P")));
  }

  // The checks above limit the combinations that get here: voltage is 0 unless the type is P, and
  // thermostop is true only with a fitted indicator.
  const HPIndicatorCodes& chosen =
      KeptChoices().HPIndicator[ChoiceTables::HPIndex(type, voltage, thermostop)];
  inputs.IndicatorText = chosen.Text;
  // The codes are written only when the option was given; otherwise the record keeps the indicator
  // codes it came with, although the text above is set either way.
  if (indicator) chosen.WriteTo(record);
  return true;
}

// The return-line combos, the indicator and additional-features dialogs and the connection size.
bool RequestBuilder::BuildReturnLine(TRLFilter& record) {
  SuggestInputs& inputs = request_.Application.Fields;
  const QVector<ComboItem>& connections = ConnectionItems(Series::ReturnLine);
  const FoldedTables& folds = Folds();
  ComboPick seal, connection;
  if (!PickComboItem(SealItems(), folds.Seals, Option::Seal, seal) ||
      !PickComboItem(connections, folds.RLConnections, Option::Connection, connection))
    return false;
  record.SealCode = seal.Code;
  const ChoiceTables& choices = KeptChoices();
  const auto connectionItem =
      std::find_if(connections.begin(), connections.end(),
                   [&](const ComboItem& item) { return item.Code == connection.Code; });
  // The pick holds a code and not its place in the list, so the place is searched for again. A
  // blank code from an empty option may match no item, which gives -1.
  const qsizetype connectionIndex =
      connectionItem == connections.end() ? -1 : connectionItem - connections.begin();
  // Slot 0 of the table is for no matching item, so each index moves up by one: -1 reads slot 0,
  // and the third item, index 2, reads slot 3.
  record.ConnectionCode = choices.RLConnectionCodes[connectionIndex + 1];
  inputs.SealText = seal.Text;
  inputs.ConnectionText = connection.Text;

  const QVector<RLIndicatorType>& types = RLIndicatorTypes();
  int type = 0;
  const QString* indicator = Get(Option::Indicator);
  if (indicator) {
    type = folds.RLIndicators.IndexOf(FoldedText(*indicator));
    if (type < 0)
      return Refuse(Text(QT_TRANSLATE_NOOP(
                             "SizeRequest",
                             "--indicator '%1': the LK series offers M, \"G 42\", \"G 110\" or \"G 220\""))
                        .arg(*indicator));
  }
  // The code is a text in this series, so blank is a text of one space, not a single character as
  // in BuildHighPressure().
  const bool fitted = types[type].Code != u" ";
  const QString* position = Get(Option::IndicatorPos);
  // An indicator and its position must come together. Past these two checks a fitted type has a
  // position, which is why `position` is read below without another test for null.
  if (fitted && !position)
    return Refuse(Text(
        QT_TRANSLATE_NOOP("SizeRequest", "--indicator-pos is required with an indicator (1, cover or 2)")));
  if (!fitted && position)
    return Refuse(Text(QT_TRANSLATE_NOOP(
        "SizeRequest",
        "--indicator-pos needs an indicator (--indicator M, \"G 42\", \"G 110\" or \"G 220\")")));

  int positionItem = 0;  // 0 none, else 1 + index into RLPositions()
  if (fitted) {
    int index = 0;
    if (!PositionIndex(Option::IndicatorPos, *position, index)) return false;
    positionItem = index + 1;
  }
  // positionItem is 0 just when no indicator is fitted, so the index never pairs a blank type with
  // a position.
  const RLIndicatorCodes& indicated = choices.RLIndicator[ChoiceTables::RLIndex(type, positionItem)];
  inputs.IndicatorText = indicated.Text;
  if (indicator) indicated.WriteTo(record);

  // The additional-features dialog: leakage item 0 "Not Required", 1 to 3 the positions.
  int leakageItem = 0;
  // "None" is taken before the look-up, because PositionIndex() knows positions only and would
  // refuse it. It leaves item 0, as leaving the option out does.
  if (const QString* leakage = Get(Option::Leakage); leakage && !(FoldedText(*leakage) == u"NONE")) {
    if (!PositionIndex(Option::Leakage, *leakage, leakageItem)) return false;
    // PositionIndex() counts from 0, where this dialog has "Not Required"; index 1 thus becomes
    // item 2.
    ++leakageItem;
  }
  bool threaded = false;
  if (!Flag(Option::ThreadedOutlet, threaded)) return false;
  // The entries lie in pairs, one pair for each leakage item, without and then with the threaded
  // outlet. Item 2 with a threaded outlet reads 2 * 2 + 1 = 5; neither feature reads entry 0.
  const RLFeatureCodes& features = choices.Features[leakageItem * 2 + (threaded ? 1 : 0)];
  // Unlike the indicator's codes, these are written even when neither option was given, so the
  // record then gets the codes of entry 0.
  features.WriteTo(record);
  inputs.FeatureText = features.Text;

  // The size is checked against the connection picked above, which may be the combo's first item
  // when --connection was not given. Without this option ConnectionSizeItem stays as it was.
  if (const QString* size = Get(Option::ConnectionSize)) {
    if (connection.Code == u'F')
      return Refuse(Text(
          QT_TRANSLATE_NOOP("SizeRequest", "--connection-size: the SAE flange takes no connection size")));
    // An empty --connection leads here too, since it picks the blank code.
    if (connection.Code == u' ')
      return Refuse(
          Text(QT_TRANSLATE_NOOP("SizeRequest", "--connection-size needs a connection (B, N or U)")));
    if (!WholeNumber(Option::ConnectionSize, *size, 0, 2, request_.ConnectionSizeItem)) return false;
  }
  return true;
}
