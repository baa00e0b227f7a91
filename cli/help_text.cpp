/*
 * Supplies the text of --help as one translatable string. The wording is fixed at build time and
 * nothing is filled in from the parser or from the batch's output, so the options, limits, column
 * names and exit statuses in it are copies that must be kept in step by hand. The language is
 * settled at the moment of the call by the translators then installed.
 */
#include "cli/help_text.h"

#include <QCoreApplication>

// Copies to check when the code changes: the range 1 to 64 of --jobs is MaxJobs in
// cli/command_line.h; the batch's columns, from row to the optional units, stand in the order of
// the OutputColumns table in cli/batch_output.cpp; and the five status words are those StatusName
// returns there. The tool's own options, such as --results or --compare, are named one by one in
// ParseCommandLine, so a new one needs an entry both there and here. Since the translation is
// looked up at each call, a caller must install the translator before asking for the text, or it
// gets the English.
QString HelpText() {
  // The English text is itself the key of the translation, so changing even one blank or line
  // break loses the translated help until the translation file is updated, and the whole text
  // falls back to English. The adjacent literals join into a single string, hence a single entry
  // to translate. In the raw parts every blank and line break is printed as it stands:
  // continuation lines are aligned by hand and must not follow the code's indentation, and
  // sequences such as \t or \x1b appear literally. A closing parenthesis directly followed by a
  // double quote would end a raw part early.
  return QCoreApplication::translate(
      "SizeCommand",
      R"(Usage: tarnwick-size --series HK|LK [options]
       tarnwick-size --batch FILE|- [--jobs N] [--order-form-dir DIR] [--overwrite] [--results FILE]
                     [--save PROJECT]
       tarnwick-size --open PROJECT [--save PROJECT] [--order-form FILE]

Sizes a filter of the high-pressure (HK) or return-line (LK) series without windows: the same
checks, messages, numbers and part numbers as "Suggest Filter" in Tarnwick.

Options:
  --series HK|LK          filter series (required)
  --units metric|us       unit system of every number in and out; default: from the regional
                          setting, as Tarnwick decides it (only "United States" gives us)
  --language en|de        language of the texts (report, messages, order form, this help);
                          default: the locale's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), English
                          for a language without a translation. Codes, part numbers, JSON keys
                          and the batch's CSV stay as they are in any language
  --oil TEXT              an entry of the oil lists, e.g. "Shell Tellus T 46" (case and runs of
                          blanks do not matter); its grade follows the oil-list rule. Oil mode
  --grade N               an ISO viscosity grade (1 to 1500). Oil mode
  --hot-temp N            hot temperature, whole number, deg C or deg F (oil mode; default 0)
  --cold-temp N           cold temperature (oil mode; default 0)
  --hot-viscosity N       hot viscosity in cSt (viscosity mode, that is without --oil and
                          --grade; default 30)
  --cold-viscosity N      cold viscosity in cSt (viscosity mode; default 30)
  --flow N                flow rate, whole number, l/min or US gal/min
  --media L               filter media letter: HK A B C D E F G H; LK A B D E G N S
  --micron N              micron rating 3 5 10 20 25 40 60 (LK also 100); media and micron
                          together, in a combination the media dialog offers
  --seal B|E|V            seal NBR, EPDM or FPM (default B)
  --connection L          HK: B N U F G; LK: B N U F (default B)
  --valve L               HK only: O B R N M (default O)
  --indicator CODE        HK: V A E P; LK: M, "G 42", "G 110", "G 220" (default none)
  --voltage 024|110|220   HK: required with indicator P, refused otherwise
  --thermostop            HK: indicator with thermostop (needs an indicator)
  --indicator-pos 1|cover|2
                          LK: indicator position, required with an indicator
  --leakage 1|cover|2     LK: leakage-oil connection at that position (default none)
  --threaded-outlet       LK: threaded outlet
  --connection-size 0|1|2 LK: the standard (0), second (1) or third (2) connection size of the
                          chosen filter size; not with the SAE flange (default 0)
  --hot-limit X           permitted operating pressure drop in bar or psi
  --cold-limit X          permitted start-up pressure drop in bar or psi; both are checked as
                          the pressure-limit dialog's OK checks them (default: the series'
                          standard limits; a limit not given stands at its standard value)
  --size N                take size N (1 to 6) instead of the recommended one; accepted only for
                          a suitable size, as "Override" in the calculations dialog
  --order-form FILE       also write the order form of the application as a one-page PDF
                          (A4; Letter in US customary units), as Tarnwick prints it; only when
                          the exit status is 0. Its numbers and date follow the regional
                          settings, as in Tarnwick. Only a regular file (or a new name) is
                          replaced, through a symbolic link where FILE is one
  --company TEXT          customer name on the order form
  --application TEXT      filter application on the order form
  --order-ref TEXT        order reference on the order form (written in capitals)
  --open FILE|-           size a saved application (.brennmoor; - for standard input): its
                          values stand for the options not given, and an option given replaces
                          the file's value (with --oil or --grade the oil, with a viscosity the
                          oil and that viscosity, with --media the media and micron); its
                          numbers are converted when --units names the other unit system. Sized
                          as saved (no option but --units, --order-form and the order details),
                          it keeps the size saved as chosen while that is suitable, and the
                          report says when the part number or the drops differ from the saved
                          ones; a saved connection size holds for its filter size only. A
                          project (several positions) has each position sized again, with the
                          options given over its own: the batch's CSV with its units column,
                          one row for each position in the project's order; --save then saves
                          the project with a new revision, and --order-form writes one PDF of
                          the summary pages (customer, positions with part and element numbers,
                          date, revision) and the order form of each position that may be
                          ordered
  --save FILE|-           also save the sized application as FILE (.brennmoor), as Tarnwick
                          saves it; not when the input is rejected, nor over a write-protected
                          file; - writes it to standard output in place of the report. With
                          --batch: the rows not rejected as a project, each position named by
                          its application column ("Row N" without one), its revisions
                          continuing those of a project saved over
  --json                  one JSON object instead of the readable report
  --compare               after the readable report, all six sizes side by side (drops,
                          limits, margins in percent, nominal flow and the share of it used,
                          every failing reason, the numbers of each suitable size) and, when no
                          size is suitable, what would fit
  --chart FILE            also write the pressure-drop chart of the calculations dialog for this
                          application to FILE: SVG, or PNG for a name ending in .png; the chosen
                          size is emphasised (none when no size is suitable)
  --batch FILE|-          size one application per CSV row of FILE (- for standard input)
  --jobs N                with --batch: size the rows in N threads (1 to 64; default 1); the
                          output is the same, in the same order
  --order-form-dir DIR    with --batch: the folder the order-form column's names are in
                          (default: the current folder)
  --overwrite             with --batch: an order form replaces an existing file of its name
  --results FILE          with --batch: write the results table to FILE instead of standard
                          output: CSV, or an XLSX workbook for a name ending in .xlsx; written
                          whole at the end (the table is held in memory until then)
  --help                  this text
  --version               the version

