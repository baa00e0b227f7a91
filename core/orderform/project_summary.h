#pragma once
// The summary pages in front of a project's order forms: the customer's details, the date and
// the revision, then one row for each position (its number and name, part and element number, and
// the page of its order form, or why it has none). They are pages of the order form's model
// (orderform/report.h), so that one painting routine puts them and the order forms on paper.

#include "core/engine/project.h"
#include "core/orderform/report.h"

#include <QString>
#include <QVector>

#include <vector>

// One position as the summary lists it.
struct SummaryPosition {
  QString Name;
  QString PartNumber;  // empty when no size is chosen
  QString ElementNumber;
  bool Orderable = false;  // its order form follows the summary
};

struct ProjectSummary {
  OrderInfo Customer;
  QString Date;      // as the order forms show it (ReportDateToday)
  int Revision = 0;  // the project's last revision; 0 when it has none yet
  UnitSystem Units = UnitSystem::Metric;
  QVector<SummaryPosition> Positions;
};

// How many positions one summary page lists.
inline constexpr int SummaryPositionsPerPage = 16;

// The summary's pages (at least one); a position that is orderable names the page of its order
// form, counting the summary pages first and the order forms in the positions' order.
[[nodiscard]] std::vector<OrderReport> BuildProjectSummaryPages(const ProjectSummary& summary);
