#pragma once
// The rows of a batch, one after another: the cells of a CSV record become the option texts of
// one reused request, which is sized, and the outcome is appended to the output as one line.
// The option of each input column, the cell texts, the request and the result are made once and
// used for every row. The cells' texts are views into the row's buffer (row_text.h); the few
// texts the request keeps past the row get characters of their own.

#include "core/enquiry/batch_layout.h"
#include "core/enquiry/size_request.h"
#include "core/enquiry/sizing_run.h"
#include "core/units.h"

#include "cli/batch_output.h"
#include "cli/row_text.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstddef>
#include <string>
#include <vector>

class BatchOrderForms;
struct CsvRecord;

// An input column that the sizing does not read (a file to write for the row, say) is an option
// too: the row finds its cell in the option texts by its Option.
class RowSizer {
 public:
  // `layout`: the header's columns and the spreadsheet's conventions. `forms` writes the rows'
  // order forms; null for a batch without an order-form column. `checks`: whether an ended row's
  // texts are made unreadable (row_text.h).
  RowSizer(BatchLayout layout, UnitSystem defaultUnits, BatchOrderForms* forms = nullptr,
           RowText::Checks checks = RowText::DefaultChecks);

  // Appends the output line of an input record to `line`: output row `number`, the record of
  // `sheetRow` in the spreadsheet (its header is row 1, and blank lines count).
  void Process(long long number, long long sheetRow, const CsvRecord& record, std::string& line);
  // The exit status of the last row (an order form not written counts as a failed file).
  [[nodiscard]] int ExitStatus() const;

  // Gives back what a long row since the last call made the reused storage take (request, result,
  // cell texts, output scratch): a thread of a batch calls it after each chunk of rows. The last
  // row's result and request are gone then.
  void ReleaseLongRowStorage();

  // The outcome of the last row.
  [[nodiscard]] const SizeResult& Result() const { return result_; }
  // The cells of the last row's own columns: views into its record, valid while it is.
  [[nodiscard]] const BatchCells& OwnCells() const { return own_; }
  // The request of the last row, as it stays until the next row is built.
  [[nodiscard]] const Request& LastRequest() const { return request_; }

 private:
  void SizeRow(const CsvRecord& record);
  // Gives the texts the request keeps characters of their own, before the row's buffer goes.
  void KeepRequestTexts();
  void WriteOrderForm();

  const BatchLayout layout_;
  const UnitSystem defaultUnits_;
  BatchOrderForms* const forms_;
  std::vector<QString> cells_;  // by input field (a QVector would check for sharing at every access)
  RowText rowText_;

  OptionTexts texts_;
  Request request_;
  SizeResult result_;
  std::string scratch_;
  std::size_t longest_ = 0;  // the longest row's bytes since the last release
  BatchCells own_;           // the row's cells of the user's own columns
  bool formNotWritten_ = false;
};
