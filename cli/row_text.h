#pragma once
// The texts of a batch row's cells. Plain ASCII is widened into a buffer kept from row to row,
// and a cell's text shows its part of the buffer without owning it (QString::fromRawData), so
// that the cells of a row cost no allocation. Such a text is valid until the row ends: a copy of
// it (QString's copy shares the characters) is no safer. Whatever outlives the row, such as the
// texts a request keeps, must take characters of its own: Keep() makes them.
//
// Checked builds (debug, AddressSanitizer) make an ended row unreadable, so that a text kept past
// its row fails instead of quietly showing other characters: the row's characters are overwritten
// with Marker and, under AddressSanitizer, the buffer is poisoned, so that any read of it stops
// the program with the place of the read. Two buffers take turns, so that a text kept from one
// row finds the marker rather than the next row's cells.

#include <QString>
#include <QStringView>

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class RowText {
 public:
  enum class Checks { Off, On };
#ifdef NDEBUG
  static constexpr Checks DefaultChecks = Checks::Off;
#else
  static constexpr Checks DefaultChecks = Checks::On;
#endif
  // What the characters of an ended row read as, once checked (a lone surrogate, which no cell
  // holds: a cell's text is ASCII or decoded UTF-8).
  static constexpr char16_t Marker = 0xDEAD;
  // Whether an ended row's buffer is poisoned for AddressSanitizer (in a build with it).
  static const bool Poisons;

  // `checks` is On under AddressSanitizer whatever is asked.
  explicit RowText(Checks checks = DefaultChecks);
  ~RowText();
  RowText(const RowText&) = delete;
  RowText& operator=(const RowText&) = delete;

  // Starts a row whose cells hold `bytes` bytes together; the texts of the row before are gone.
  void Begin(std::size_t bytes);
  // The text of the next cell of the row: a view into the buffer for ASCII, decoded UTF-8 (a
  // text of its own) otherwise. The cells of a row take no more than Begin() was told. With
  // `decimalComma`, a comma reads as the decimal point (a number from a spreadsheet that writes
  // a decimal comma).
  [[nodiscard]] QString Cell(std::string_view field, bool decimalComma = false);
  // Ends the row: in a checked build its texts become unreadable.
  void End();

  // A text that shows characters of a row's buffer gets a copy of them of its own; any other
  // text stays as it is. The copies are made in storage kept from row to row: a copy that no one
  // holds any more (the request built anew has let go of it) lends its storage to the next one,
  // so that a short text costs no allocation; one still held is left alone.
  void Keep(QString& text);
  void Keep(std::optional<QString>& text);
  // Whether the text shows characters of a row's buffer.
  [[nodiscard]] bool Holds(QStringView text) const;
  // Gives back the storage kept from row to row (after a long row, so that a thread does not hold
  // its size while it waits); between rows only.
  void Release();

 private:
  struct Buffer {
    std::unique_ptr<QChar[]> Chars;
    std::size_t Size = 0;
  };

  const bool checked_;
  Buffer buffers_[2];
  int current_ = 0;            // the buffer of the row
  std::size_t used_ = 0;       // characters of the row so far
  bool open_ = false;          // between Begin() and End()
  std::vector<QString> kept_;  // the copies Keep() made, by row
  std::size_t keptUsed_ = 0;   // those of the row
};
