// The project window's import of an enquiry list: each accepted row of a CSV file or a workbook
// becomes a position (core's enquiry/enquiry_import.h reads it as the batch reads a list), and one
// message says how the list was read, how many positions came of it and which rows did not.

#include "core/enquiry/enquiry_import.h"

#include "gui/kit/dialogs.h"
#include "gui/program/project_window.h"

#include <QFileInfo>
#include <QTableWidget>

bool TProjectWindow::ImportEnquiryList(const QString& given) {
  TakeFromWindows();
  const QString path =
      given.isEmpty()
          ? Dialogs().AskOpenFileName(
                this, tr("Import Enquiry List"), path_.isEmpty() ? QString() : QFileInfo(path_).path(),
                tr("Enquiry lists (*.csv *.xlsx);;CSV files (*.csv);;Excel workbooks (*.xlsx)"))
          : given;
  if (path.isEmpty()) return false;
  const EnquiryImport read = ::ImportEnquiryList(path, project_, units_);
  if (!read.Ok()) {
    ShowError(this, read.Problem);
    return false;
  }
  const int first = static_cast<int>(project_.Positions.size());
  for (const ProjectPosition& position : read.Positions) {
    // The names are free in the project: the import chose them so.
    if (const std::optional<QString> problem = AddPosition(project_, position)) {
      ShowError(this, *problem);
      break;
    }
    sizings_.append(SizePosition(project_.Positions.last()));
  }
  const int added = static_cast<int>(project_.Positions.size()) - first;
  // A project without customer's details takes those every imported row gives alike.
  ReadCustomer();
  if (project_.Customer == OrderInfo{} && added > 0) project_.Customer = CommonCustomer(read.Positions);
  Refresh();
  if (added > 0) Select(first);

  QString text = read.ReadAs + u'\n' +
                 tr("Positions imported: %1. Rows not imported: %2.").arg(added).arg(read.Refused.size());
  if (!read.Own.isEmpty())
    text += u'\n' +
            tr("Columns of your own, kept beside the results: %1.").arg(read.Own.join(QStringLiteral(", ")));
  if (!read.Refused.isEmpty()) text += QStringLiteral("\n\n") + read.Refused.join(u'\n');
  Dialogs().ShowMessage(
      this, Message{read.Refused.isEmpty() ? MessageKind::Information : MessageKind::Warning, text});
  return added > 0;
}
