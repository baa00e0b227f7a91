#pragma once
// tarnwick-size --batch: one application per CSV row, one output row per input row, in order.
//
// The header is read once into a table of columns (each an Option of size_request.h, so a new
// option is a new column as well); then each row's cells are read in place from a large block of
// input, become the option texts of one reused request, are sized, and written as one line into
// a reused output buffer, which goes out in blocks and whenever the input would make the command
// wait. A row allocates only for the few texts the request keeps past it, so that the batch runs
// in constant memory at the speed of the sizing.

#include "core/enquiry/csv_reader.h"
#include "core/units.h"

#include <QList>
#include <QString>

#include <iosfwd>

class CommandOutput;
struct SavedRows;

// Where a batch's order forms go: names relative to the folder (the current one when empty); an
// existing file is replaced only with Overwrite.
struct BatchFiles {
  QString OrderFormFolder;
  bool Overwrite = false;
  // --results: the results table goes to this file (CSV, or XLSX for a name ending in .xlsx),
  // written whole at the end, instead of to the output; empty for the output.
  QString Results;
  // The reader's bounds: the batch's own (enquiry/csv_reader.h) unless a test makes them small.
  CsvLimits Limits;
};

// Reads FILE, or `standardInput` for "-", and writes into `output`. The exit status: the highest
// of the rows' statuses, ExitRejected when the input or its header cannot be read, and
// ExitWriteFailed when the output cannot be written (the batch stops at the first failed write;
// the caller reports it). With `jobs` above 1 the rows are sized by that many threads and written
// in input order, byte for byte as by one; a batch with an order-form column runs on one thread.
// `kept`, when given, receives the header's layout and every row that is not rejected with its own
// cells, for --save (the batch then runs on one thread).
int RunBatch(const QString& path, std::istream& standardInput, CommandOutput& output, std::ostream& err,
             UnitSystem defaultUnits, int jobs = 1, const BatchFiles& files = {}, SavedRows* kept = nullptr);
