/*
 * Sizes saved positions again with prepared answers in place of a user, and turns the results into
 * display rows, a table of typed cells, CSV bytes and a workbook. SizePosition runs Suggest and
 * sorts the end it reaches into a state, messages and an outcome. ResultRows words project and
 * sizings for one language and separator; ResultsTable takes most texts from those rows but builds
 * the flow and drop cells from the position and outcome, and both exports write that table.
 * Positions and sizings are matched by index alone, so the two lists must keep the same order and
 * length.
 */
#include "core/engine/project_sizing.h"

#include "core/csv_field.h"
#include "core/engine/calc_view.h"
#include "core/engine/option_catalog.h"
#include "core/engine/suggest.h"
#include "core/number_format.h"
#include "core/spreadsheet/workbook_writer.h"
#include "core/text_language.h"
#include "core/units.h"

#include <QCoreApplication>

#include <string>

namespace {

// `source` is marked with QT_TRANSLATE_NOOP("ProjectSizing", ...).
QString Text(const char* source, TextLanguage language) {
  return LanguageText(language, "ProjectSizing", source);
}

// The window's answers to a file it opens: the saved size, the saved connection size.
class SavedAnswers : public SuggestDialogue {
 public:
  SavedAnswers(int keptSize, QChar connectionSize) : keptSize_(keptSize), connectionSize_(connectionSize) {}
  std::optional<int> ChooseSize(const SuggestOutcome& outcome) override {
    // With no saved size (0), or when the search already chose the saved one, there is nothing to
    // override. Saved 4 against a found 3 gives 4; saved 3 against 3 gives no answer.
    if (keptSize_ == 0 || keptSize_ == outcome.Record().ChosenSize) return std::nullopt;
    return keptSize_;
  }
  std::optional<int> ChooseConnectionSize(const SuggestOutcome&,
                                          const ConnectionSizeChoice& offered) override {
    // The answer is an item index: '1' gives 1, '2' gives 2, and a blank or any other character
    // gives 0.
    const int item = connectionSize_ == u'1' ? 1 : connectionSize_ == u'2' ? 2 : 0;
    // A saved size beyond the items offered falls back to the first item, so the index stays
    // inside a list that has items.
    return item < offered.Items.size() ? item : 0;
  }

 private:
  const int keptSize_;
  const QChar connectionSize_;
};

QChar ConnectionSizeOf(const FilterApplication& application) {
  // Only the return-line record has a connection size; for the other series the blank leads
  // ChooseConnectionSize to item 0.
  const auto* line = std::get_if<TRLFilter>(&application.Choices);
  return line ? line->ConnectionSize() : u' ';
}

// A drop as the calculations dialog shows it, without its leading blanks.
QString Shown(double bar, UnitSystem units, QChar separator) {
  return CalcDropText(bar, units, separator).trimmed();
}

}  // namespace

PositionSizing SizePosition(const ProjectPosition& position, TextLanguage language) {
  PositionSizing sizing;
  const QChar connection = ConnectionSizeOf(position.Application);
  // The saved size comes from the position's outcome, not from the record in its application,
  // while the connection size comes from that record.
  SavedAnswers answers(position.Outcome.ChosenSize, connection);
  SuggestOutcome outcome = Suggest(position.Application, answers, FieldRewrites::Skipped, language);
  if (outcome.End == SuggestEnd::OverrideRefused) {
    // The saved size no longer suits: the smallest suitable one, as a fresh suggestion finds it.
    SavedAnswers fresh(0, connection);
    // A kept size of 0 makes ChooseSize give no override, so this run cannot ask for the refused
    // size again. Its outcome replaces the first one entirely, and the switch below judges only
    // the last run.
    outcome = Suggest(position.Application, fresh, FieldRewrites::Skipped, language);
  }
  switch (outcome.End) {
    case SuggestEnd::ChecksFailed:
      sizing.State = PositionState::Rejected;
      for (const Message& message : outcome.Check.Messages) sizing.Messages << message.Text;
      // Outcome keeps its defaults here, ChosenSize 0 and empty numbers, which is what makes the
      // results show no part number or drops for a position that failed.
      return sizing;
    case SuggestEnd::NoFilter:
      sizing.State = PositionState::NoFilter;
      sizing.Messages << NoFilterMessage(language);
      return sizing;
    case SuggestEnd::Settled:
      sizing.Outcome = OutcomeOf(outcome.Sized);
      sizing.Sized = outcome.Sized;
      // A refused order still carries its outcome and record, so its numbers and drops appear in
      // the results; only the state keeps it from being orderable.
      sizing.State = outcome.OrderAllowed ? PositionState::Sized : PositionState::Refused;
      if (outcome.Refusal) sizing.Messages << outcome.Refusal->Text;
      return sizing;
    // Any other end lands here, including an override refused in the second run, so every path
    // returns a state other than AsSaved.
    default:
      sizing.State = PositionState::Rejected;
      sizing.Messages << Text(QT_TRANSLATE_NOOP("ProjectSizing", "The suggestion could not be settled."),
                              language);
      return sizing;
  }
}

