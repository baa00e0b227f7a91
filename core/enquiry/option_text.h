#pragma once
// The texts of options as the command line and a batch row give them: trimmed comparisons that
// stay in ASCII where they can, booleans and whole numbers with the messages that refuse them,
// and codes folded to upper case without blanks, compared with the folded items of a table.

#include "core/enquiry/size_request.h"
#include "core/text_language.h"

#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <QVector>

#include <optional>

// "--name".
[[nodiscard]] QString Dashed(const QString& name);
[[nodiscard]] QString Dashed(Option option);

[[nodiscard]] bool IsAscii(QStringView text);
[[nodiscard]] char16_t AsciiUpper(char16_t c);
// Whether the text, trimmed and in upper case, is `upper` (ASCII upper case).
[[nodiscard]] bool TrimmedUpperIs(const QString& text, QStringView upper);
// Whether the text, trimmed and in lower case, is `lower` (ASCII lower case).
[[nodiscard]] bool TrimmedLowerIs(const QString& text, QStringView lower);

// 1, 0, true, false, yes or no.
[[nodiscard]] std::optional<bool> ParseBoolean(const QString& text);
[[nodiscard]] QString BooleanRefusal(Option option, const QString& text, TextLanguage language);
[[nodiscard]] std::optional<int> ParseWholeNumber(const QString& text, int lowest, int highest);
[[nodiscard]] QString WholeNumberRefusal(Option option, const QString& text, int lowest, int highest,
                                         TextLanguage language);

// Typed codes are compared in upper case without blanks ("g 42", "G42" and "G 42" agree): a
// given text is folded once, in place, and compared with the folded items of a table.
class FoldedText {
 public:
  explicit FoldedText(QStringView text) {
    for (const QChar c : text)
      if (!c.isSpace()) chars_.append(c.unicode() < 0x80 ? QChar(AsciiUpper(c.unicode())) : c.toUpper());
  }
  [[nodiscard]] QStringView View() const { return QStringView(chars_.constData(), chars_.size()); }
  bool operator==(QStringView folded) const { return chars_.size() == folded.size() && View() == folded; }

 private:
  QVarLengthArray<QChar, 32> chars_;
};

[[nodiscard]] QString Folded(QStringView text);

// The folded codes and texts of a table's items, by item. A blank code is matched by a word
// instead ("NONE" for no indicator, "COVER" for the filter cover).
struct FoldedTable {
  QVector<QString> Codes;
  QVector<QString> Texts;
  [[nodiscard]] int IndexOf(const FoldedText& given) const {
    for (int i = 0; i < Codes.size(); ++i)
      if (given == Codes[i] || given == Texts[i]) return i;
    return -1;
  }
};

template <typename Items, typename Code, typename Text>
FoldedTable Fold(const Items& items, Code code, Text text) {
  FoldedTable table;
  for (const auto& item : items) {
    table.Codes << code(item);
    table.Texts << Folded(text(item));
  }
  return table;
}
