/*
 * Looks up size, media and micron codes by index and appends them, with prefix and seal, as the
 * beginning of a number.
 */
#include "core/engine/series_codes.h"

const char* SeriesCodes::Code(std::span<const char* const> table, int index) {
  // The negative test comes first, since the cast would turn -1 into a huge index.
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return "";
  return table[static_cast<std::size_t>(index)];
}

void SeriesCodes::ComposeHead(const char* prefix, const TSelectionRecord& record, CodeText& text) const {
  // The prefix brings its own blank: "LK ", size 6, media 7, micron 8 and seal V give "LK 130 S100
  // V".
  text.Append(prefix);
  text.Append(Code(Sizes, record.ChosenSize));
  text.Append(u' ');
  text.Append(Code(Media, record.MediaCode));
  text.Append(Code(Microns, record.MicronCode));
  text.Append(u' ');
  text.Append(record.SealCode);
}

void SeriesCodes::ComposePartNumberHead(const TSelectionRecord& record, CodeText& text) const {
  ComposeHead(PartPrefix, record, text);
}

void SeriesCodes::ComposeElementNumber(const TSelectionRecord& record, CodeText& text) const {
  ComposeHead(ElementPrefix, record, text);
}
