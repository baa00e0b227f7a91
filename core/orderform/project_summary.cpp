/*
 * Lays out the summary pages that precede a project's order forms. The number of pages is worked
 * out first, because the page numbers printed for the order forms begin right after the last
 * summary page; one counter then hands them out across all the pages. A page is a separate
 * OrderReport with text items alone, and it repeats the customer block above its share of the
 * positions.
 */
#include "core/orderform/project_summary.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct Tr {
  Q_DECLARE_TR_FUNCTIONS(ProjectSummary)
};

// Columns of the positions' table (report units).
constexpr int ColumnNumber = 300;
constexpr int ColumnName = 400;
constexpr int ColumnPart = 1100;
constexpr int ColumnElement = 1620;
constexpr int ColumnPage = 2060;
// The longest part of a name the table shows: a longer one ends in "…".
constexpr int NameShown = 28;

// Lengths are in UTF-16 units: 28 stay as they are, 29 become the first 27 and the ellipsis.
QString Shortened(const QString& name) {
  return name.size() <= NameShown ? name : name.left(NameShown - 1) + QChar(0x2026);
}

}  // namespace

std::vector<OrderReport> BuildProjectSummaryPages(const ProjectSummary& summary) {
  const int count = static_cast<int>(summary.Positions.size());
  // Rounds up, with one page as the minimum: 0 positions give 15 / 16 = 0 and so 1 page, 16 give
  // 31 / 16 = 1, 17 give 32 / 16 = 2.
  const int pages = std::max(1, (count + SummaryPositionsPerPage - 1) / SummaryPositionsPerPage);
  std::vector<OrderReport> result;
  int nextFormPage = pages + 1;
  for (int page = 0; page < pages; ++page) {
    OrderReport report;
    report.Units = summary.Units;
    ReportItems& items = report.Items;
    items.Clear();
    int row = 1;
    // Captures row by reference, so items added before row changes share one line.
    const auto add = [&](int x, char style, const QString& text) {
      AddReportItem(items, x, ReportRowY(row), text, style);
    };
    const auto pair = [&](const QString& label, const QString& value) {
      add(ColumnHeading, StyleLabel, label);
      add(ColumnValue, StyleValue, value);
      ++row;
    };
    add(ColumnTitle, StyleHeading, Tr::tr("Project Summary"));
    row += 2;
    pair(Tr::tr("Customer Name"), summary.Customer.CompanyName);
    pair(Tr::tr("Filter Application"), summary.Customer.ApplicationDesc);
    pair(Tr::tr("Order Reference"), summary.Customer.OrderReference);
    pair(Tr::tr("Date"), summary.Date);
    pair(Tr::tr("Revision"), summary.Revision > 0 ? QString::number(summary.Revision) : Tr::tr("not saved"));
    if (pages > 1) pair(Tr::tr("Summary Page"), Tr::tr("%1 of %2").arg(page + 1).arg(pages));
    ++row;
    add(ColumnNumber, StyleLabel, Tr::tr("No."));
    add(ColumnName, StyleLabel, Tr::tr("Position"));
    add(ColumnPart, StyleLabel, Tr::tr("Part Number"));
    add(ColumnElement, StyleLabel, Tr::tr("Element Number"));
    add(ColumnPage, StyleLabel, Tr::tr("Order Form"));
    row += 2;
    if (count == 0) add(ColumnName, StyleNote, Tr::tr("The project has no positions."));
    const int first = page * SummaryPositionsPerPage;
    // A full page of several uses 98 of the 100 item slots: 1 title, 12 for the pairs, 5 headings
    // and 16 rows of 5. One more position per page would overflow, and AddReportItem drops what
    // does not fit without a sign.
    for (int i = first; i < std::min(count, first + SummaryPositionsPerPage); ++i) {
      const SummaryPosition& position = summary.Positions.at(i);
      add(ColumnNumber, StyleValue, QString::number(i + 1));
      add(ColumnName, StyleValue, Shortened(position.Name));
      add(ColumnPart, StyleValue,
          position.PartNumber.isEmpty() ? Tr::tr("no suitable size") : position.PartNumber);
      add(ColumnElement, StyleValue, position.ElementNumber);
      // The counter moves on for orderable positions alone, so the forms must follow in this
      // order, one page each. With 2 summary pages the first form is page 3.
      add(ColumnPage, StyleValue,
          position.Orderable ? Tr::tr("page %1").arg(nextFormPage++) : Tr::tr("none"));
      ++row;
    }
    result.push_back(std::move(report));
  }
  return result;
}
