/*
 * Sizes the positions of a project again as batch rows, and turns a batch's kept rows into a
 * project. One loop over the positions feeds the CSV text, the project with its new outcomes and
 * the lines of the summary. The files asked for are made after the loop, the saved project before
 * the PDF, because the summary takes its revision number from the project the save has revised.
 * The files' bytes go back to the caller in the ProjectRun.
 */
#include "cli/project_command.h"

#include "core/engine/project_file.h"
#include "core/enquiry/batch_layout.h"
#include "core/enquiry/list_positions.h"
#include "core/enquiry/saved_application.h"
#include "core/orderform/project_summary.h"

#include "cli/batch_output.h"
#include "cli/order_form.h"
#include "cli/size_command.h"

#include <algorithm>
#include <vector>

ProjectRun RunProject(const Project& project, const OptionValues& given, UnitSystem defaultUnits, bool save,
                      bool orderForm, const QDateTime& now, std::string& out) {
  const OptionTexts options = TextsOf(given);
  ProjectRun run;
  run.Status = ExitSuitable;
  // A full copy first, so that index i means the same position in both projects and a rejected one
  // needs no copying back.
  run.Sized = project;
  // The batch's plain layout: commas, decimal points, no column of the user's own; each row says
  // its units, since the positions may be of either system.
  BatchLayout layout;
  layout.UnitsColumn = true;
  const BatchCells noCells;
  WriteBatchHeader(layout, out);
  std::string scratch;
  std::vector<OrderReport> forms;
  QVector<SummaryPosition> listed;
  UnitSystem summaryUnits = defaultUnits;
  for (int i = 0; i < project.Positions.size(); ++i) {
    const ProjectPosition& position = project.Positions.at(i);
    const OpenedApplication opened =
        OpenApplication(SavedApplication{position.Application, position.Outcome});
    // Begins as the opened position, so that the row written below has units to name even when the
    // options are refused.
    Request request = opened.Base;
    SizeResult result;
    // The rows are the batch's: their messages stay plain source texts.
    if (const std::optional<QString> refusal =
            EditRequest(opened.Base, options, request, TextLanguage::Source))
      Reject(result, *refusal);
    else
      Size(request, result, SizeDetail::Row);
    WriteBatchLine(i + 1, result, BatchLine{noCells, false, request.Application.Units}, layout, out, scratch);
    run.Status = std::max(run.Status, ExitStatusOf(result.State));
    // The summary has one unit system for all its lines, the first position's as edited; a project
    // without positions keeps the default.
    if (i == 0) summaryUnits = request.Application.Units;
    SummaryPosition line{position.Name, QString(), QString(), false};
    // A rejected position is listed under the part numbers of its earlier outcome and stays not
    // orderable, so it gets no order form.
    if (result.State == Status::Rejected) {
      run.Kept << position.Name;
      line.PartNumber = position.Outcome.PartNumber;
      line.ElementNumber = position.Outcome.ElementNumber;
    } else {
      const SavedApplication saved = SavedApplicationOf(request, result);
      run.Sized.Positions[i].Application = saved.Application;
      run.Sized.Positions[i].Outcome = saved.Outcome;
      line.PartNumber = saved.Outcome.PartNumber;
      line.ElementNumber = saved.Outcome.ElementNumber;
      line.Orderable = result.State == Status::Ok;
      if (orderForm && line.Orderable) forms.push_back(OrderFormReport(request, result));
    }
    listed << line;
  }
  if (save) {
    run.Sized = WithRevision(run.Sized, project, now);
    run.SavedBytes = ProjectFileBytes(run.Sized);
  }
  if (orderForm) {
    ProjectSummary summary;
    summary.Customer = run.Sized.Customer;
    summary.Date = ReportDateToday();
    // Without a save this is the last revision the project came with, or 0 when it has none.
    summary.Revision = run.Sized.Revisions.isEmpty() ? 0 : run.Sized.Revisions.last().Number;
    summary.Units = summaryUnits;
    summary.Positions = listed;
    std::vector<OrderReport> pages = BuildProjectSummaryPages(summary);
    for (OrderReport& form : forms) pages.push_back(std::move(form));
    run.Problem = MakePagesPdf(pages, run.OrderFormPdf);
  }
  return run;
}

Project ProjectOfRows(const SavedRows& rows, const Project& before, const QDateTime& now) {
  Project project;
  // Only the revisions are copied from `before` here; the positions and the customer come from the
  // rows.
  project.Revisions = before.Revisions;
  ListPositions positions(rows.Layout, project, false);
  for (const SizedRow& row : rows.Rows)
    project.Positions.append(positions.PositionOf(row.SheetRow, row.Own, row.Saved));
  // Needs the complete list, so it follows the loop.
  project.Customer = CommonCustomer(project.Positions);
  return WithRevision(project, before, now);
}
