#pragma once
// The code tables of a filter series and the composition both its numbers share: the size, media
// and micron codes by index, the part and element number prefixes. Each series gives its own
// tables as data (THPFilter, TRLFilter); the composition is written here once.

#include "core/engine/selection_record.h"

#include <QString>

#include <span>

struct SeriesCodes {
  std::span<const char* const> Sizes;    // by ChosenSize: "   ", "014" ..
  std::span<const char* const> Microns;  // by MicronCode: "  ", "03" ..
  std::span<const char* const> Media;    // by MediaCode: " ", "A" ..
  const char* PartPrefix;                // "HK "
  const char* ElementPrefix;             // "HN "

  // A code of a table; an index outside the table gives an empty code.
  [[nodiscard]] static const char* Code(std::span<const char* const> table, int index);
  [[nodiscard]] QString SizeText(int index) const { return QString::fromLatin1(Code(Sizes, index)); }
  [[nodiscard]] QString MicronText(int index) const { return QString::fromLatin1(Code(Microns, index)); }
  [[nodiscard]] QString MediaLetter(int index) const { return QString::fromLatin1(Code(Media, index)); }

  // The part number's prefix and the beginning both numbers share: size, media and micron, seal.
  void ComposePartNumberHead(const TSelectionRecord& record, CodeText& text) const;
  // The element number: its prefix and the same beginning.
  void ComposeElementNumber(const TSelectionRecord& record, CodeText& text) const;

 private:
  void ComposeHead(const char* prefix, const TSelectionRecord& record, CodeText& text) const;
};

// A number that `compose` appends, as a QString.
template <typename Record>
[[nodiscard]] QString ComposedNumber(const Record& record, void (Record::*compose)(CodeText&) const) {
  CodeText text;
  (record.*compose)(text);
  return text.ToString();
}
