// The project window's files: the project file (New, Open, Save, Save As, the question before a
// project is lost) and the results exported as CSV or as a workbook.

#include "core/engine/application_document.h"
#include "core/engine/application_texts.h"
#include "core/engine/project_file.h"
#include "core/file_writer.h"

#include "gui/kit/dialogs.h"
#include "gui/program/project_window.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>

// Nothing is touched until the user has agreed to let the old project go. Setting project_ and
// saved_ both empty makes the new one unmodified, and the cleared path makes the next Save ask for
// a name.
bool TProjectWindow::NewProject() {
  if (!MayDiscardProject()) return false;
  project_ = Project{};
  saved_ = Project{};
  sizings_.clear();
  path_.clear();
  UnlinkAll();
  Refresh();
  return true;
}

bool TProjectWindow::OpenProjectFile(const QString& path) {
  // Read into a local first, so a refused file leaves the open project, its path and its links as
  // they were.
  const ProjectRead read = ReadProjectFile(path);
  if (!read.Ok()) {
    ShowError(this, read.Problem);
    return false;
  }
  project_ = *read.Read;
  // For a file of one application saved_ stays empty, so the project counts as modified at once.
  // With no path either, Save asks for a name instead of writing over that file.
  saved_ = read.Version == ProjectFormatVersion ? project_ : Project{};
  // A file of one application becomes a project once it is saved as one.
  path_ = read.Version == ProjectFormatVersion ? QFileInfo(path).absoluteFilePath() : QString();
  // A fresh list, because Refresh would only adjust the length and show the previous project's
  // results beside the new positions.
  sizings_ = QVector<PositionSizing>(project_.Positions.size());
  UnlinkAll();
  Refresh();
  show();
  raise();
  return true;
}

// An empty result means that the user cancelled, in the file dialog or at the question about
// replacing a file.
QString TProjectWindow::AskSaveName(const QString& caption, const QString& filter, const QString& suffix) {
  const QString start = path_.isEmpty() ? QString() : QFileInfo(path_).path();
  const QString chosen = Dialogs().AskSaveFileName(this, caption, start, filter);
  if (chosen.isEmpty()) return QString();
  if (suffix == QLatin1String(ApplicationFileSuffix)) {
    const SaveAsName name = ApplicationDocument::NameForSaveAs(chosen);
    if (name.ReplaceQuestion && !Dialogs().AskReplace(this, *name.ReplaceQuestion)) return QString();
    return name.Path;
  }
  if (chosen.endsWith(suffix, Qt::CaseInsensitive)) return chosen;
  // The file dialog was answered for the name without the suffix, so the longer name needs its own
  // check: "quote" becomes "quote.csv", which may exist already.
  const QString withSuffix = chosen + suffix;
  if (QFileInfo::exists(withSuffix) &&
      !Dialogs().AskReplace(
          this,
          tr("\"%1\" already exists. Do you want to replace it?").arg(QFileInfo(withSuffix).fileName())))
    return QString();
  return withSuffix;
}

bool TProjectWindow::SaveProject() {
  return path_.isEmpty() ? SaveProjectAs() : SaveProjectTo(path_);
}

bool TProjectWindow::SaveProjectAs() {
  const QString path = AskSaveName(tr("Save Project As"), tr("Brennmoor files (*.brennmoor)"),
                                   QLatin1String(ApplicationFileSuffix));
  return !path.isEmpty() && SaveProjectTo(path);
}

bool TProjectWindow::SaveProjectTo(const QString& path) {
  // The series windows and the customer fields are read before the revision is made, so that it
  // covers what they show.
  TakeFromWindows();
  ReadCustomer();
  // The revision is added to a copy. project_ and saved_ take it only after the file is written,
  // so a failed save leaves no revision behind and the project still counts as unsaved.
  const Project withRevision = WithRevision(project_, saved_, QDateTime::currentDateTimeUtc());
  const FileWriteResult written = WriteProjectFile(path, withRevision);
  if (!written.Ok()) {
    ShowError(
        this,
        tr("The project cannot be saved as \"%1\": %2").arg(QFileInfo(path).fileName(), written.Reason));
    return false;
  }
  project_ = withRevision;
  saved_ = withRevision;
  path_ = QFileInfo(path).absoluteFilePath();
  Refresh();
  return true;
}

bool TProjectWindow::ExportResults(const QString& given, const QString& filter, const QString& suffix,
                                   const std::function<FileWriteResult(const QString&)>& write) {
  // Done before a name is asked for and before `write` reads the results. Unlike Pages, this does
  // not call SizeAllAgain.
  TakeFromWindows();
  const QString path = given.isEmpty() ? AskSaveName(tr("Export Results"), filter, suffix) : given;
  if (path.isEmpty()) return false;
  const FileWriteResult written = write(path);
  if (!written.Ok()) {
    ShowError(
        this,
        tr("The results cannot be written to \"%1\": %2").arg(QFileInfo(path).fileName(), written.Reason));
    return false;
  }
  return true;
}

bool TProjectWindow::ExportCsv(const QString& given) {
  // The table is built when ExportResults calls this, after the series windows were read, not when
  // the lambda is made.
  return ExportResults(given, tr("CSV files (*.csv)"), QStringLiteral(".csv"), [this](const QString& path) {
    return WriteFileWhole(path, ResultsCsv(project_, sizings_));
  });
}

bool TProjectWindow::ExportXlsx(const QString& given) {
  return ExportResults(
      given, tr("Excel workbooks (*.xlsx)"), QStringLiteral(".xlsx"),
      [this](const QString& path) { return WriteResultsWorkbook(path, project_, sizings_); });
}

bool TProjectWindow::MayDiscardProject() {
  // Without this, a change made only in a series window would be missed by the comparison and lost
  // unasked.
  TakeFromWindows();
  if (!IsModified()) return true;
  switch (Dialogs().AskUnsaved(
      this, UnsavedChangesText(path_.isEmpty() ? tr("Untitled") : QFileInfo(path_).fileName()))) {
    case UnsavedAnswer::Save:
      // Cancelling the file name or a failed write gives false, so the caller keeps the project.
      return SaveProject();
    case UnsavedAnswer::Discard:
      return true;
    case UnsavedAnswer::Cancel:
      break;
  }
  return false;
}

// Ignoring the event keeps the window open with its project, after Cancel or a save that did not
// succeed.
void TProjectWindow::closeEvent(QCloseEvent* event) {
  if (MayDiscardProject())
    event->accept();
  else
    event->ignore();
}
