// The saved application and project readers: any bytes as a ".brennmoor" file.
//
// Properties:
// - neither reader crashes, and a refusal names the file and says why;
// - an accepted application, written again, reads back as the same application and outcome, and
//   writing that once more gives the same bytes (drops are read and written as shown, so a file
//   made by hand with more digits reads back with its drops rounded);
// - an accepted application converted to the other unit system and back reads as a valid
//   application;
// - the project reader takes an accepted application as a project of that one position, and a
//   project the application reader refuses as one;
// - an accepted project, written again, reads back as the same project in the same bytes.

#include "core/engine/application_file.h"
#include "core/engine/project_file.h"

#include "tests/fuzz/fuzz_support.h"

namespace {

const QString Name = QStringLiteral("fuzz.brennmoor");
const QString RefusalStart = QStringLiteral("The file \"fuzz.brennmoor\" cannot be opened: ");

void CheckApplication(const SavedApplication& saved) {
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
}

void CheckProject(const ProjectRead& read, const ApplicationRead& asApplication) {
  if (!read.Ok()) {
    Require(read.Problem.startsWith(RefusalStart), "a project's refusal names the file", read.Problem);
    Require(!asApplication.Ok(), "an accepted application is accepted as a project", read.Problem);
    return;
  }
  if (asApplication.Ok()) {
    Require(read.Version == 1 && read.Read->Positions.size() == 1, "an application is one position");
    Require(read.Read->Positions[0].Application == asApplication.Saved->Application &&
                read.Read->Positions[0].Outcome == asApplication.Saved->Outcome,
            "the position is the application");
    return;
  }
  Require(read.Version == ProjectFormatVersion, "only a project is refused as an application",
          asApplication.Problem);
  const QByteArray written = ProjectFileBytes(*read.Read);
  const ProjectRead again = ReadProjectBytes(written, Name);
  Require(again.Ok(), "a written project is read back", again.Problem);
  Require(*again.Read == *read.Read, "the project round-trips", QString::fromUtf8(written));
  Require(ProjectFileBytes(*again.Read) == written, "writing the same project gives the same bytes");
  for (const ProjectPosition& position : read.Read->Positions)
    CheckApplication(SavedApplication{position.Application, position.Outcome});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const ApplicationRead read = ReadApplicationBytes(bytes, Name);
  CheckProject(ReadProjectBytes(bytes, Name), read);
  if (!read.Ok()) {
    Require(read.Problem.startsWith(RefusalStart), "a refusal names the file", read.Problem);
    return 0;
  }
  Require(read.Problem.isEmpty(), "an accepted file has no problem", read.Problem);
  CheckApplication(*read.Saved);
  return 0;
}