Codes may also be given as the windows' item texts ("EPDM", "Pressure Gauge"). An empty --seal,
--connection or --valve leaves that choice unspecified, and an empty --oil leaves the oil
unspecified, as in the window; the checks then report it. Without --flow, or without --media and
--micron, the checks report the missing value as the window does. Numbers are read and written
with a full stop as the decimal separator.

Output:
  A readable report on standard output. With --json one object: series, units, pressure_unit,
  mode, oil, grade, hot_temp, cold_temp (null in viscosity mode), hot_viscosity, cold_viscosity,
  flow, hot_limit, cold_limit, sizes (six, each with size, code, the three verdicts, table:
  the base-line, operating and start-up rows of viscosity, multiplier, element, housing and
  assembly drop, operating_margin and start_up_margin: what is left of each limit as a fraction
  of it, below 0 above the limit, nominal_flow in l/min or gal/min, and reasons: every failing
  verdict, flow_too_high, operating_too_high, start_up_too_high), recommended_size, chosen_size
  (0 for none), part_number, element_number, operating_drop, start_up_drop (null for none),
  order_allowed, messages (advisories of the limits, then what the window shows after the
  search) and alternatives (empty unless no size is suitable: each a change that makes one
  suitable, smallest size first, then the lower flows; kind media with media and micron, limits
  with hot_limit, cold_limit, hot_above_recommendation and cold_above_recommendation, cold_temp
  with cold_temp, or flow with flow; change in words; and size, code, part_number,
  element_number, operating_drop and start_up_drop of the size it gives). Pressures are in bar
  or psi, as the unit system in force.

  Example, the sizes compared for an enquiry that no size suits:
    tarnwick-size --series LK --grade 46 --hot-temp 50 --cold-temp 5 --flow 180 \)"
      // The line break apart: lupdate joins the lines of a raw string at a "\".
      "\n"
      R"(                  --media G --micron 10 --indicator M --indicator-pos 1 --compare

  Rejected input gives the window's messages in its order: one a line on
  standard error, or {"errors": [...]} on standard output with --json.

