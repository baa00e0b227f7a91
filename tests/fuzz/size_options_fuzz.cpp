// The options of tarnwick-size: the command-line parser, the request built from the options, the
// sizing run and the report. Input: the arguments as UTF-8 text, one a line.
//
// Properties: the parser either refuses with a message or keeps only known options; the command
// ends with status 0, 1 or 2; a refusal says why; with --json the output is one JSON object,
// {"errors": [...]} for a rejection, and a size that may be ordered has a part number. A --batch
// other than standard input, an --order-form and a --chart are not run (the fuzzer reads and
// writes no files).

#include "core/enquiry/size_request.h"

#include "cli/command_line.h"
#include "cli/size_command.h"

#include "tests/fuzz/fuzz_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = InputText(data, size);
  const QStringList arguments = text.isEmpty() ? QStringList() : text.split(u'\n');

  CommandLine line;
  const std::optional<QString> refusal = ParseCommandLine(arguments, line);
  const bool usageError = refusal.has_value();
  if (usageError) Require(!refusal->isEmpty(), "a refused command line says why", text);
  if (!usageError) {
    for (auto it = line.Values.cbegin(); it != line.Values.cend(); ++it)
      Require(FindOption(it.key()) != nullptr, "the parser keeps only known options", it.key());
    if (line.BatchPath && *line.BatchPath != u"-") return 0;
    if (line.Values.contains(QStringLiteral("order-form")) || line.ChartPath) return 0;
  }

  std::istringstream in;  // an empty standard input for --batch -
  std::ostringstream out, err;
  const int status = RunSizeCommand(arguments, in, out, err);
  Require(status == ExitSuitable || status == ExitNoFilter || status == ExitRejected,
          "the exit status is 0, 1 or 2", QString::number(status));
  if (usageError) Require(status == ExitRejected, "a refused command line exits with 2");

  const bool json = arguments.contains(QLatin1String("--json"));
  if (status == ExitRejected && !json) Require(!err.str().empty(), "a rejection says why on standard error");
  if (!json || line.Help || line.Version) return 0;
  if (!usageError && line.BatchPath) return 0;  // refused with a plain message: a batch writes CSV

  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(out.str()), &parseError);
  Require(parseError.error == QJsonParseError::NoError && document.isObject(),
          "--json writes one JSON object", QString::fromStdString(out.str()));
  const QJsonObject object = document.object();
  if (status == ExitRejected) {
    const QJsonArray errors = object.value(QStringLiteral("errors")).toArray();
    Require(!errors.isEmpty() && !errors.first().toString().isEmpty(), "a JSON rejection lists its errors");
  } else {
    const int chosen = object.value(QStringLiteral("chosen_size")).toInt(-1);
    Require(chosen >= 0 && chosen <= 6, "the chosen size is 0 to 6", QString::number(chosen));
    if (status == ExitSuitable) {
      Require(chosen >= 1, "a suitable result has a size");
      Require(!object.value(QStringLiteral("part_number")).toString().isEmpty(),
              "a suitable result has a part number");
      Require(object.value(QStringLiteral("order_allowed")).toBool(), "a suitable result may be ordered");
    }
  }
  return 0;
}