bool Orderable(const PositionSizing& sizing) {
  // AsSaved does not count, even where the file holds a part number: the position has to be sized
  // again first.
  return sizing.State == PositionState::Sized;
}

QVector<ResultRow> ResultRows(const Project& project, const QVector<PositionSizing>& sizings, QChar separator,
                              TextLanguage language) {
  QVector<ResultRow> rows;
  for (int i = 0; i < project.Positions.size(); ++i) {
    const ProjectPosition& position = project.Positions.at(i);
    // Reads by the position's index, so a list of sizings shorter than the positions would be read
    // past its end.
    const PositionSizing& sizing = sizings.at(i);
    const UnitSystem units = position.Application.Units;
    // A sizing still AsSaved has an empty Outcome of its own, so the file's is used; after a new
    // sizing the file's is ignored, even if no filter was found.
    const SavedOutcome& outcome = sizing.State == PositionState::AsSaved ? position.Outcome : sizing.Outcome;
    ResultRow row;
    row.Name = position.Name;
    row.Series = position.Application.TheSeries() == Series::HighPressure ? QStringLiteral("HK")
                                                                          : QStringLiteral("LK");
    row.Flow = position.Application.Fields.FlowText.trimmed() + u' ' + FlowUnit(units);
    row.Media = language == TextLanguage::Translated
                    ? OptionDisplayText(position.Application.Fields.MediaText)
                    : position.Application.Fields.MediaText;
    // Composed numbers can end in blanks, for instance where the connection size is blank and no
    // options follow; the blanks inside are kept.
    row.PartNumber = outcome.PartNumber.trimmed();
    row.ElementNumber = outcome.ElementNumber.trimmed();
    // Without a chosen size the drops are zeros that mean nothing, so the text stays empty.
    if (outcome.ChosenSize != 0)
      row.Drops = QStringLiteral("%1 / %2 %3")
                      .arg(Shown(outcome.OperatingDrop, units, separator),
                           Shown(outcome.StartUpDrop, units, separator), PressureUnit(units));
    // There is no default: a state added to the enum needs a case here, or its row has an empty
    // status.
    switch (sizing.State) {
      case PositionState::AsSaved:
        row.Status = outcome.ChosenSize != 0
                         ? Text(QT_TRANSLATE_NOOP("ProjectSizing", "as saved"), language)
                         : Text(QT_TRANSLATE_NOOP("ProjectSizing", "not sized"), language);
        break;
      case PositionState::Sized:
        row.Status = Text(QT_TRANSLATE_NOOP("ProjectSizing", "ok"), language);
        break;
      case PositionState::Refused:
        row.Status = Text(QT_TRANSLATE_NOOP("ProjectSizing", "refused: "), language) +
                     sizing.Messages.join(QStringLiteral("; "));
        break;
      case PositionState::NoFilter:
        row.Status = Text(QT_TRANSLATE_NOOP("ProjectSizing", "no filter"), language);
        break;
      case PositionState::Rejected:
        row.Status = Text(QT_TRANSLATE_NOOP("ProjectSizing", "rejected: "), language) +
                     sizing.Messages.join(QStringLiteral("; "));
        break;
    }
    rows << row;
  }
  return rows;
}

