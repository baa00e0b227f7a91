#pragma once
// The File menu's commands of a selection window (New, Open..., Open Recent, Save, Save As...),
// a dropped file, the title and the question before an application is lost. They ask the
// window's application document (engine/application_document.h) to open or save and show what it
// reports through the dialog seam; the window only shows the application the document hands it.

#include "core/engine/application_document.h"

#include <QObject>

#include <functional>

class QMenu;
class QMimeData;
class RecentFiles;
class TSelectionForm;

class TApplicationFileCommands : public QObject {
  Q_OBJECT
 public:
  TApplicationFileCommands(TSelectionForm& form, UnitSystem units);

  // The recent-files list both windows share, and the window of the other series (a file of that
  // series opens there).
  void SetRecentFiles(RecentFiles* recent) { document_.UseRecentFiles(recent); }
  void SetOtherSeriesWindow(std::function<TSelectionForm*()> other) { other_ = std::move(other); }
  [[nodiscard]] const ApplicationDocument& Document() const { return document_; }

  // The window's application as built, before any change: what File > New returns to.
  void Started(const FilterApplication& fresh);
  // The window's application changed (or may have): the document compares it, the title follows.
  void Changed();
  [[nodiscard]] bool HasUnsavedChanges();
  // Before the application would be lost: with unsaved changes, asks Save, Discard or Cancel.
  // False when the user cancels or the file could not be saved.
  [[nodiscard]] bool MayDiscard();

  // The window has switched its units and converted the application. An application that was
  // `untouched` (untitled, as fresh) stays unmodified in the new units.
  void UnitsSwitched(bool untouched);
  // File > New: a fresh, untitled application in the window's units, once the old one may go.
  bool New();
  // Opens a file in the window of its series; a refused file is named and nothing changes.
  bool Open(const QString& path);
  void OpenChosen();
  bool Save();
  bool SaveAs();
  void FillRecentMenu(QMenu* menu);

  // The application file among dropped data, or an empty text.
  [[nodiscard]] static QString DroppedFile(const QMimeData* data);

 private:
  // Shows a file read for opening in this window.
  bool Take(const DocumentFile& file);
  bool SaveTo(const QString& path);
  void UpdateTitle();

  TSelectionForm& form_;
  ApplicationDocument document_;
  FilterApplication fresh_;
  std::function<TSelectionForm*()> other_;  // the program makes it when first asked for
  bool started_ = false;
};
