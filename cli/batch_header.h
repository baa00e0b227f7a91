#pragma once
// The header line of a batch's CSV input: its column names, each the long name of an option, read
// into the option of each column; and names from the input as the batch's messages quote them.

#include "size_request.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct CsvRecord;

// "UTF-16" or "UTF-32" when the header's bytes are of that encoding (by its byte order mark, or by
// the NUL bytes that text of it holds); null otherwise.
[[nodiscard]] const char* WideEncodingOf(const CsvRecord& header);

// The header's column names, lower case and trimmed, as options; the problem otherwise.
[[nodiscard]] QString ReadHeader(const CsvRecord& header, QVector<Option>& columns, QStringList& names);

// A name from the input in a message: in quotes, cut after 40 characters.
[[nodiscard]] QString Quoted(const QString& text);