namespace {

// A number as the table shows it: `shown`, and the value it reads as; a text when it reads as none.
SheetCell ShownNumber(const QString& shown) {
  // Parses with a full stop whatever the user's locale, so `shown` must have been made with that
  // separator. The cell's value is therefore the rounded number, not the full drop.
  const std::optional<double> value = ParseDecimal(shown, u'.');
  if (!value) return SheetCell::OfText(shown);
  SheetCell cell = SheetCell::OfNumber(*value);
  // ResultsCsv prefers a cell's text to its value, so this keeps the digits exactly as shown,
  // trailing zeros included.
  cell.Text = shown;
  return cell;
}

}  // namespace

SheetTable ResultsTable(const Project& project, const QVector<PositionSizing>& sizings) {
  const QStringList own = OwnColumns(project);
  SheetTable table;
  SheetRow header{SheetCell::OfText(QStringLiteral("position"))};
  for (const QString& column : own) header << SheetCell::OfText(column);
  // These nine names must stay in the order in which the cells are appended below, after the name
  // and the own columns.
  for (const char* name : {"series", "units", "flow", "media", "part_number", "element_number",
                           "operating_drop", "start_up_drop", "status"})
    header << SheetCell::OfText(QString::fromLatin1(name));
  table.Rows << header;
  const QVector<ResultRow> rows = ResultRows(project, sizings, u'.', TextLanguage::Source);
  for (int i = 0; i < rows.size(); ++i) {
    const ResultRow& row = rows.at(i);
    const ProjectPosition& position = project.Positions.at(i);
    const UnitSystem units = position.Application.Units;
    // The same choice as in ResultRows, made again because a row holds both drops joined in one
    // text with their unit, while the table needs them apart.
    const SavedOutcome& outcome =
        sizings.at(i).State == PositionState::AsSaved ? position.Outcome : sizings.at(i).Outcome;
    SheetRow cells{SheetCell::OfText(row.Name)};
    for (const QString& column : own) {
      const SheetCell value = OwnValue(position, column);
      cells << (value.IsEmpty() ? SheetCell::OfText(QString()) : value);
    }
    // Taken from the field because the row's flow has the unit appended and would not parse. A
    // field of " 120 " becomes a number cell with text "120" and value 120.
    const QString flow = position.Application.Fields.FlowText.trimmed();
    const std::optional<int> flowNumber = ParseInteger(flow);
    cells << SheetCell::OfText(row.Series)
          << SheetCell::OfText(units == UnitSystem::Metric ? QStringLiteral("metric") : QStringLiteral("us"))
          << (flowNumber ? SheetCell{SheetCell::Kind::Number, flow, static_cast<double>(*flowNumber)}
                         : SheetCell::OfText(flow))
          << SheetCell::OfText(row.Media) << SheetCell::OfText(row.PartNumber)
          << SheetCell::OfText(row.ElementNumber);
    // Two cells are added either way, so the status stays in its column when no size is chosen.
    for (const double drop : {outcome.OperatingDrop, outcome.StartUpDrop})
      cells << (outcome.ChosenSize != 0 ? ShownNumber(Shown(drop, units, u'.'))
                                        : SheetCell::OfText(QString()));
    cells << SheetCell::OfText(row.Status);
    table.Rows << cells;
  }
  return table;
}

QByteArray ResultsCsv(const Project& project, const QVector<PositionSizing>& sizings) {
  std::string csv;
  std::string scratch;
  for (const SheetRow& row : ResultsTable(project, sizings).Rows) {
    for (int i = 0; i < row.size(); ++i) {
      if (i > 0) csv += ',';
      const SheetCell& cell = row.at(i);
      // Marks where this field begins, after the comma, so that quoting applies to the field and
      // leaves the separator and earlier fields alone.
      const std::size_t start = csv.size();
      csv += (cell.Text.isEmpty() ? CellText(cell, u'.') : cell.Text).toStdString();
      QuoteCsvField(csv, start, scratch);
    }
    csv += '\n';
  }
  return QByteArray::fromStdString(csv);
}

FileWriteResult WriteResultsWorkbook(const QString& path, const Project& project,
                                     const QVector<PositionSizing>& sizings) {
  return WriteWorkbookFile(path, QStringLiteral("Results"), ResultsTable(project, sizings));
}
