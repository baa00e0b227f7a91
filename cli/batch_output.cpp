#include "cli/batch_output.h"

#include "core/engine/calc_view.h"
#include "core/engine/size_comparison.h"
#include "core/enquiry/batch_layout.h"
#include "core/enquiry/csv_reader.h"
#include "core/enquiry/sizing_run.h"

#include "cli/output_text.h"

#include <QStringList>

namespace {

// One sized row, as the output columns see it.
struct BatchRow {
  long long Number = 0;
  const SizeResult& Result;
  const BatchLine& Extra;
  const BatchLayout& Layout;
};

const char* StatusName(const BatchRow& row) {
  if (row.Extra.FormNotWritten) return "form-not-written";
  switch (row.Result.State) {
    case Status::Ok:
      return "ok";
    case Status::NoFilter:
      return "no-filter";
    case Status::Refused:
      return "refused";
    case Status::Rejected:
      break;
  }
  return "rejected";
}

void AppendJoined(std::string& cell, const QStringList& texts) {
  for (qsizetype i = 0; i < texts.size(); ++i) {
    if (i > 0) cell += "; ";
    AppendDisplayText(cell, texts[i]);
  }
}

// A column of the output: its name and what a row writes into it (unquoted; the line quotes it
// where needed). A rejected row fills only the row number, the status and the message.
struct OutputColumn {
  const char* Name;
  void (*Write)(const BatchRow& row, std::string& cell);
  bool Text = false;       // may hold a separator, a quote or a line end; codes and whole numbers do not
  bool UnitsOnly = false;  // only when the input has a units column
  bool Number = false;     // a number (a workbook's cell of a number)
};

template <typename Write>
constexpr auto Sized(Write) {
  return [](const BatchRow& row, std::string& cell) {
    if (row.Result.State != Status::Rejected) Write{}(row, cell);
  };
}

void AppendDrop(const BatchRow& row, double bar, std::string& cell) {
  if (row.Result.Record().ChosenSize != 0)
    AppendDisplayText(cell, CalcDropText(bar, row.Extra.Units, row.Layout.DecimalSeparator()));
}

// A part number as the order form prints it: the blanks its codes end with are not seen.
void AppendCode(std::string& cell, QStringView code) {
  qsizetype end = code.size();
  while (end > 0 && code[end - 1] == u' ') --end;
  AppendDisplayText(cell, code.first(end));
}

constexpr OutputColumn OutputColumns[] = {
    {"row", [](const BatchRow& row, std::string& cell) { AppendInteger(cell, row.Number); }},
    {"status", [](const BatchRow& row, std::string& cell) { cell += StatusName(row); }},
    // Part numbers are made of codes, which hold no separator, quote or line end.
    {"part_number",
     Sized([](const BatchRow& row, std::string& cell) { AppendCode(cell, row.Result.PartNumber().View()); })},
    {"element_number", Sized([](const BatchRow& row, std::string& cell) {
       AppendCode(cell, row.Result.ElementNumber().View());
     })},
    {"recommended_size", Sized([](const BatchRow& row, std::string& cell) {
       AppendInteger(cell, row.Result.Record().RecommendedSize);
     }),
     false, false, true},
    {"chosen_size", Sized([](const BatchRow& row, std::string& cell) {
       AppendInteger(cell, row.Result.Record().ChosenSize);
     }),
     false, false, true},
    {"hot_viscosity", Sized([](const BatchRow& row, std::string& cell) {
       AppendInteger(cell, row.Result.Record().HotViscosity);
     }),
     false, false, true},
    {"cold_viscosity", Sized([](const BatchRow& row, std::string& cell) {
       AppendInteger(cell, row.Result.Record().ColdViscosity);
     }),
     false, false, true},
    // A decimal comma is a separator in a comma CSV: a drop is text in the quoting's sense.
    {"operating_drop", Sized([](const BatchRow& row, std::string& cell) {
       AppendDrop(row, row.Result.Record().OperatingDrop, cell);
     }),
     true, false, true},
    {"start_up_drop", Sized([](const BatchRow& row, std::string& cell) {
       AppendDrop(row, row.Result.Record().StartUpDrop, cell);
     }),
     true, false, true},
    {"message",
     [](const BatchRow& row, std::string& cell) {
       const SizeResult& r = row.Result;
       AppendJoined(cell, r.State == Status::Rejected ? r.Errors : r.Messages);
     },
     true},
    // A row that finds no filter: the first of the changes that would fit.
    {"alternative",
     [](const BatchRow& row, std::string& cell) {
       const SizeResult& r = row.Result;
       if (r.State != Status::NoFilter || r.Comparison.Alternatives.isEmpty()) return;
       AppendDisplayText(cell, AlternativeSummary(r.Comparison.Alternatives.first(), row.Extra.Units,
                                                  Separator, TextLanguage::Source));
     },
     true},
    // Last, so that the columns before it stand where they stand without it.
    {"units", Sized([](const BatchRow& row, std::string& cell) {
       cell += row.Extra.Units == UnitSystem::Metric ? "metric" : "us";
     }),
     false, true},
};

}  // namespace

bool IsBatchNumberColumn(std::string_view name) {
  if (name == "row") return true;
  for (const OutputColumn& column : OutputColumns)
    if (column.Number && name == column.Name) return true;
  return false;
}

void WriteBatchHeader(const BatchLayout& layout, std::string& line) {
  std::string scratch;
  line += "row";
  for (const QString& name : layout.OwnNames) {
    line += layout.Separator;
    const std::size_t start = line.size();
    AppendDisplayText(line, name);
    QuoteCsvField(line, start, scratch, layout.Separator);
  }
  for (const OutputColumn& column : OutputColumns) {
    if (&column == OutputColumns || (column.UnitsOnly && !layout.UnitsColumn)) continue;
    line += layout.Separator;
    line += column.Name;
  }
  line += "\r\n";
}

void WriteBatchLine(long long number, const SizeResult& result, const BatchLine& extra,
                    const BatchLayout& layout, std::string& line, std::string& scratch) {
  const BatchRow row{number, result, extra, layout};
  AppendInteger(line, number);
  for (std::size_t i = 0; i < static_cast<std::size_t>(layout.OwnNames.size()); ++i) {
    line += layout.Separator;
    const std::size_t start = line.size();
    if (i < extra.Own.size()) line += extra.Own[i];
    QuoteCsvField(line, start, scratch, layout.Separator);
  }
  for (const OutputColumn& column : OutputColumns) {
    if (&column == OutputColumns || (column.UnitsOnly && !layout.UnitsColumn)) continue;
    line += layout.Separator;
    const std::size_t start = line.size();
    column.Write(row, line);
    if (column.Text) QuoteCsvField(line, start, scratch, layout.Separator);
  }
  line += "\r\n";
}
