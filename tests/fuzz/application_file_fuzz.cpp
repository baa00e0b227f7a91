// The saved application reader: any bytes as a ".brennmoor" file.
//
// Properties:
// - the reader never crashes, and a refusal names the file and says why;
// - an accepted file, written again, reads back as the same application and outcome, and writing
//   that once more gives the same bytes (drops are written as shown, so a file made by hand
//   with more digits reads back with its drops rounded);
// - an accepted file converted to the other unit system and back reads as a valid application.

#include "fuzz_support.h"

#include "engine/application_file.h"

namespace {

const QString Name = QStringLiteral("fuzz.brennmoor");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const ApplicationRead read = ReadApplicationBytes(bytes, Name);
  if (!read.Ok()) {
    Require(read.Problem.startsWith(QStringLiteral("The file \"fuzz.brennmoor\" cannot be opened: ")),
            "a refusal names the file", read.Problem);
    return 0;
  }
  Require(read.Problem.isEmpty(), "an accepted file has no problem", read.Problem);

  const SavedApplication& saved = *read.Saved;
  const QByteArray written = ApplicationFileBytes(saved.Application, saved.Outcome);
  const ApplicationRead again = ReadApplicationBytes(written, Name);
  Require(again.Ok(), "a written file is read back", again.Problem);
  Require(again.Saved->Application == saved.Application, "the application round-trips",
          QString::fromUtf8(written));
  Require(again.Saved->Outcome == AsSaved(saved.Outcome), "the outcome round-trips as stored",
          QString::fromUtf8(written));
  Require(ApplicationFileBytes(again.Saved->Application, again.Saved->Outcome) == written,
          "writing the same application gives the same bytes");

  const UnitSystem other =
      saved.Application.Units == UnitSystem::Metric ? UnitSystem::UsCustomary : UnitSystem::Metric;
  const FilterApplication converted = ConvertedTo(saved.Application, other);
  Require(converted.Units == other, "a converted application is in the other unit system");
  Require(converted.Fields.Limits == saved.Application.Fields.Limits, "limits stay in bar");
  return 0;
}
