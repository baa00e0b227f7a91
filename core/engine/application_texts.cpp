/*
 * Turns file names and pairs of saved outcomes into translated sentences for the user. The
 * comparing functions decide for themselves whether a difference is worth telling, and an empty
 * text tells the caller to show nothing. Part numbers pass through one helper, so a missing number
 * reads the same in each sentence. No state is kept between calls.
 */
#include "core/engine/application_texts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace {

// Gives the free functions a tr() with the context ApplicationTexts; translations are looked up
// under that name, so renaming it loses them.
struct Tr {
  Q_DECLARE_TR_FUNCTIONS(ApplicationTexts)
};

QString UnitSystemName(UnitSystem units) {
  return units == UnitSystem::Metric ? Tr::tr("metric units") : Tr::tr("US units");
}

QString PartNumberOrNone(const QString& number) {
  return number.isEmpty() ? Tr::tr("none") : QStringLiteral("\"%1\"").arg(number);
}

}  // namespace

QString ApplicationFileFilter() {
  return Tr::tr("Brennmoor applications (*%1)").arg(QLatin1String(ApplicationFileSuffix));
}

QString WithApplicationSuffix(const QString& path) {
  // suffix() is what follows the last dot: "pump" gains the suffix, while "pump.v2" already counts
  // as having one and stays as it is.
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + QLatin1String(ApplicationFileSuffix);
}

QString UnsavedChangesText(const QString& fileName) {
  return Tr::tr("The application \"%1\" has unsaved changes. Do you want to save them?").arg(fileName);
}

QString SaveFailedText(const QString& fileName, const QString& reason) {
  // Both places are filled in one arg() call, so a "%2" inside a file name is not replaced by the
  // reason.
  return Tr::tr("The application could not be saved to \"%1\": %2").arg(fileName, reason);
}

QString ChangedOutcomeText(const SavedOutcome& saved, const SavedOutcome& now, UnitSystem units,
                           QChar decimalSeparator) {
  QStringList lines;
  if (saved.PartNumber != now.PartNumber)
    lines << Tr::tr("The part number has changed since the application was saved: it was %1, it is now %2.")
                 .arg(PartNumberOrNone(saved.PartNumber), PartNumberOrNone(now.PartNumber));
  // Drops compared as the window shows them: a difference no one can see is none.
  const auto drops = [&](const SavedOutcome& outcome) {
    return Tr::tr("%1 operating, %2 at start-up")
        .arg(PressureText(outcome.OperatingDrop, units, decimalSeparator),
             PressureText(outcome.StartUpDrop, units, decimalSeparator));
  };
  // A ChosenSize of 0 on either side skips the drops, leaving only the part number line.
  if (saved.ChosenSize != 0 && now.ChosenSize != 0 && drops(saved) != drops(now))
    lines << Tr::tr(
                 "The pressure drops have changed since the application was saved: they were %1, they are "
                 "now %2.")
                 .arg(drops(saved), drops(now));
  return lines.join(QLatin1Char('\n'));
}

QString ConvertedOutcomeText(const SavedOutcome& before, const SavedOutcome& after, UnitSystem units) {
  if (before.PartNumber == after.PartNumber) return {};
  return Tr::tr("With the numbers converted to %1, the part number has changed: it was %2, it is now %3.")
      .arg(UnitSystemName(units), PartNumberOrNone(before.PartNumber), PartNumberOrNone(after.PartNumber));
}
