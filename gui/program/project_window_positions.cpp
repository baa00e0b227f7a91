// The project window's position actions: added from a selection window, duplicated, renamed,
// removed, moved, compared, sized again, and opened in the series window, which hands back every
// change made there.

#include "core/engine/application_document.h"
#include "core/engine/size_comparison.h"
#include "core/number_format.h"

#include "gui/kit/dialogs.h"
#include "gui/program/project_window.h"
#include "gui/selection/selection_form.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// High pressure takes slot 0 of links_ and any other series slot 1, so a third series would share
// the return-line slot.
int SeriesIndex(Series series) {
  return series == Series::HighPressure ? 0 : 1;
}

constexpr Series BothSeries[] = {Series::HighPressure, Series::ReturnLine};

}  // namespace

// Takes a typed name from the table into the project. Calls made while refreshing_ is set, for
// another column or for a row past the last position, are ignored, as is text equal to the present
// name.
void TProjectWindow::PositionEdited(int row, int column) {
  if (refreshing_ || column != NameColumn || row >= project_.Positions.size()) return;
  const QString old = project_.Positions.at(row).Name;
  const QString name = positions_->item(row, column)->text();
  if (name == old) return;
  // A link finds its position by name, so a successful rename must reach the links too; otherwise
  // TakeFromWindow would look for the old name and drop the window's later changes.
  if (const std::optional<QString> problem = RenamePosition(project_, row, name))
    ShowError(this, *problem);
  else
    LinkRenamed(old, name);
  // Runs after a refusal as well, when the cell still holds the text that the project turned down.
  Refresh();
}

bool TProjectWindow::AddFromWindow(Series series) {
  TSelectionForm* window = WindowOf(series);
  if (!window) return false;
  const FilterApplication shown = window->ReadApplication();
  const QString described = shown.Common().ApplicationDesc.trimmed().left(MaxPositionName);
  // The trimmed and shortened description gives the name; a blank one falls back to a number one
  // past the count, so a project of two positions proposes "Position 3".
  const QString base = described.isEmpty() ? tr("Position %1").arg(project_.Positions.size() + 1) : described;
  ProjectPosition position{UnusedPositionName(project_, base), InputsOf(shown), OutcomeOf(shown.Choices), {}};
  // What the window shows is the new position's now: the changes after it are no other one's.
  Unlink(series);
  if (const std::optional<QString> problem = AddPosition(project_, std::move(position))) {
    ShowError(this, *problem);
    return false;
  }
  // sizings_ runs parallel to project_.Positions, index for index. The new position is the last
  // one, so growing the list by a default entry keeps the two in step.
  sizings_.resize(project_.Positions.size());
  Refresh();
  Select(static_cast<int>(project_.Positions.size()) - 1);
  return true;
}

bool TProjectWindow::DuplicateSelected() {
  const int row = SelectedRow();
  if (row < 0) return false;
  if (const std::optional<QString> problem = DuplicatePosition(project_, row)) {
    ShowError(this, *problem);
    return false;
  }
  // The copy stands directly below its original, and its sizing goes to the same index, so nothing
  // has to be sized again.
  sizings_.insert(row + 1, sizings_.value(row));
  Refresh();
  Select(row + 1);
  return true;
}

bool TProjectWindow::RemoveSelected() {
  const int row = SelectedRow();
  if (row < 0) return false;
  // Must come before the removal: the name is read from the position itself, and afterwards this
  // row would hold another position or none.
  LinkRemoved(project_.Positions.at(row).Name);
  RemovePosition(project_, row);
  sizings_.removeAt(row);
  Refresh();
  // The selection stays on the same row, or goes to the new last one: removing row 2 of three
  // gives min(2, 1) = 1, and removing the only position gives -1.
  Select(std::min(row, static_cast<int>(project_.Positions.size()) - 1));
  return true;
}

// Moves by an offset, -1 being one row up. The row is tested apart from the target, because no
// selection (-1) with a step of 1 would give the valid target 0. Links need no care here, since
// they hold names and not rows.
bool TProjectWindow::MoveSelected(int step) {
  const int row = SelectedRow();
  const int to = row + step;
  if (row < 0 || to < 0 || to >= project_.Positions.size()) return false;
  MovePosition(project_, row, to);
  sizings_.move(row, to);
  Refresh();
  Select(to);
  return true;
}

bool TProjectWindow::OpenSelectedInWindow() {
  const int row = SelectedRow();
  if (row < 0) return false;
  // Edits still waiting in a window are stored first, because the window is about to be
  // overwritten. The reference to the position is taken only afterwards, as storing may change the
  // list and its entries.
  TakeFromWindows();
  const ProjectPosition& position = project_.Positions.at(row);
  const Series series = position.Application.TheSeries();
  TSelectionForm* window = WindowOf(series);
  if (!window) return false;
  // Showing it is no change of the position the window showed before.
  Unlink(series);
  // A position still in the state AsSaved shows the outcome stored with it; otherwise the size
  // comes from its current sizing.
  const SavedOutcome& outcome =
      sizings_.at(row).State == PositionState::AsSaved ? position.Outcome : sizings_.at(row).Outcome;
  window->ShowApplication(ConvertedTo(position.Application, window->Units()), outcome.ChosenSize);
  window->show();
  window->raise();
  WindowLink& link = links_[SeriesIndex(series)];
  link.Position = position.Name;
  // Read back from the window after the conversion to its units, not copied from the position, so
  // that differences made by converting or displaying do not count as a user's change.
  link.Taken = window->ReadApplication();
  // Connected only after the application is shown and Taken is set, so that filling the window
  // does not write to the project.
  link.Changes =
      connect(window, &TSelectionForm::InputsChanged, this, [this, series] { TakeFromWindow(series); });
  // The window emits this before it shows another application. The last edits are taken while the
  // old values still stand in the fields, and then the link is cut so that the next application
  // does not overwrite this position.
  link.Leaving = connect(window, &TSelectionForm::ApplicationLeaving, this, [this, series] {
    TakeFromWindow(series);
    Unlink(series);
  });
  return true;
}

