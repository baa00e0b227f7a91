// The builder's look-ups of single options: flags, whole numbers, media and micron, combo items
// and positions.

#include "request_builder.h"

#include "number_format.h"

bool RequestBuilder::Flag(Option option, bool& value) {
  value = false;
  const QString* text = Get(option);
  if (!text) return true;
  const std::optional<bool> parsed = ParseBoolean(*text);
  if (!parsed) return Refuse(BooleanRefusal(option, *text, language_));
  value = *parsed;
  return true;
}

bool RequestBuilder::WholeNumber(Option option, const QString& text, int lowest, int highest, int& value) {
  const std::optional<int> parsed = ParseWholeNumber(text, lowest, highest);
  if (!parsed) return Refuse(WholeNumberRefusal(option, text, lowest, highest, language_));
  value = *parsed;
  return true;
}

bool RequestBuilder::MediaCode(const QString& text, int& code) {
  const Series series = request_.TheSeries();
  const MediaTable& table = MediaTableOf(series);
  const QStringView trimmed = QStringView(text).trimmed();
  if (trimmed.size() == 1 && trimmed[0].unicode() < 0x80) {  // a letter, as typed mostly
    const QChar letter(AsciiUpper(trimmed[0].unicode()));
    for (code = 1; code <= table.Letters.size(); ++code)
      if (table.Letters[code - 1] == letter) return true;
  } else {
    for (code = 1; code <= table.Letters.size(); ++code)
      if (TrimmedUpperIs(text, table.Letters[code - 1])) return true;
  }
  return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--media '%1': the %2 series offers the media %3"))
                    .arg(text, SeriesPrefix(series), table.Letters.join(u' ')));
}

bool RequestBuilder::MicronCode(const QString& text, int& code) {
  const Series series = request_.TheSeries();
  const MediaTable& table = MediaTableOf(series);
  const std::optional<int> rating = ParseInteger(text.trimmed());
  code = rating ? static_cast<int>(table.Ratings.indexOf(*rating)) + 1 : 0;
  if (code > 0) return true;
  return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "--micron '%1': the %2 series offers %3 micron"))
                    .arg(text, SeriesPrefix(series), RatingsText(table, series, 0)));
}

// A combo of the selection window: an item by its code or its text; an empty value leaves the
// combo's text matching no item, that is the code blank, as the window does.
bool RequestBuilder::PickComboItem(const QVector<ComboItem>& items, const FoldedTable& folded, Option option,
                                   ComboPick& pick) {
  const QString* given = Get(option);
  if (!given) {
    pick = {items.first().Code, items.first().Text};
    return true;
  }
  const FoldedText text(*given);
  if (text.View().isEmpty()) {
    pick = {u' ', QString()};
    return true;
  }
  if (const int index = folded.IndexOf(text); index >= 0) {
    pick = {items[index].Code, items[index].Text};
    return true;
  }
  QStringList offered;
  for (const ComboItem& item : items) offered << QStringLiteral("%1 (%2)").arg(item.Code).arg(item.Text);
  return Refuse(Text(QT_TRANSLATE_NOOP("SizeRequest", "%1 '%2': use %3"))
                    .arg(Dashed(option), *given, offered.join(QLatin1String(", "))));
}

// "1", "cover" or "2" (or the dialog's item texts) to an entry of RLPositions().
bool RequestBuilder::PositionIndex(Option option, const QString& text, int& index) {
  index = Folds().Positions.IndexOf(FoldedText(text));
  if (index >= 0) return true;
  return Refuse(
      Text(QT_TRANSLATE_NOOP("SizeRequest", "%1 '%2': use 1, cover or 2")).arg(Dashed(option), text));
}
