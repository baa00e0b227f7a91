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
                   BatchOrderForms* forms)
    : columns_(std::move(columns)),
      names_(std::move(names)),
      defaultUnits_(defaultUnits),
      forms_(forms),
      cells_(static_cast<std::size_t>(columns_.size())) {}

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
}

void RowSizer::SizeRow(const CsvRecord& record) {
  // The cells as texts: plain ASCII is widened into one buffer for the row, which the texts
  // show without owning it. A buffer too small for the row is kept, not freed, as the request
  // still holds texts of the row before until it is built anew.
  std::size_t bytes = 0;
  for (const std::string_view field : record.Fields) bytes += field.size();
  if (rowText_.empty() || rowText_.back().size() < bytes)
    rowText_.emplace_back(
        std::max<std::size_t>(bytes, 2 * (rowText_.empty() ? 256 : rowText_.back().size())));
  QChar* out = rowText_.back().data();
  // Every column sets its option's text; options without a column stay unset.
  for (qsizetype i = 0; i < columns_.size(); ++i) {
    const std::string_view field = record.Fields[static_cast<std::size_t>(i)];
    if (field.empty()) {  // an empty cell: the option is not given
      texts_.Set(columns_[i], nullptr);
      continue;
    }
    unsigned char high = 0;  // a byte with its top bit set: not ASCII
    for (std::size_t k = 0; k < field.size(); ++k) {
      high |= static_cast<unsigned char>(field[k]);
      out[k] = QChar(static_cast<char16_t>(static_cast<unsigned char>(field[k])));
    }
    const auto size = static_cast<qsizetype>(field.size());
    cells_[static_cast<std::size_t>(i)] =
        high & 0x80 ? QString::fromUtf8(field.data(), size) : QString::fromRawData(out, size);
    out += size;
    texts_.Set(columns_[i], &cells_[static_cast<std::size_t>(i)]);
  }
  if (const std::optional<QString> refusal = BuildRequest(texts_, defaultUnits_, request_))
    Reject(result_, *refusal);
  else {
    ::Size(request_, result_, SizeDetail::Row);
    WriteOrderForm();
  }
}

// The row's order form, when it names one and may be ordered: the name is checked before the
// page is painted, and a refused or failed one makes the row rejected.
void RowSizer::WriteOrderForm() {
  const QString* cell = texts_.Get(Option::OrderForm);
  if (!forms_ || !cell || cell->isEmpty() || result_.State != Status::Ok) return;
  const QString name = *cell;  // the cell's text lives in the row's buffer
  QString problem = forms_->Claim(name);
  if (problem.isEmpty()) {
    QByteArray pdf;
    MakeRequestedOrderForm(texts_, request_, result_, pdf);
    if (pdf.isEmpty()) return;  // the result says why
    problem = forms_->Write(name, pdf);
  }
  if (!problem.isEmpty())
    Reject(result_, QStringLiteral("order-form %1: cannot write: %2").arg(Quoted(name), problem));
}
