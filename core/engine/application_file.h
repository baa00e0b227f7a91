#pragma once
// A saved application: a ".brennmoor" file, UTF-8 JSON that a person can read and `diff`. It holds
// a format name and version, the series, the unit system of its numbers, every input of the
// application (option choices by their codes with their display texts beside them), the pressure
// limits in force, the connection size, the order details and, for reference, the outcome of the
// suggestion at saving. Files are written whole or not at all (file_writer.h); a file that cannot
// be taken is refused with a message naming it and what is wrong.

#include "core/engine/filter_application.h"
#include "core/engine/saved_outcome.h"
#include "core/file_writer.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

inline constexpr char ApplicationFileSuffix[] = ".brennmoor";
inline constexpr char ApplicationMimeType[] = "application/x-brennmoor";
inline constexpr char ApplicationFormatName[] = "brennmoor-application";
inline constexpr int ApplicationFormatVersion = 1;  // one application
inline constexpr int ProjectFormatVersion = 2;      // a project of positions (engine/project_file.h)
inline constexpr int NewestFormatVersion = ProjectFormatVersion;
inline constexpr qint64 ApplicationFileMaxBytes = 1024 * 1024;
// The longest order details text (company, application, order reference) a file may hold.
inline constexpr int OrderDetailsMaxText = 1000;

// The program a file names as its writer ("savedBy"): "Brennmoor 4.0".
[[nodiscard]] QString ApplicationFileProgram();

struct SavedApplication {
  FilterApplication Application;  // in the unit system the file was saved in
  SavedOutcome Outcome;
};

// The file's bytes: the same application and outcome always give the same bytes.
[[nodiscard]] QByteArray ApplicationFileBytes(const FilterApplication& application,
                                              const SavedOutcome& outcome);

// A file read, or why it was refused.
struct ApplicationRead {
  std::optional<SavedApplication> Saved;
  QString Problem;  // "The file "NAME" ...": set when Saved is empty
  [[nodiscard]] bool Ok() const { return Saved.has_value(); }
};

// Reads a file's bytes; `name` names the file in the messages. A project (format version 2) is
// refused: it opens as a project (engine/project_file.h).
[[nodiscard]] ApplicationRead ReadApplicationBytes(const QByteArray& bytes, const QString& name);
// Reads the file at `path`: not readable, not a regular file or over ApplicationFileMaxBytes is
// refused before its bytes are read; then as ReadApplicationBytes.
[[nodiscard]] ApplicationRead ReadApplicationFile(const QString& path);

// --- One application inside a file, for the project file ------------------------------------------
// The object of one application as both formats keep it: series, units, conditions, options,
// limits, order details and outcome (no format, version or writer).
[[nodiscard]] QJsonObject ApplicationJson(const FilterApplication& application, const SavedOutcome& outcome);
// Reads such an object; `problem` says what is wrong when nothing is returned.
[[nodiscard]] std::optional<SavedApplication> ReadApplicationJson(const QJsonObject& object,
                                                                  QString& problem);

// A file's JSON as both formats check it before its content: at most ApplicationFileMaxBytes,
// UTF-8, JSON, no key twice in one object, an object of our format name and a version from 1 to
// NewestFormatVersion.
struct BrennmoorJson {
  std::optional<QJsonObject> Object;
  int Version = 0;
  QString Problem;  // "The file "NAME" cannot be opened: ...": set when Object is empty
  [[nodiscard]] bool Ok() const { return Object.has_value(); }
};
[[nodiscard]] BrennmoorJson ReadBrennmoorJson(const QByteArray& bytes, const QString& name);
// The bytes of the file at `path`, refused as ReadApplicationFile refuses a file before its bytes.
[[nodiscard]] std::optional<QByteArray> ReadBrennmoorFileBytes(const QString& path, QString& problem);
// "The file "NAME" cannot be opened: WHAT."
[[nodiscard]] QString Refusal(const QString& name, const QString& what);
// The bytes of a file object: indented, ending with a line break.
[[nodiscard]] QByteArray BrennmoorFileBytes(const QJsonObject& file);
// Why an application may not be saved to `path` before the writer is asked (a write-protected
// file), or an empty text.
[[nodiscard]] QString ApplicationTargetProblem(const QString& path);
// Writes the file whole or not at all, through the checked writer; a write-protected file is
// refused.
[[nodiscard]] FileWriteResult WriteApplicationFile(const QString& path, const FilterApplication& application,
                                                   const SavedOutcome& outcome);
