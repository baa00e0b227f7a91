#pragma once
// The rules of which options of tarnwick-size go together, for a batch and for one application:
// the first rule broken, in the order of the tables, gives the refusal.

#include "cli/command_line.h"

#include <QString>
#include <QStringList>

#include <optional>

[[nodiscard]] std::optional<QString> BatchUsageRefusal(const CommandLine& line, const QStringList& arguments);
// `json`: --json among the arguments, as the refusal is given.
[[nodiscard]] std::optional<QString> SingleUsageRefusal(const CommandLine& line, const QStringList& arguments,
                                                        bool json);
