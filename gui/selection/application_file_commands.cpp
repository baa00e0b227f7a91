/*
 * Connects a selection window's file commands with its application document. The window holds the
 * values on screen and the document the state they are compared with, so the window is read again
 * before each comparison or save. Started must run first, as until then changes are ignored.
 * Commands that replace the application ask MayDiscard, then announce the leaving, and only then
 * fill the fields, so listeners can still read the old values.
 */
#include "gui/selection/application_file_commands.h"

#include "core/engine/application_texts.h"

#include "gui/kit/dialogs.h"
#include "gui/selection/selection_form.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {

// The texts are the selection window's own, in its translation context.
struct Tr {
  // Gives Tr::tr the translation context of TSelectionForm.
  Q_DECLARE_TR_FUNCTIONS(TSelectionForm)
};

}  // namespace

// The form is also the QObject parent, so it deletes this object and the reference stays valid.
TApplicationFileCommands::TApplicationFileCommands(TSelectionForm& form, UnitSystem units)
    : QObject(&form), form_(form), document_(units, nullptr) {}

void TApplicationFileCommands::Started(const FilterApplication& fresh) {
  fresh_ = fresh;
  document_.New(fresh);
  started_ = true;
}

void TApplicationFileCommands::Changed() {
  // While the controls are being made, there is no application to compare yet.
  if (!started_) return;
  document_.Changed(form_.ReadApplication());
  UpdateTitle();
}

bool TApplicationFileCommands::HasUnsavedChanges() {
  if (!started_) return false;
  // Typing into the oil field clears no suggestion, so the document may not have heard of it.
  document_.Changed(form_.ReadApplication());
  return document_.IsModified();
}

bool TApplicationFileCommands::MayDiscard() {
  if (!HasUnsavedChanges()) return true;
  switch (Dialogs().AskUnsaved(&form_, document_.UnsavedQuestion())) {
    case UnsavedAnswer::Save:
      // A cancelled Save As or a failed write gives false, so the application is not lost.
      return Save();
    case UnsavedAnswer::Discard:
      return true;
    case UnsavedAnswer::Cancel:
      break;
  }
  return false;
}

void TApplicationFileCommands::UnitsSwitched(bool untouched) {
  document_.SetUnits(form_.Units());
  // Converted values would differ from the old starting point, so an untouched application gets a
  // new one.
  if (untouched) document_.New(form_.ReadApplication());
  Changed();
}

bool TApplicationFileCommands::New() {
  if (!MayDiscard()) return false;
  emit form_.ApplicationLeaving();
  // Converted from the stored original each time, so repeated unit switches add up no rounding.
  const FilterApplication fresh = ConvertedTo(fresh_, form_.Units());
  form_.ShowFields(fresh);
  document_.New(fresh);
  Changed();
  return true;
}

bool TApplicationFileCommands::Open(const QString& path) {
  // The file is read before any question is asked or window raised, so a refused file disturbs
  // nothing.
  const DocumentFile file = document_.Read(path);
  if (!file.Ok()) {
    ShowError(&form_, file.Problem);
    return false;
  }
  // The file's series decides the window: this one, or the one supplied by other_, if that is set.
  TSelectionForm* const target = file.Saved->Application.TheSeries() == form_.series ? &form_
                                 : other_                                            ? other_()
                                                                                     : nullptr;
  if (!target) return false;
  target->show();
  target->raise();
  target->activateWindow();
  // The target's own commands take the file, so the question about unsaved changes concerns the
  // application in that window, which may not be this one.
  return target->Files().Take(file);
}

bool TApplicationFileCommands::Take(const DocumentFile& file) {
  if (!MayDiscard()) return false;
  emit form_.ApplicationLeaving();
  // The window takes the file's unit system: nothing is converted.
  form_.UseUnits(file.Application.Units);
  form_.ShowApplication(file.Application, file.ChosenSize);
  // The document also gets the application as the window reads it back, since later comparisons
  // use such readings.
  const QVector<Message> notes = document_.Opened(file, form_.ReadApplication());
  UpdateTitle();
  for (const Message& note : notes) Dialogs().ShowMessage(&form_, note);
  return true;
}

void TApplicationFileCommands::OpenChosen() {
  const QString chosen = Dialogs().AskOpenFileName(&form_, Tr::tr("Open Application"),
                                                   document_.DialogStart(), ApplicationFileFilter());
  if (!chosen.isEmpty()) Open(chosen);
}

bool TApplicationFileCommands::Save() {
  if (document_.IsUntitled()) return SaveAs();
  return SaveTo(document_.FilePath());
}

// Starts from the present file, or from the document's suggested place when untitled. A cancelled
// file dialog leads to an empty path and ends here with false.
bool TApplicationFileCommands::SaveAs() {
  const QString start = document_.IsUntitled() ? document_.DialogStart() : document_.FilePath();
  const SaveAsName name = ApplicationDocument::NameForSaveAs(
      Dialogs().AskSaveFileName(&form_, Tr::tr("Save Application As"), start, ApplicationFileFilter()));
  if (name.Path.isEmpty()) return false;
  if (name.ReplaceQuestion && !Dialogs().AskReplace(&form_, *name.ReplaceQuestion)) return false;
  return SaveTo(name.Path);
}

bool TApplicationFileCommands::SaveTo(const QString& path) {
  const std::optional<Message> said = document_.SaveTo(path, form_.ReadApplication());
  if (said) Dialogs().ShowMessage(&form_, *said);
  // Only an error means failure; any other message is shown and the save still counts.
  if (said && said->Kind == MessageKind::Error) return false;
  UpdateTitle();
  return true;
}

void TApplicationFileCommands::FillRecentMenu(QMenu* menu) {
  menu->clear();
  const QStringList files = document_.Recent();
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    // The first nine entries get their digit as shortcut, "&1" for index 0. The file name is
    // filled in last, so a "%1" within it stays as it is.
    QAction* item = menu->addAction(Tr::tr("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    item->setObjectName(QStringLiteral("Recent%1").arg(i + 1));
    item->setToolTip(path);
    connect(item, &QAction::triggered, this, [this, path] {
      // A file that is gone leaves the list once it has been said.
      if (!Open(path)) document_.RecentFailed(path);
    });
  }
  // Menus hide tooltips by default, and the full path is given only there.
  menu->setToolTipsVisible(true);
  if (files.isEmpty()) menu->addAction(Tr::tr("No recent files"))->setEnabled(false);
}

void TApplicationFileCommands::UpdateTitle() {
  form_.setWindowTitle(document_.Title(form_.setup.Caption));
  // An untitled application is not marked as modified, even when HasUnsavedChanges would report
  // changes.
  form_.setWindowModified(!document_.IsUntitled() && document_.IsModified());
}

// Accepts exactly one local file with the application suffix in upper or lower case; two files
// dropped together give an empty text.
QString TApplicationFileCommands::DroppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.first().isLocalFile()) return {};
  const QString path = urls.first().toLocalFile();
  return path.endsWith(QLatin1String(ApplicationFileSuffix), Qt::CaseInsensitive) ? path : QString();
}
