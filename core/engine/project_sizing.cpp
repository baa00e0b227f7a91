#include "engine/project_sizing.h"

#include "csv_field.h"
#include "engine/option_catalog.h"
#include "engine/suggest.h"
#include "number_format.h"
#include "text_language.h"
#include "units.h"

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
    if (keptSize_ == 0 || keptSize_ == outcome.Record().ChosenSize) return std::nullopt;
    return keptSize_;
  }
  std::optional<int> ChooseConnectionSize(const SuggestOutcome&,
                                          const ConnectionSizeChoice& offered) override {
    const int item = connectionSize_ == u'1' ? 1 : connectionSize_ == u'2' ? 2 : 0;
    return item < offered.Items.size() ? item : 0;
  }

 private:
  const int keptSize_;
  const QChar connectionSize_;
};

QChar ConnectionSizeOf(const FilterApplication& application) {
  const auto* line = std::get_if<TRLFilter>(&application.Choices);
  return line ? line->ConnectionSize() : u' ';
}

QString Shown(double bar, UnitSystem units, QChar separator) {
  return FormatFixed(ToDisplayPressure(bar, units), 7, units == UnitSystem::Metric ? 4 : 3, separator)
      .trimmed();
}

}  // namespace

PositionSizing SizePosition(const ProjectPosition& position, TextLanguage language) {
  PositionSizing sizing;
  const QChar connection = ConnectionSizeOf(position.Application);
  SavedAnswers answers(position.Outcome.ChosenSize, connection);
  SuggestOutcome outcome = Suggest(position.Application, answers, FieldRewrites::Skipped, language);
  if (outcome.End == SuggestEnd::OverrideRefused) {
    // The saved size no longer suits: the smallest suitable one, as a fresh suggestion finds it.
    SavedAnswers fresh(0, connection);
    outcome = Suggest(position.Application, fresh, FieldRewrites::Skipped, language);
  }
  switch (outcome.End) {
    case SuggestEnd::ChecksFailed:
      sizing.State = PositionState::Rejected;
      for (const Message& message : outcome.Check.Messages) sizing.Messages << message.Text;
      return sizing;
    case SuggestEnd::NoFilter:
      sizing.State = PositionState::NoFilter;
      sizing.Messages << NoFilterMessage(language);
      return sizing;
    case SuggestEnd::Settled:
      sizing.Outcome = OutcomeOf(outcome.Sized);
      sizing.Sized = outcome.Sized;
      sizing.State = outcome.OrderAllowed ? PositionState::Sized : PositionState::Refused;
      if (outcome.Refusal) sizing.Messages << outcome.Refusal->Text;
      return sizing;
    default:
      sizing.State = PositionState::Rejected;
      sizing.Messages << Text(QT_TRANSLATE_NOOP("ProjectSizing", "The suggestion could not be settled."),
                              language);
      return sizing;
  }
}

bool Orderable(const PositionSizing& sizing) {
  return sizing.State == PositionState::Sized;
}

QVector<ResultRow> ResultRows(const Project& project, const QVector<PositionSizing>& sizings, QChar separator,
                              TextLanguage language) {
  QVector<ResultRow> rows;
  for (int i = 0; i < project.Positions.size(); ++i) {
    const ProjectPosition& position = project.Positions.at(i);
    const PositionSizing& sizing = sizings.at(i);
    const UnitSystem units = position.Application.Units;
    const SavedOutcome& outcome = sizing.State == PositionState::AsSaved ? position.Outcome : sizing.Outcome;
    ResultRow row;
    row.Name = position.Name;
    row.Series = position.Application.TheSeries() == Series::HighPressure ? QStringLiteral("HK")
                                                                          : QStringLiteral("LK");
    row.Flow = position.Application.Fields.FlowText.trimmed() + u' ' + FlowUnit(units);
    row.Media = language == TextLanguage::Translated
                    ? OptionDisplayText(position.Application.Fields.MediaText)
                    : position.Application.Fields.MediaText;
    row.PartNumber = outcome.PartNumber.trimmed();
    row.ElementNumber = outcome.ElementNumber.trimmed();
    if (outcome.ChosenSize != 0)
      row.Drops = QStringLiteral("%1 / %2 %3")
                      .arg(Shown(outcome.OperatingDrop, units, separator),
                           Shown(outcome.StartUpDrop, units, separator), PressureUnit(units));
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

QByteArray ResultsCsv(const Project& project, const QVector<PositionSizing>& sizings) {
  std::string csv = "position,series,flow,media,part_number,element_number,drops,status\n";
  std::string scratch;
  for (const ResultRow& row : ResultRows(project, sizings, u'.', TextLanguage::Source)) {
    bool first = true;
    for (const QString* field : {&row.Name, &row.Series, &row.Flow, &row.Media, &row.PartNumber,
                                 &row.ElementNumber, &row.Drops, &row.Status}) {
      if (!first) csv += ',';
      first = false;
      const std::size_t start = csv.size();
      csv += field->toStdString();
      QuoteCsvField(csv, start, scratch);
    }
    csv += '\n';
  }
  return QByteArray::fromStdString(csv);
}