// Gives the name of the position linked to the window of this series, empty when there is none.
QString TProjectWindow::OpenedIn(Series series) const {
  return links_[SeriesIndex(series)].Position;
}

// Writes the linked window's application back to its position and sizes it. Does nothing without a
// link, when the linked name is not in the project, or when there is no window.
void TProjectWindow::TakeFromWindow(Series series) {
  WindowLink& link = links_[SeriesIndex(series)];
  const int row = link.Position.isEmpty() ? -1 : project_.IndexOf(link.Position);
  TSelectionForm* window = row < 0 ? nullptr : WindowOf(series);
  if (!window) return;
  const FilterApplication shown = window->ReadApplication();
  // Compared with what was last taken, so repeated calls neither size again nor refresh, and a
  // position that was only looked at keeps its stored outcome.
  if (shown == link.Taken) return;
  link.Taken = shown;
  // The window's inputs, in its units, sized as the project sizes a position: the size chosen
  // there while it suits, else the smallest that does.
  ProjectPosition& position = project_.Positions[row];
  position.Application = InputsOf(shown);
  position.Outcome = OutcomeOf(shown.Choices);
  sizings_[row] = SizePosition(position);
  // A rejected sizing leaves the outcome read from the window in place; any other replaces it.
  if (sizings_[row].State != PositionState::Rejected) position.Outcome = sizings_[row].Outcome;
  Refresh();
}

void TProjectWindow::TakeFromWindows() {
  for (const Series series : BothSeries) TakeFromWindow(series);
}

// Ends the link without taking anything, so callers that need the last edits call TakeFromWindow
// first. The default link left behind has an empty position name, which TakeFromWindow reads as
// not linked.
void TProjectWindow::Unlink(Series series) {
  WindowLink& link = links_[SeriesIndex(series)];
  disconnect(link.Changes);
  disconnect(link.Leaving);
  link = WindowLink{};
}

void TProjectWindow::UnlinkAll() {
  for (const Series series : BothSeries) Unlink(series);
}

void TProjectWindow::LinkRenamed(const QString& old, const QString& name) {
  for (WindowLink& link : links_)
    if (link.Position == old) link.Position = name;
}

void TProjectWindow::LinkRemoved(const QString& name) {
  for (const Series series : BothSeries)
    if (links_[SeriesIndex(series)].Position == name) Unlink(series);
}

// Sizes every position from its current inputs, window edits included. A rejected position keeps
// its former outcome, while its sizing records the rejection.
void TProjectWindow::SizeAllAgain() {
  TakeFromWindows();
  for (int i = 0; i < project_.Positions.size(); ++i) {
    sizings_[i] = SizePosition(project_.Positions.at(i));
    if (sizings_[i].State != PositionState::Rejected) project_.Positions[i].Outcome = sizings_[i].Outcome;
  }
  Refresh();
}

namespace {

// The table is made without a parent; the caller must add it to a layout, whose dialog then owns
// it. The table owns its items.
QTableWidget* TableOf(const TextTable& text, const QString& name) {
  auto* table = new QTableWidget(static_cast<int>(text.Rows.size()), static_cast<int>(text.Header.size()));
  table->setObjectName(name);
  table->setHorizontalHeaderLabels(text.Header);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->setVisible(false);
  for (int row = 0; row < text.Rows.size(); ++row)
    for (int column = 0; column < text.Rows.at(row).size(); ++column)
      table->setItem(row, column, new QTableWidgetItem(text.Rows.at(row).at(column)));
  table->resizeColumnsToContents();
  return table;
}

}  // namespace

bool TProjectWindow::CompareSelected() {
  const int row = SelectedRow();
  if (row < 0) return false;
  // Brings in pending window edits, so the comparison works on what the user sees.
  TakeFromWindows();
  const ProjectPosition& position = project_.Positions.at(row);
  const SizeComparison comparison = CompareSizes(position.Application);
  QDialog dialog(this);
  dialog.setObjectName(QStringLiteral("CompareDialog"));
  dialog.setWindowTitle(tr("Sizes Compared - %1").arg(position.Name));
  auto* layout = new QVBoxLayout(&dialog);
  // Without any sizes to list, the dialog shows the messages of the check instead of an empty
  // table.
  if (comparison.Sizes.isEmpty()) {
    QStringList messages;
    for (const Message& message : comparison.Check.Messages) messages << message.Text;
    layout->addWidget(new QLabel(messages.join(u'\n')));
  } else {
    layout->addWidget(TableOf(SizeTable(comparison, SystemDecimalSeparator()), QStringLiteral("SizeTable")));
    if (!comparison.Alternatives.isEmpty()) {
      layout->addWidget(new QLabel(tr("What would fit")));
      layout->addWidget(TableOf(AlternativeTable(comparison, SystemDecimalSeparator()),
                                QStringLiteral("AlternativeTable")));
    }
  }
  auto* close = new QPushButton(tr("Close"));
  close->setObjectName(QStringLiteral("CloseBtn"));
  connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
  layout->addWidget(close, 0, Qt::AlignRight);
  dialog.resize(1100, 420);
  Dialogs().Exec(&dialog);
  return true;
}
