#pragma once
// One application as a document: the application value a window shows, the file it was opened
// from or saved to, what that file holds, whether the value has changed since, and the recent
// files. The window hands in the value when it changes and asks the document to open or save;
// the document reads and writes through the application file (application_file.h) and reports
// what happened as messages the window shows through its dialog seam. It holds no widget, so a
// project of several positions can keep one per position.

#include "core/engine/application_file.h"
#include "core/engine/filter_application.h"
#include "core/engine/message.h"
#include "core/units.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class RecentFiles;

// A file read for opening, before anything has changed.
struct DocumentFile {
  QString Path;                           // absolute
  std::optional<SavedApplication> Saved;  // as the file holds it
  QString Problem;                        // why the file was refused: set when Saved is empty
  // The file's application in its own unit system, ready for the window to show, and the size
  // saved as chosen (0: none), which the window takes as "Override" takes it while suitable.
  FilterApplication Application;
  int ChosenSize = 0;
  [[nodiscard]] bool Ok() const { return Saved.has_value(); }
};

// The name a Save As gives: the suffix added, and the question to ask first when the name with
// the suffix is not the one the file dialog has already asked about.
struct SaveAsName {
  QString Path;
  std::optional<QString> ReplaceQuestion;
};

class ApplicationDocument {
 public:
  // `recent` may be null (no recent list); it is shared by every document of the program.
  ApplicationDocument(UnitSystem units, RecentFiles* recent);

  // The recent list shared by the program's documents; null for none.
  void UseRecentFiles(RecentFiles* recent) { recent_ = recent; }

  // The unit system of the application: the window's at start, a file's once opened, and the
  // one the user switches to (the window converts the application; the document only keeps it).
  [[nodiscard]] UnitSystem Units() const { return units_; }
  void SetUnits(UnitSystem units) { units_ = units; }
  [[nodiscard]] const QString& FilePath() const { return filePath_; }
  [[nodiscard]] bool IsUntitled() const { return filePath_.isEmpty(); }
  // The file's name, or "Untitled".
  [[nodiscard]] QString DisplayName() const;
  [[nodiscard]] const FilterApplication& Application() const { return application_; }

  // The application as the window holds it now. Compared with what was saved (or opened, or
  // started fresh): no file is written or serialised for it.
  void Changed(const FilterApplication& now);
  // Whether the application would be lost without a question: a file's application that differs
  // from what the file holds (its outcome too), an untitled one whose inputs differ from the
  // fresh application's.
  [[nodiscard]] bool IsModified() const;

  // A fresh, untitled application (File > New, and at start).
  void New(const FilterApplication& fresh);

  // Reads a file for opening; nothing of the document changes.
  [[nodiscard]] DocumentFile Read(const QString& path) const;
  // The window has shown `file` in the file's unit system and sized it: `shown` is what it now
  // holds. The document takes the file and its unit system, and returns what to tell the user
  // (the outcome changed).
  [[nodiscard]] QVector<Message> Opened(const DocumentFile& file, const FilterApplication& shown);

  // Writes `now` to `path` (the document's file for Save); on success the document's file is
  // `path` and nothing is modified. Returns what to tell the user: an error when the file was not
  // written (the document as it was), a warning when it is in place but not known to be durable.
  [[nodiscard]] std::optional<Message> SaveTo(const QString& path, const FilterApplication& now);
  [[nodiscard]] static SaveAsName NameForSaveAs(const QString& chosen);

  // The question before the application is lost.
  [[nodiscard]] QString UnsavedQuestion() const;
  // "name[*] - caption" with a file, else the caption.
  [[nodiscard]] QString Title(const QString& caption) const;
  // Where the file dialogs start: the file's folder, else the newest recent file's.
  [[nodiscard]] QString DialogStart() const;

  [[nodiscard]] QStringList Recent() const;
  // A recent file that could not be opened: gone from the list once the file is gone.
  void RecentFailed(const QString& path);

 private:
  // What a saved state is compared by.
  struct Content {
    FilterApplication Inputs;
    SavedOutcome Outcome;
    friend bool operator==(const Content&, const Content&) = default;
  };
  static Content ContentOf(const FilterApplication& application);

  UnitSystem units_;
  RecentFiles* recent_;
  QString filePath_;
  FilterApplication application_;
  Content baseline_;
  bool modified_ = false;
};
