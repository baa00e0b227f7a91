#include "core/enquiry/enquiry_import.h"

#include "core/enquiry/batch_layout.h"
#include "core/enquiry/csv_reader.h"
#include "core/enquiry/enquiry_rows.h"
#include "core/enquiry/list_positions.h"
#include "core/enquiry/saved_application.h"
#include "core/enquiry/size_request.h"
#include "core/enquiry/sizing_run.h"
#include "core/spreadsheet/workbook_reader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Tr {
  Q_DECLARE_TR_FUNCTIONS(EnquiryImport)
};

QString ListRefusal(const QString& name, const QString& what) {
  return Tr::tr("The enquiry list \"%1\" cannot be read: %2.").arg(name, what);
}

// The rows of one list, read into positions: the layout of its header, and every row the same way
// whatever file it came from.
class ListReader {
 public:
  // `separator`: a CSV file's, as its reader found it (a workbook's numbers are numbers).
  ListReader(const Project& project, UnitSystem defaultUnits, bool workbook, char separator = ',')
      : defaultUnits_(defaultUnits), terms_{TextLanguage::Translated, workbook}, project_(project) {
    layout_.TakeSeparator(separator);
  }

  // The header's columns; the problem otherwise.
  QString ReadHeader(const CsvRecord& header) {
    if (const QString problem = ::ReadHeader(header, layout_); !problem.isEmpty())
      return Tr::tr("its header: %1").arg(problem);
    cells_.resize(static_cast<std::size_t>(layout_.Columns.size()));
    positions_.emplace(layout_, project_, terms_.ColumnLetters);
    import_.Own = positions_->OwnNames();
    return {};
  }
  [[nodiscard]] const BatchLayout& Layout() const { return layout_; }

  // A row's cells by input field (texts as the options read them), its own cells as the list
  // holds them.
  void Row(long long sheetRow, std::vector<QString> cells, QVector<SheetCell> own) {
    if (const qsizetype tooLong = ListPositions::TooLongOwnCell(own); tooLong >= 0)
      return Refuse(sheetRow, Tr::tr("%1: the cell holds more than %2 characters")
                                  .arg(SheetColumnName(layout_, OwnField(tooLong), terms_))
                                  .arg(MaxOwnText));
    if (!Counted(sheetRow)) return;
    cells_ = std::move(cells);
    texts_.Clear();
    for (qsizetype i = 0; i < layout_.Columns.size(); ++i) {
      QString& cell = cells_[static_cast<std::size_t>(i)];
      if (layout_.Own[i] || cell.isEmpty()) continue;  // an empty cell: the option is not given
      texts_.Set(layout_.Columns[i], &cell);
    }
    QStringList errors;
    if (const std::optional<QString> refusal = BuildRequest(texts_, defaultUnits_, request_)) {
      errors << *refusal;
    } else {
      Size(request_, result_, SizeDetail::Report);
      if (result_.State == Status::Rejected) errors = result_.Errors;
    }
    if (!errors.isEmpty()) {
      NameColumnsAndRow(errors, sheetRow, layout_, texts_, cells_, terms_);
      import_.Refused << errors.join(QStringLiteral("; "));
      return;
    }
    import_.Positions << positions_->PositionOf(sheetRow, own, SavedApplicationOf(request_, result_));
  }

  // A row refused before its options are read, with the reason.
  void Refuse(long long sheetRow, const QString& why) {
    if (!Counted(sheetRow)) return;
    QStringList errors{why};
    NameColumnsAndRow(errors, sheetRow, layout_, OptionTexts(), {}, terms_);
    import_.Refused << errors.first();
  }

  // Whether the row is within the rows read; the first one past them says so.
  bool Counted(long long sheetRow) {
    if (++rows_ <= MaxImportRows) return true;
    if (rows_ == MaxImportRows + 1)
      import_.Refused
          << Tr::tr("sheet row %1 and after: a list is read up to %2 rows").arg(sheetRow).arg(MaxImportRows);
    return false;
  }

  EnquiryImport Done(QString readAs) {
    import_.ReadAs = std::move(readAs);
    return std::move(import_);
  }

 private:
  // The input field of the own column at `index` among them.
  [[nodiscard]] qsizetype OwnField(qsizetype index) const {
    for (qsizetype field = 0; field < layout_.Own.size(); ++field)
      if (layout_.Own[field] && index-- == 0) return field;
    return -1;
  }

  const UnitSystem defaultUnits_;
  const SheetTerms terms_;
  const Project& project_;
  BatchLayout layout_;
  std::optional<ListPositions> positions_;  // once the header is read
  std::vector<QString> cells_;
  OptionTexts texts_;
  Request request_;
  SizeResult result_;
  EnquiryImport import_;
  int rows_ = 0;
};

EnquiryImport Failed(const QString& name, const QString& what) {
  EnquiryImport import;
  import.Problem = ListRefusal(name, what);
  return import;
}

}  // namespace

