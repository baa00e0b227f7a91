#include "row_sizer.h"

#include "batch_order_forms.h"
#include "batch_output.h"
#include "enquiry/csv_reader.h"
#include "order_form.h"
#include "size_command.h"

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
  const auto& names = layout_.Names;
  if (record.TooLong) {
    Reject(result_, QStringLiteral("the row is longer than %1").arg(SizeText(layout_.LongestRecord)));
  } else if (record.TooManyFields) {
    Reject(result_, QStringLiteral("the row has more than %1 fields").arg(MaxCsvFields));
  } else if (record.Unterminated) {
    Reject(result_, QStringLiteral("a quoted field is not closed before the end of the input"));
  } else if (record.TextAfterQuote >= 0) {
    Reject(result_, QStringLiteral("%1: a quoted field has text after its closing quote")
                        .arg(record.TextAfterQuote < names.size()
                                 ? QStringLiteral("column %1").arg(Quoted(names[record.TextAfterQuote]))
                                 : QStringLiteral("field %1").arg(record.TextAfterQuote + 1)));
  } else if (record.Fields.size() != static_cast<std::size_t>(layout_.Columns.size())) {
    Reject(result_, QStringLiteral("the row has %1 fields, the header %2")
                        .arg(record.Fields.size())
                        .arg(layout_.Columns.size()));
  } else {
    SizeRow(record);
  }
  if (result_.State == Status::Rejected) NameColumnsAndRow(sheetRow);
  own_.clear();
  if (record.Fields.size() == static_cast<std::size_t>(layout_.Columns.size()))
    for (qsizetype i = 0; i < layout_.Own.size(); ++i)
      if (layout_.Own[i]) own_.push_back(record.Fields[static_cast<std::size_t>(i)]);
  WriteBatchLine(number, result_, BatchLine{own_, formNotWritten_}, layout_, line, scratch_);
  rowText_.End();
}

// "--micron" becomes "column 'micron'"; a number the window's conversion refused ("'45,5' is not
// a valid integer value") is put after the column whose cell holds it; the message starts with
// the row.
void RowSizer::NameColumnsAndRow(long long sheetRow) {
  for (QString& error : result_.Errors) {
    for (qsizetype at = error.indexOf(QLatin1String("--")); at >= 0;
         at = error.indexOf(QLatin1String("--"), at + 1)) {
      qsizetype end = at + 2;
      while (end < error.size() && (error[end].isLower() || error[end] == u'-')) ++end;
      const QString name = error.mid(at + 2, end - at - 2);
      if (!FindOption(name)) continue;
      const QString column = QStringLiteral("column '%1'").arg(name);
      error.replace(at, end - at, column);
      at += column.size() - 1;
    }
    static const QString NotValid = QStringLiteral("' is not a valid ");
    if (const qsizetype quoted = error.indexOf(NotValid); error.startsWith(u'\'') && quoted > 0) {
      const QStringView value = QStringView(error).sliced(1, quoted - 1);
      for (qsizetype i = 0; i < layout_.Columns.size(); ++i) {
        const QString* cell = layout_.Own[i] ? nullptr : texts_.Get(layout_.Columns[i]);
        if (cell && cell == &cells_[static_cast<std::size_t>(i)] && *cell == value) {
          error.prepend(QStringLiteral("column %1: ").arg(Quoted(layout_.Names[i])));
          break;
        }
      }
    }
  }
  if (!result_.Errors.isEmpty())
    result_.Errors.first().prepend(QStringLiteral("sheet row %1: ").arg(sheetRow));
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
    const bool decimalComma = layout_.DecimalComma && InfoOf(option).Decimal;
    cells_[static_cast<std::size_t>(i)] = rowText_.Cell(field, decimalComma);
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
