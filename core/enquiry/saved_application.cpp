#include "core/enquiry/saved_application.h"

#include "core/engine/application_texts.h"
#include "core/engine/option_choices.h"

#include <QFileInfo>

std::optional<QString> ReadOpenedFile(const QString& path, std::istream& in, OpenedFile& file) {
  if (path != u"-") {
    QString problem;
    std::optional<QByteArray> bytes = ReadBrennmoorFileBytes(path, problem);
    if (!bytes) return QStringLiteral("--open: %1").arg(problem);
    file.Bytes = std::move(*bytes);
    file.Name = QFileInfo(path).fileName();
    return std::nullopt;
  }
  char buffer[65536];
  file.Bytes.clear();
  while (in && file.Bytes.size() <= ApplicationFileMaxBytes) {
    in.read(buffer, sizeof buffer);
    file.Bytes.append(buffer, static_cast<qsizetype>(in.gcount()));
  }
  file.Name = QStringLiteral("-");
  return std::nullopt;
}

std::optional<QString> OpenApplication(const OpenedFile& file, OpenedApplication& opened) {
  const ApplicationRead read = ReadApplicationBytes(file.Bytes, file.Name);
  if (!read.Ok()) return QStringLiteral("--open: %1").arg(read.Problem);
  opened = OpenApplication(*read.Saved);
  return std::nullopt;
}

OpenedApplication OpenApplication(const SavedApplication& saved) {
  OpenedApplication opened;
  opened.Outcome = saved.Outcome;
  Request& base = opened.Base;
  base.Application = InputsOf(saved.Application);
  base.Limits = saved.Application.Fields.Limits;
  base.KeptSize = saved.Outcome.ChosenSize;
  // The connection size belongs to the filter size it was chosen for: the record keeps the
  // standard size, and the question is answered with the saved one for that filter size only.
  if (auto* line = std::get_if<TRLFilter>(&base.Application.Choices)) {
    if (const QChar size = line->ConnectionSize(); size != u' ')
      base.SavedConnection =
          Request::SavedConnectionSize{saved.Outcome.ChosenSize, ConnectionSizeItemFor(size)};
    line->ConnectionCode = RLConnectionCode(RLConnectionItemOf(*line));
  }
  return opened;
}

void NoteChangedOutcome(const OpenedApplication& opened, const OptionTexts& given, const Request& request,
                        SizeResult& result) {
  if (AnyResizes(given) || result.State == Status::Rejected) return;
  SavedOutcome now = OutcomeOf(result.Sized);
  const UnitSystem units = request.Application.Units;
  if (opened.Base.Application.Units != units) {
    // Converted numbers are rounded, and the drops move with them: only the part number counts.
    now.OperatingDrop = opened.Outcome.OperatingDrop;
    now.StartUpDrop = opened.Outcome.StartUpDrop;
  }
  const QString changed = ChangedOutcomeText(opened.Outcome, now, units, Separator);
  if (!changed.isEmpty()) result.Messages << changed.split(u'\n');
}

SavedApplication SavedApplicationOf(const Request& request, const SizeResult& result) {
  // The sized record holds what the suggestion's questions were answered with (the connection size).
  FilterApplication application = request.Application;
  application.Choices = result.Sized;
  // The fields as the window's checks leave them: in oil mode the oil's viscosities stand in the
  // viscosity fields, so that both programs save the same file for the same application.
  const TSelectionRecord& sized = result.Record();
  if (application.Fields.OilMode) {
    application.Fields.HotViscosityText = QString::number(sized.HotViscosity);
    application.Fields.ColdViscosityText = QString::number(sized.ColdViscosity);
  }
  application.Fields.Limits = PressureLimits{sized.HotLimit, sized.ColdLimit};
  return SavedApplication{InputsOf(application), OutcomeOf(result.Sized)};
}

QByteArray SavedApplicationBytes(const Request& request, const SizeResult& result) {
  const SavedApplication saved = SavedApplicationOf(request, result);
  return ApplicationFileBytes(saved.Application, saved.Outcome);
}
