#include "row_sizer.h"

#include "batch_header.h"
#include "batch_order_forms.h"
#include "batch_output.h"
#include "csv.h"
#include "order_form.h"

#include <QByteArray>

#include <algorithm>
#include <optional>
#include <string_view>

RowSizer::RowSizer(QVector<Option> columns, QStringList names, UnitSystem defaultUnits,
                   BatchOrderForms* forms, RowText::Checks checks)
    : columns_(std::move(columns)),
      names_(std::move(names)),
      defaultUnits_(defaultUnits),
      forms_(forms),
      cells_(static_cast<std::size_t>(columns_.size())),
      rowText_(checks) {}

// A row's messages go into the CSV, which programs read back: they stay plain source texts.
void RowSizer::Process(long long number, const CsvRecord& record, std::string& line) {
  if (record.TooLong) {
    Reject(result_, QStringLiteral("the row is longer than %1 MiB").arg(MaxCsvRecordBytes >> 20));
  } else if (record.TooManyFields) {
    Reject(result_, QStringLiteral("the row has more than %1 fields").arg(MaxCsvFields));
  } else if (record.Unterminated) {
    Reject(result_, QStringLiteral("a quoted field is not closed before the end of the input"));
  } else if (record.TextAfterQuote >= 0) {
    Reject(result_, QStringLiteral("%1: a quoted field has text after its closing quote")
                        .arg(record.TextAfterQuote < names_.size()
                                 ? QStringLiteral("column %1").arg(Quoted(names_[record.TextAfterQuote]))
                                 : QStringLiteral("field %1").arg(record.TextAfterQuote + 1)));
  } else if (record.Fields.size() != static_cast<std::size_t>(columns_.size())) {
    Reject(result_, QStringLiteral("the row has %1 fields, the header %2")
                        .arg(record.Fields.size())
                        .arg(columns_.size()));
  } else {
    SizeRow(record);
  }
  WriteBatchLine(number, result_, line, scratch_);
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
  // Every column sets its option's text; options without a column stay unset.
  for (qsizetype i = 0; i < columns_.size(); ++i) {
    const std::string_view field = record.Fields[static_cast<std::size_t>(i)];
    if (field.empty()) {  // an empty cell: the option is not given
      texts_.Set(columns_[i], nullptr);
      continue;
    }
    cells_[static_cast<std::size_t>(i)] = rowText_.Cell(field);
    texts_.Set(columns_[i], &cells_[static_cast<std::size_t>(i)]);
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
// page is painted, and a refused or failed one makes the row rejected.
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
  if (!problem.isEmpty())
    Reject(result_, QStringLiteral("order-form %1: cannot write: %2").arg(Quoted(name), problem));
}
