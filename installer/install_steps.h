#pragma once
// What the installer does, apart from its window: where the program comes from and goes to,
// the copy into the target folder and the start-menu shortcut. Plain functions over folders, so
// that tests run a whole installation into temporary folders.

#include <QString>

#include <functional>

class StartMenuShortcuts;

// The program file copied, and its name in the copy-error message.
inline const QString ProgramFileName = QStringLiteral("Tarnwick");
inline const QString ProgramNameInMessages = QStringLiteral("tarnwick");
// The start-menu subfolder and the shortcut name.
inline const QString StartMenuFolder = QStringLiteral("Travek");
inline const QString ShortcutName = QStringLiteral("Brennmoor");

// `folder` with a "/" appended unless it already ends in one.
[[nodiscard]] QString WithTrailingSeparator(const QString& folder);

// The target folder offered at start: a folder of the user's own for an ordinary user, the
// system's add-on folder for root.
[[nodiscard]] QString DefaultTargetFolder(bool isRoot, const QString& homeFolder);

// The folders of the running installer: its own folder (with a trailing "/"; empty when the system
// does not tell it) and the default target folder for the current user. Names that are not UTF-8
// keep their bytes (native_names.h).
struct SetupPlaces {
  QString InstallerFolder;
  QString TargetFolder;
};
[[nodiscard]] SetupPlaces CurrentSetupPlaces();

// The program file in a target folder, with the trailing-separator rule.
[[nodiscard]] QString TargetProgramFile(const QString& targetFolder);

// How a copy failed: the system refused a step (opening, creating, renaming), or reading or
// writing the data failed on the way.
enum class CopyFailure { None, Refused, InputOutput };

struct CopyResult {
  CopyFailure Failure = CopyFailure::None;
  int Error = 0;  // errno of the failed call
  [[nodiscard]] bool Succeeded() const { return Failure == CopyFailure::None; }
};

// Copies `source` to `target`, replacing an existing target. The data goes into a temporary file
// in the target's folder that takes the source's permission bits (so the run bit survives) and is
// renamed over the target only once it is complete and flushed: a failed copy leaves any earlier
// program untouched and no partial file behind, and copying a file onto itself keeps it whole.
// Every write, the file's sync and the folder's sync after the rename are checked. Temporary copies
// of the same name older than a minute (left by a killed installer) are removed first.
// `progress` runs after every block, so a window can repaint during a long copy.
[[nodiscard]] CopyResult CopyProgramFile(const QString& source, const QString& target,
                                         const std::function<void()>& progress = {});

enum class InstallResult { Installed, MissingSource, TargetRefused, CopyRefused, CopyInputOutput };

struct InstallOutcome {
  InstallResult Result = InstallResult::Installed;
  QString Message;        // the error text with its full stop; empty when installed
  QString InstalledFile;  // the copied program when installed
};

// The installation: checks the source, creates the target folder with its parents, copies the
// program and creates the start-menu shortcut to the copy. `installerFolder` ends in "/". A target
// folder whose name is not UTF-8 is refused before anything is made.
[[nodiscard]] InstallOutcome InstallProgram(const QString& installerFolder, const QString& targetFolder,
                                            StartMenuShortcuts& shortcuts,
                                            const std::function<void()>& progress = {});
