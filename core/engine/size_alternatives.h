#pragma once
// What would fit when no size of a series does: changed applications after which a suggestion
// finds a size, found from the catalogue's tables and the pressure-drop model alone. The size
// comparison lists every one of them (the compare window, the command line's --json and
// --compare); a batch row names the first. Nothing here changes the application.

#include "core/conditions/pressure_limits.h"
#include "core/engine/filter_application.h"

#include <QString>
#include <QVector>

enum class AlternativeKind {
  Media,            // another media and micron rating the series offers
  Limits,           // the pressure limits at which a size passes
  ColdTemperature,  // oil mode: the lowest cold temperature at which a size passes
  Flow,             // the largest flow a size takes
};

// One change to the application after which a suggestion finds `Size`.
struct SizeAlternative {
  AlternativeKind Kind = AlternativeKind::Media;
  FilterApplication Application;  // the application with the change made
  int Size = 0;
  QString PartNumber, ElementNumber;
  double OperatingDrop = 0, StartUpDrop = 0;  // bar
  // The change: the field of its kind.
  int MediaCode = 0, MicronCode = 0;
  PressureLimits Limits;
  bool HotAboveRecommendation = false, ColdAboveRecommendation = false;
  qint32 ColdTemp = 0;  // user's unit
  qint32 FlowRate = 0;  // user's unit
};

// How far the search goes: to every alternative, or to the first one in their order.
enum class AlternativeSearch { Every, First };

// The alternatives for an application no size suits, from its record as the suggestion's search
// left it (`sized`), in their order: the changes that keep the flow first, smallest size first (at
// one size: another media, limits within the maker's recommendation, a warmer cold start, limits
// above it); then the flows, smallest size first. Each is made as a window or the command line
// would make it, and kept only when the suggestion's checks and search, run on it anew, find the
// size it names.
[[nodiscard]] QVector<SizeAlternative> FindAlternatives(const FilterApplication& application,
                                                        const SeriesRecord& sized,
                                                        AlternativeSearch search = AlternativeSearch::Every);

// `application` with the alternative's change made (its media and micron rating with the media
// field's text, its limits, its cold temperature or its flow), all else as it stands: what taking
// the alternative gives.
[[nodiscard]] FilterApplication WithChange(const FilterApplication& application,
                                           const SizeAlternative& alternative);