Exit status:
  0  a suitable size was found and may be ordered
  1  no size is suitable, or the SAE-flange rule refuses the order (LK sizes 1 to 4)
  2  the input was rejected (the window's messages), the command line is wrong, the tool ran
     out of memory, or the order form, the chart or the saved application cannot be written
     (no report then)
  3  the output could not be written (a full disk, a closed standard output, a reader gone
     away); standard error says why, and a batch stops at the first failed write

  The order form, the chart and the saved application are made and written aside first, and
  put in place (each replacing its file whole) only after the report has gone out: when any
  cannot be made or written, or the status is 3, no file is changed. A file --open cannot
  take gives status 2 with the reason. Should the last step, putting a file
  in place, fail after the report, standard error says so and the status is 2. When
  the file is in place but its folder cannot be synced (so whether it survives a system
  crash is not known), standard error says that and the status stays. An empty name
  (--order-form '', --save '') is refused with status 2.

Batch:
  The first CSV line names the columns after the long options without dashes (series, oil,
  hot-temp, flow, media, micron, ...); any subset in any order, series required. An empty cell
  means the option is not given; thermostop and threaded-outlet take 1, 0, true, false, yes or
  no. Quoting follows RFC 4180 in and out ("Shell Tellus T  46", "1"""); a row with text after a
  closing quote ("12"5) is rejected. A header with semicolons and no comma makes a semicolon
  CSV, as a spreadsheet with a decimal comma saves it: numbers are read and written with a
  decimal comma, and standard error says so. A column the sizing does not know is the user's
  own: it goes through to the results, after the row number, and standard error names it once.
  Each input row gives one output row, in order; the rows go out in blocks, and at once
  whenever no more input is at hand:
    row,[own columns,]status,part_number,element_number,recommended_size,chosen_size,
    hot_viscosity,cold_viscosity,operating_drop,start_up_drop,message,alternative[,units]
  status is ok, no-filter, refused, rejected or form-not-written; message holds the messages,
  joined by "; ", a rejected row's starting with its row in the sheet (the header is row 1)
  and naming the columns; drops are rounded as the calculations dialog shows them, part
  numbers as the order form prints them; units comes when the input has a units column;
  alternative, on a no-filter row, the first change --compare lists and the part number it
  gives ("Filter media Paper (D)  10 micron: LK 070 D10 B/B  M1"), empty when none fits.
  An order-form column names the PDF of each row's order form (empty: none), with the columns
  company, application and order-ref; only ok rows get one, and a file that cannot be written
  keeps its row's sizing, with the status form-not-written and the reason in the message; a
  batch with that column is sized by one thread, whatever --jobs
  says. The names are relative to --order-form-dir; an absolute name, '.' or '..', a name
  through a symbolic link, a name with a control character or a bidirectional control, the
  input or output file, the program's own files and settings files (in the program's folder
  every name they have there, the file there or not), a name an earlier row used, and an
  existing file without --overwrite are refused for that row. A
  row longer than 1 MiB or with more than 256 fields is rejected, and reading goes on at its
  end (the first line end outside quotes: one record is one row, whatever it holds); a row
  that does not end within 1 GiB stops the batch with status 2. Input in
  UTF-16 or UTF-32 is refused with status 2: save it as UTF-8. A rejected row does not stop
  the batch. The exit status is 0 when every row is ok, otherwise the highest status of its
  rows (1 for no-filter or refused, 2 for rejected or form-not-written); 2 without any output
  row when the file or
  its header cannot be read; 3 when the output cannot be written.

File names are taken as the bytes given, UTF-8 or not. Messages show control characters from
the input escaped: \0 for NUL, \t, \n and \r, \x1b for the other control characters, \u009b for
those from U+0080 to U+009F, and \xe9 for a byte of a file name that is not UTF-8.
)");
}
