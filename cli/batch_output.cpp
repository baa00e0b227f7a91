#include "batch_output.h"

#include "csv.h"
#include "output_text.h"
#include "sizing_run.h"

#include "engine/size_comparison.h"

#include <QStringList>

namespace {

// One sized row, as the output columns see it.
struct BatchRow {
  long long Number = 0;
  const SizeResult& Result;
};

const char* StatusName(Status status) {
  switch (status) {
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
  bool Text = false;  // may hold a comma, a quote or a line end; numbers and codes do not
};

template <typename Write>
constexpr auto Sized(Write) {
  return [](const BatchRow& row, std::string& cell) {
    if (row.Result.State != Status::Rejected) Write{}(row.Result, cell);
  };
}

void AppendDrop(const SizeResult& r, double bar, std::string& cell) {
  if (r.Chosen != 0) AppendShortest(cell, ToDisplayPressure(bar, r.Units));
}

constexpr OutputColumn OutputColumns[] = {
    {"row", [](const BatchRow& row, std::string& cell) { AppendInteger(cell, row.Number); }},
    {"status", [](const BatchRow& row, std::string& cell) { cell += StatusName(row.Result.State); }},
    // Part numbers are made of codes, which hold no comma, quote or line end.
    {"part_number",
     Sized([](const SizeResult& r, std::string& cell) { AppendDisplayText(cell, r.PartNumber.View()); })},
    {"element_number",
     Sized([](const SizeResult& r, std::string& cell) { AppendDisplayText(cell, r.ElementNumber.View()); })},
    {"recommended_size",
     Sized([](const SizeResult& r, std::string& cell) { AppendInteger(cell, r.Recommended); })},
    {"chosen_size", Sized([](const SizeResult& r, std::string& cell) { AppendInteger(cell, r.Chosen); })},
    {"hot_viscosity",
     Sized([](const SizeResult& r, std::string& cell) { AppendInteger(cell, r.HotViscosity); })},
    {"cold_viscosity",
     Sized([](const SizeResult& r, std::string& cell) { AppendInteger(cell, r.ColdViscosity); })},
    {"operating_drop",
     Sized([](const SizeResult& r, std::string& cell) { AppendDrop(r, r.OperatingDrop, cell); })},
    {"start_up_drop",
     Sized([](const SizeResult& r, std::string& cell) { AppendDrop(r, r.StartUpDrop, cell); })},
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
       AppendDisplayText(cell, AlternativeSummary(r.Comparison.Alternatives.first(), r.Units, Separator,
                                                  TextLanguage::Source));
     },
     true},
};

}  // namespace

void WriteBatchHeader(std::string& line) {
  for (const OutputColumn& column : OutputColumns) {
    if (&column != OutputColumns) line += ',';
    line += column.Name;
  }
  line += "\r\n";
}

void WriteBatchLine(long long number, const SizeResult& result, std::string& line, std::string& scratch) {
  const BatchRow row{number, result};
  for (const OutputColumn& column : OutputColumns) {
    if (&column != OutputColumns) line += ',';
    const std::size_t start = line.size();
    column.Write(row, line);
    if (column.Text) QuoteCsvField(line, start, scratch);
  }
  line += "\r\n";
}
