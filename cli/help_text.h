#pragma once
// tarnwick-size --help: every option, the output, the exit statuses and the batch, in the
// language of the texts.

#include <QString>

[[nodiscard]] QString HelpText();