EnquiryImport ImportEnquiryCsv(const QByteArray& bytes, const QString& name, const Project& project,
                               UnitSystem defaultUnits) {
  std::istringstream in(bytes.toStdString());
  CsvReader reader(in);
  ListReader list(project, defaultUnits, false, reader.DetectSeparator());
  const BatchLayout& layout = list.Layout();
  CsvRecord record;
  if (reader.Next(record) != CsvReader::Outcome::Record) return Failed(name, Tr::tr("it has no header line"));
  if (const char* encoding = WideEncodingOf(record))
    return Failed(name, Tr::tr("it is %1; save it as UTF-8").arg(QLatin1String(encoding)));
  if (const QString problem = list.ReadHeader(record); !problem.isEmpty()) return Failed(name, problem);
  long long sheetRow = 1;
  while (reader.Next(record) == CsvReader::Outcome::Record) {
    ++sheetRow;
    if (IsBlankRecord(record, layout)) continue;
    if (const std::optional<QString> problem = RecordProblem(record, layout, TextLanguage::Translated)) {
      list.Refuse(sheetRow, *problem);
      continue;
    }
    std::vector<QString> cells(record.Fields.size());
    QVector<SheetCell> own;
    for (std::size_t i = 0; i < record.Fields.size(); ++i) {
      const std::string_view field = record.Fields[i];
      QString text = QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
      if (layout.Own[static_cast<qsizetype>(i)]) {
        own << SheetCell::OfText(std::move(text));
        continue;
      }
      // In a spreadsheet with a decimal comma, a number with a fraction is read with it.
      if (layout.ReadsDecimalComma(static_cast<qsizetype>(i))) text.replace(u',', u'.');
      cells[i] = std::move(text);
    }
    list.Row(sheetRow, std::move(cells), std::move(own));
  }
  return list.Done(
      (layout.DecimalComma
           ? Tr::tr("The enquiry list \"%1\" is read with its fields separated by semicolons and numbers "
                    "with a decimal comma, as its header has them.")
           : Tr::tr("The enquiry list \"%1\" is read with its fields separated by commas and numbers with a "
                    "decimal point, as its header has them."))
          .arg(name));
}

EnquiryImport ImportEnquiryWorkbook(const QByteArray& bytes, const QString& name, const Project& project,
                                    UnitSystem defaultUnits) {
  const WorkbookRead read = ReadWorkbookBytes(bytes, name);
  if (!read.Ok()) {
    EnquiryImport refused;
    refused.Problem = read.Problem;
    return refused;
  }
  const QVector<SheetRow>& rows = read.Sheet->Rows;
  if (rows.isEmpty() || rows.first().isEmpty())
    return Failed(name,
                  Tr::tr("the first row of the sheet \"%1\" holds no column names").arg(read.SheetName));
  // The header's names as a record, as a CSV file's header is one.
  std::vector<std::string> names;
  for (const SheetCell& cell : rows.first()) names.push_back(CellText(cell, u'.').toStdString());
  CsvRecord header;
  for (const std::string& text : names) header.Fields.emplace_back(text);
  ListReader list(project, defaultUnits, true);
  if (const QString problem = list.ReadHeader(header); !problem.isEmpty()) return Failed(name, problem);
  const BatchLayout& layout = list.Layout();
  const qsizetype columns = layout.Columns.size();
  for (int r = 1; r < rows.size(); ++r) {
    const SheetRow& row = rows.at(r);
    const long long sheetRow = r + 1;
    if (row.isEmpty()) continue;  // an empty row of the sheet, as a blank line of a CSV file
    if (row.size() > columns) {
      // A cell right of the header's columns belongs to no column.
      list.Refuse(sheetRow, Tr::tr("cell %1%2 is right of the last column of the header (%3)")
                                .arg(ColumnLetters(static_cast<int>(row.size() - 1)))
                                .arg(sheetRow)
                                .arg(ColumnLetters(static_cast<int>(columns - 1))));
      continue;
    }
    std::vector<QString> cells(static_cast<std::size_t>(columns));
    QVector<SheetCell> own;
    for (qsizetype i = 0; i < columns; ++i) {
      const SheetCell cell = i < row.size() ? row.at(i) : SheetCell{};
      if (layout.Own[i]) {
        // A workbook's number stays one; the rest are texts (an empty cell an empty one).
        own << (cell.Type == SheetCell::Kind::Number ? cell : SheetCell::OfText(CellText(cell, u'.')));
        continue;
      }
      cells[static_cast<std::size_t>(i)] = CellText(cell, u'.');
    }
    list.Row(sheetRow, std::move(cells), std::move(own));
  }
  return list.Done(
      Tr::tr("The enquiry list \"%1\" is read from its first sheet, \"%2\".").arg(name, read.SheetName));
}

EnquiryImport ImportEnquiryList(const QString& path, const Project& project, UnitSystem defaultUnits) {
  const QString name = QFileInfo(path).fileName();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return Failed(name, file.exists() ? Tr::tr("it cannot be read (%1)").arg(file.errorString())
                                      : Tr::tr("it does not exist"));
  if (file.size() > MaxImportFileBytes) return Failed(name, Tr::tr("it is larger than 32 MiB"));
  const QByteArray bytes = file.read(MaxImportFileBytes + 1);
  if (file.error() != QFileDevice::NoError)
    return Failed(name, Tr::tr("it cannot be read (%1)").arg(file.errorString()));
  if (bytes.size() > MaxImportFileBytes) return Failed(name, Tr::tr("it is larger than 32 MiB"));
  return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)
             ? ImportEnquiryWorkbook(bytes, name, project, defaultUnits)
             : ImportEnquiryCsv(bytes, name, project, defaultUnits);
}
