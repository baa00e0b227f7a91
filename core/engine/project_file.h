#pragma once
// A saved project: a ".brennmoor" file of format version 2, UTF-8 JSON as a saved application is
// (engine/application_file.h), holding the customer's details, the positions (each a name, one
// application as the application file keeps it, outcome included, and the cells of the user's own
// columns where it has any) and the revisions. A file of
// version 1 (one application) opens as a project of one position named after the file, with the
// application's order details as the customer's and no revision. Files are written whole or not at
// all; a file that cannot be taken is refused with a message naming it and what is wrong.

#include "core/engine/project.h"
#include "core/file_writer.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A project read, or why it was refused.
struct ProjectRead {
  std::optional<Project> Read;
  int Version = 0;  // of the file: 1 for one application
  QString Problem;  // "The file "NAME" cannot be opened: ...": set when Read is empty
  [[nodiscard]] bool Ok() const { return Read.has_value(); }
};

// The file's bytes: the same project always gives the same bytes.
[[nodiscard]] QByteArray ProjectFileBytes(const Project& project);
// Reads a file's bytes; `name` names the file in the messages (and a version 1 file's position).
[[nodiscard]] ProjectRead ReadProjectBytes(const QByteArray& bytes, const QString& name);
// Reads the file at `path`, refused as an application file is before its bytes are read.
[[nodiscard]] ProjectRead ReadProjectFile(const QString& path);
// Writes the project as it is (WithRevision adds the save's revision) whole or not at all.
[[nodiscard]] FileWriteResult WriteProjectFile(const QString& path, const Project& project);
