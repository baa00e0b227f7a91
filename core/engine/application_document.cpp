#include "core/engine/application_document.h"

#include "core/engine/application_texts.h"
#include "core/number_format.h"
#include "core/recent_files.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

struct Tr {
  Q_DECLARE_TR_FUNCTIONS(ApplicationDocument)
};

QString AbsolutePath(const QString& path) {
  return QFileInfo(path).absoluteFilePath();
}

}  // namespace

ApplicationDocument::ApplicationDocument(UnitSystem units, RecentFiles* recent)
    : units_(units), recent_(recent) {
  application_.Units = units;
  baseline_ = ContentOf(application_);
}

ApplicationDocument::Content ApplicationDocument::ContentOf(const FilterApplication& application) {
  return Content{InputsOf(application), OutcomeOf(application.Choices)};
}

QString ApplicationDocument::DisplayName() const {
  return IsUntitled() ? Tr::tr("Untitled") : QFileInfo(filePath_).fileName();
}

void ApplicationDocument::Changed(const FilterApplication& now) {
  application_ = now;
  const Content content = ContentOf(now);
  // Untitled, only the inputs count: a suggestion made for the fresh application loses nothing.
  modified_ = IsUntitled() ? content.Inputs != baseline_.Inputs : content != baseline_;
}

bool ApplicationDocument::IsModified() const {
  return modified_;
}

void ApplicationDocument::New(const FilterApplication& fresh) {
  filePath_.clear();
  application_ = fresh;
  baseline_ = ContentOf(fresh);
  modified_ = false;
}

DocumentFile ApplicationDocument::Read(const QString& path) const {
  DocumentFile file;
  file.Path = AbsolutePath(path);
  ApplicationRead read = ReadApplicationFile(path);
  if (!read.Ok()) {
    file.Problem = read.Problem;
    return file;
  }
  file.Saved = std::move(read.Saved);
  // A file opens in its own unit system: nothing is converted unless the user asks.
  file.Application = file.Saved->Application;
  file.ChosenSize = file.Saved->Outcome.ChosenSize;
  return file;
}

QVector<Message> ApplicationDocument::Opened(const DocumentFile& file, const FilterApplication& shown) {
  QVector<Message> notes;
  if (!file.Ok()) return notes;
  const SavedApplication& saved = *file.Saved;
  units_ = saved.Application.Units;
  const QString changed =
      ChangedOutcomeText(saved.Outcome, OutcomeOf(shown.Choices), units_, SystemDecimalSeparator());
  filePath_ = file.Path;
  application_ = shown;
  // As opened, the window holds what the file holds, with the field texts the suggestion wrote
  // (an oil's viscosities). Sized differently, it does not: saving would change the file, and the
  // document says so.
  baseline_ = changed.isEmpty() ? ContentOf(shown) : Content{InputsOf(saved.Application), saved.Outcome};
  modified_ = ContentOf(shown) != baseline_;
  if (recent_) recent_->Add(filePath_);
  if (!changed.isEmpty()) notes << Message{MessageKind::Warning, changed};
  return notes;
}

std::optional<Message> ApplicationDocument::SaveTo(const QString& path, const FilterApplication& now) {
  const FileWriteResult written = WriteApplicationFile(path, now, OutcomeOf(now.Choices));
  if (!written.Ok())
    return Message{MessageKind::Error, SaveFailedText(QFileInfo(path).fileName(), written.Reason)};
  filePath_ = AbsolutePath(path);
  application_ = now;
  baseline_ = ContentOf(now);
  modified_ = false;
  if (recent_) recent_->Add(filePath_);
  if (!written.Unsynced.isEmpty())
    return Message{MessageKind::Warning,
                   Tr::tr("The application was saved to \"%1\": %2").arg(DisplayName(), written.Unsynced)};
  return std::nullopt;
}

SaveAsName ApplicationDocument::NameForSaveAs(const QString& chosen) {
  SaveAsName name;
  name.Path = WithApplicationSuffix(chosen);
  // The file dialog asked about the name as typed; a file of the name with the suffix is another.
  if (name.Path != chosen && QFileInfo(name.Path).exists())
    name.ReplaceQuestion =
        Tr::tr("\"%1\" already exists. Do you want to replace it?").arg(QFileInfo(name.Path).fileName());
  return name;
}

QString ApplicationDocument::UnsavedQuestion() const {
  return UnsavedChangesText(DisplayName());
}

QString ApplicationDocument::Title(const QString& caption) const {
  if (IsUntitled()) return caption;
  return Tr::tr("%1[*] - %2").arg(DisplayName(), caption);
}

QString ApplicationDocument::DialogStart() const {
  if (!IsUntitled()) return QFileInfo(filePath_).absolutePath();
  const QStringList files = Recent();
  return files.isEmpty() ? QString() : QFileInfo(files.first()).absolutePath();
}

QStringList ApplicationDocument::Recent() const {
  return recent_ ? recent_->List() : QStringList();
}

void ApplicationDocument::RecentFailed(const QString& path) {
  if (recent_ && !QFileInfo::exists(path)) recent_->Remove(path);
}
