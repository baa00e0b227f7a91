#include "cli/row_sizer.h"

#include "core/enquiry/csv_reader.h"
#include "core/enquiry/enquiry_rows.h"

#include "cli/batch_order_forms.h"
#include "cli/batch_output.h"
#include "cli/order_form.h"
#include "cli/size_command.h"

#include <QByteArray>

#include <algorithm>
#include <optional>
#include <string_view>

RowSizer::RowSizer(BatchLayout layout, UnitSystem defaultUnits, BatchOrderForms* forms,
                   RowText::Checks checks)
    : layout_(std::move(layout)),
      defaultUnits_(defaultUnits),
      forms_(forms),
      cells_(static_cast<std::size_t>(layout_.Columns.size())),
      rowText_(checks) {}

int RowSizer::ExitStatus() const {
  return formNotWritten_ ? ExitRejected : ExitStatusOf(result_.State);
}

// A row's messages go into the CSV, which programs read back: they stay plain source texts.
void RowSizer::Process(long long number, long long sheetRow, const CsvRecord& record, std::string& line) {
  formNotWritten_ = false;
  texts_.Clear();  // no text of the row before is looked at again
  if (const std::optional<QString> problem = RecordProblem(record, layout_, TextLanguage::Source))
    Reject(result_, *problem);
  else
    SizeRow(record);
  if (result_.State == Status::Rejected)
    NameColumnsAndRow(result_.Errors, sheetRow, layout_, texts_, cells_, SheetTerms{});
  own_.clear();
  if (record.Fields.size() == static_cast<std::size_t>(layout_.Columns.size()))
    for (qsizetype i = 0; i < layout_.Own.size(); ++i)
      if (layout_.Own[i]) own_.push_back(record.Fields[static_cast<std::size_t>(i)]);
  WriteBatchLine(number, result_, BatchLine{own_, formNotWritten_, request_.Application.Units}, layout_, line,
                 scratch_);
  rowText_.End();
}

void RowSizer::ReleaseLongRowStorage() {
  // Storage for rows up to this long is kept: the usual rows reuse it without allocating.
  constexpr std::size_t Kept = 64 * 1024;
  if (longest_ <= Kept) return;
  longest_ = 0;
  texts_ = OptionTexts();
  for (QString& cell : cells_) cell = QString();
  request_ = Request();
  result_ = SizeResult();
  rowText_.Release();
  std::string().swap(scratch_);
}

void RowSizer::SizeRow(const CsvRecord& record) {
  std::size_t bytes = 0;
  for (const std::string_view field : record.Fields) bytes += field.size();
  longest_ = std::max(longest_, bytes);
  rowText_.Begin(bytes);
  // Every column sets its option's text; options without a column stay unset. In a spreadsheet
  // with a decimal comma, a number with a fraction is read with it.
  for (qsizetype i = 0; i < layout_.Columns.size(); ++i) {
    if (layout_.Own[i]) continue;
    const Option option = layout_.Columns[i];
    const std::string_view field = record.Fields[static_cast<std::size_t>(i)];
    if (field.empty()) continue;  // an empty cell: the option is not given
    cells_[static_cast<std::size_t>(i)] = rowText_.Cell(field, layout_.ReadsDecimalComma(i));
    texts_.Set(option, &cells_[static_cast<std::size_t>(i)]);
  }
  // The CSV is read back by programs: its messages are the source texts, whatever translation.
  const std::optional<QString> refusal = BuildRequest(texts_, defaultUnits_, request_, TextLanguage::Source);
  KeepRequestTexts();
  if (refusal)
    Reject(result_, *refusal);
  else {
    ::Size(request_, result_, SizeDetail::Row);
    WriteOrderForm();
  }
}

// The request outlives the row (and a refused one keeps what it took before the refusal); the
// sizing copies its texts on into the record, and the order details are in the record already.
void RowSizer::KeepRequestTexts() {
  SuggestInputs& inputs = request_.Application.Fields;
  for (QString* text :
       {&inputs.OilText, &inputs.HotTempText, &inputs.ColdTempText, &inputs.HotViscosityText,
        &inputs.ColdViscosityText, &inputs.FlowText, &inputs.MediaText, &inputs.SealText,
        &inputs.ConnectionText, &inputs.ValveText, &inputs.FeatureText, &inputs.IndicatorText})
    rowText_.Keep(*text);
  rowText_.Keep(request_.HotLimitText);
  rowText_.Keep(request_.ColdLimitText);
  TSelectionRecord& record = request_.Application.Common();
  for (QString* text : {&record.CompanyName, &record.ApplicationDesc, &record.OrderReference})
    rowText_.Keep(*text);
}

// The row's order form, when it names one and may be ordered: the name is checked before the
// page is painted.
void RowSizer::WriteOrderForm() {
  const QString* cell = texts_.Get(Option::OrderForm);
  if (!forms_ || !cell || cell->isEmpty() || result_.State != Status::Ok) return;
  // A text of its own: the cell's is a view into the row's buffer, and the claimed names outlive
  // the row.
  const QString name = QStringView(*cell).toString();
  QString problem = forms_->Claim(name);
  if (problem.isEmpty()) {
    QByteArray pdf;
    MakeRequestedOrderForm(texts_, request_, result_, pdf);
    if (pdf.isEmpty()) return;  // the result says why
    const OrderFormWrite written = forms_->Write(name, pdf);
    problem = written.Problem;
    if (!written.Unsynced.isEmpty())
      result_.Messages << QStringLiteral("order-form %1: %2").arg(Quoted(name), written.Unsynced);
  }
  // The sizing stands; the row's status says that its order form was not written, and why.
  if (!problem.isEmpty()) {
    formNotWritten_ = true;
    result_.Messages << QStringLiteral("order-form %1: cannot write: %2").arg(Quoted(name), problem);
  }
}
