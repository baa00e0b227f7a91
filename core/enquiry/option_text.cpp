/*
 * Turns option values typed on the command line or in a batch row into booleans and bounded whole
 * numbers, and words the messages that refuse them. The parsers report bad input as an empty
 * optional and build no message, so the caller asks for the refusal separately.
 */
#include "core/enquiry/option_text.h"

#include "core/number_format.h"

#include <algorithm>

QString Dashed(const QString& name) {
  return QStringLiteral("--") + name;
}

QString Dashed(Option option) {
  return Dashed(QLatin1String(InfoOf(option).Name));
}

bool IsAscii(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char16_t AsciiUpper(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

namespace {

char16_t AsciiLower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

}  // namespace

bool TrimmedUpperIs(const QString& text, QStringView upper) {
  const QStringView trimmed = QStringView(text).trimmed();
  // Goes before the length check because Unicode case mapping can change the length: "ß" becomes
  // "SS".
  if (!IsAscii(trimmed)) return text.trimmed().toUpper() == upper;
  // Equal lengths also keep the loop's index inside `upper`.
  if (trimmed.size() != upper.size()) return false;
  for (qsizetype i = 0; i < trimmed.size(); ++i)
    if (AsciiUpper(trimmed[i].unicode()) != upper[i].unicode()) return false;
  return true;
}

bool TrimmedLowerIs(const QString& text, QStringView lower) {
  const QStringView trimmed = QStringView(text).trimmed();
  if (!IsAscii(trimmed)) return text.trimmed().toLower() == lower;
  if (trimmed.size() != lower.size()) return false;
  for (qsizetype i = 0; i < trimmed.size(); ++i)
    if (AsciiLower(trimmed[i].unicode()) != lower[i].unicode()) return false;
  return true;
}

// Case and outer blanks don't count, so " Yes " is true; empty text matches no word and gives
// nullopt.
std::optional<bool> ParseBoolean(const QString& text) {
  for (const char16_t* yes : {u"1", u"true", u"yes"})
    if (TrimmedLowerIs(text, yes)) return true;
  for (const char16_t* no : {u"0", u"false", u"no"})
    if (TrimmedLowerIs(text, no)) return false;
  return std::nullopt;
}

QString BooleanRefusal(Option option, const QString& text, TextLanguage language) {
  return LanguageText(language, "SizeRequest",
                      QT_TRANSLATE_NOOP("SizeRequest", "%1 '%2': use 1, 0, true, false, yes or no"))
      .arg(Dashed(option), text);
}

std::optional<int> ParseWholeNumber(const QString& text, int lowest, int highest) {
  const std::optional<int> n = ParseInteger(text.trimmed());
  // Both bounds are allowed: with 0 to 2, "2" passes, while "3" gives nullopt just as unreadable
  // text does.
  if (!n || *n < lowest || *n > highest) return std::nullopt;
  return n;
}

QString WholeNumberRefusal(Option option, const QString& text, int lowest, int highest,
                           TextLanguage language) {
  return LanguageText(language, "SizeRequest",
                      QT_TRANSLATE_NOOP("SizeRequest", "%1 '%2': a whole number from %3 to %4 is expected"))
      .arg(Dashed(option), text)
      .arg(lowest)
      .arg(highest);
}

QString Folded(QStringView text) {
  // The view points into the temporary FoldedText, so toString() must copy it within this
  // statement; "g 42" gives "G42".
  return FoldedText(text).View().toString();
}
