/*
 * Reads the first sheet of an XLSX workbook, from a file or from bytes, into a table of cells
 * within the given limits. The bytes are opened as a ZIP archive; relationships lead from the
 * package to the workbook and on to the sheet and its shared strings; SheetReader then puts each
 * cell in its place. A problem found after the archive is open is thrown as Refused from wherever
 * it is met, and ReadWorkbookBytes turns it into the Problem of its result. The archive borrows
 * the bytes and the limits, so both must outlive it.
 */
#include "core/spreadsheet/workbook_reader.h"

#include "core/engine/application_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

#include <cmath>
#include <memory>

namespace {

// Gives the functions and classes below a tr() whose texts belong to the translation context
// Workbook.
struct Tr {
  Q_DECLARE_TR_FUNCTIONS(Workbook)
};

// A whole number of mebibytes is written as such, 3145728 as "3 MiB"; any other size is given
// exactly, 1500 as "1500 bytes", so that a message never shows a rounded limit.
QString MiB(qint64 bytes) {
  return bytes % (1 << 20) == 0 ? Tr::tr("%1 MiB").arg(bytes >> 20) : Tr::tr("%1 bytes").arg(bytes);
}

// A problem met while reading: what is wrong, in the message's words.
struct Refused {
  QString What;
};

// The archive, opened from the file's bytes, and its parts read within the bounds.
class Archive {
 public:
  // The 0 passed with the buffer leaves the bytes in the caller's ownership: libzip reads them in
  // place for as long as the archive is open. A failure leaves archive_ null and its reason in
  // problem_, so Opened() has to be asked before Entries() or Part().
  Archive(const QByteArray& bytes, const WorkbookLimits& limits) : limits_(limits) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &error);
    if (source) {
      archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
      // A successful open hands the source over to the archive, which frees it later; after a
      // failed one it still has to be freed here.
      if (!archive_) zip_source_free(source);
    }
    if (!archive_) problem_ = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
  }
  ~Archive() {
    // Discarding closes the archive without writing anything, which suits one that was only read.
    if (archive_) zip_discard(archive_);
  }
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  [[nodiscard]] bool Opened() const { return archive_ != nullptr; }
  [[nodiscard]] const QString& Problem() const { return problem_; }
  [[nodiscard]] qint64 Entries() const { return zip_get_num_entries(archive_, 0); }

  // The part of that name (case does not count, as in a package), or nullopt when there is none.
  [[nodiscard]] std::optional<QByteArray> Part(const QString& name) const {
    const QByteArray utf8 = name.toUtf8();
    const zip_int64_t index = zip_name_locate(archive_, utf8.constData(), ZIP_FL_NOCASE);
    if (index < 0) return std::nullopt;
    zip_stat_t stat;
    zip_stat_init(&stat);
    const auto at = static_cast<zip_uint64_t>(index);
    // A part that states too large a size is refused before any of it is unpacked; when no size is
    // stated, the loop below decides.
    if (zip_stat_index(archive_, at, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
        stat.size > static_cast<zip_uint64_t>(limits_.PartBytes))
      throw TooLarge(name);
    zip_file_t* file = zip_fopen_index(archive_, at, 0);
    if (!file)
      throw Refused{
          Tr::tr("%1 cannot be unpacked (%2)").arg(name, QString::fromUtf8(zip_strerror(archive_)))};
    // Closes the part on every way out, including the throws inside the loop.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> closed(file, zip_fclose);
    // The size in the archive's directory may lie: the bound holds for what comes out.
    QByteArray content;
    char block[64 * 1024];
    for (;;) {
      const zip_int64_t got = zip_fread(file, block, sizeof block);
      if (got < 0)
        throw Refused{
            Tr::tr("%1 cannot be unpacked (%2)").arg(name, QString::fromUtf8(zip_file_strerror(file)))};
      if (got == 0) break;
      // Tested before the block is added, so content never holds more than PartBytes.
      if (content.size() + got > limits_.PartBytes) throw TooLarge(name);
      content.append(block, static_cast<qsizetype>(got));
    }
    return content;
  }

 private:
  [[nodiscard]] Refused TooLarge(const QString& name) const {
    return Refused{Tr::tr("%1 is larger than %2 once unpacked").arg(name, MiB(limits_.PartBytes))};
  }

  const WorkbookLimits& limits_;
  zip_t* archive_ = nullptr;
  QString problem_;
};

// A part's XML, read token by token; a document type declaration is refused (a workbook has
// none, and its entities are where a small file grows without end).
class PartXml {
 public:
  PartXml(const QByteArray& content, QString name) : xml_(content), name_(std::move(name)) {}
  [[nodiscard]] QXmlStreamReader& Xml() { return xml_; }
  // Moves to the next token. False stands for the end of the document and for an error alike, so a
  // loop that runs until false must be followed by Check, or a part that is cut short would pass
  // as complete.
  bool Next() {
    if (xml_.atEnd()) return false;
    if (xml_.readNext() == QXmlStreamReader::DTD)
      throw Refused{Tr::tr("%1 holds a document type declaration").arg(name_)};
    return !xml_.atEnd();
  }
  // Compares the local name alone, so an element is found whatever namespace prefix the writer
  // chose.
  [[nodiscard]] bool Starts(QStringView local) const { return xml_.isStartElement() && xml_.name() == local; }
  [[nodiscard]] bool Ends(QStringView local) const { return xml_.isEndElement() && xml_.name() == local; }
  // The element's text, its child elements refused as XML's own reading refuses them.
  QString ElementText() {
    // This leaves the reader on the element's end tag, so the caller's loop carries on with what
    // follows it.
    const QString text = xml_.readElementText();
    Check();
    return text;
  }
  void Skip() {
    xml_.skipCurrentElement();
    Check();
  }
  // After the last token: the XML's own error, with its line.
  void Check() const {
    if (xml_.hasError() && xml_.error() != QXmlStreamReader::PrematureEndOfDocumentError)
      throw Refused{Tr::tr("%1 is not well-formed XML (line %2: %3)")
                        .arg(name_)
                        .arg(xml_.lineNumber())
                        .arg(xml_.errorString())};
    if (xml_.hasError()) throw Refused{Tr::tr("%1 is not well-formed XML (it ends too soon)").arg(name_)};
  }
  // Looks for the local name, so "id" also finds r:id. A missing attribute and an empty one both
  // give an empty text.
  [[nodiscard]] QString Attribute(QStringView local) const {
    for (const QXmlStreamAttribute& attribute : xml_.attributes())
      if (attribute.name() == local) return attribute.value().toString();
    return {};
  }
  [[nodiscard]] const QString& Name() const { return name_; }

 private:
  QXmlStreamReader xml_;
  const QString name_;
};

// A relationship's target, from the part `from` that holds it, as a part name of the archive.
QString TargetPart(const QString& from, const QString& target) {
  QStringList parts;
  if (!target.startsWith(u'/')) {
    // A relative target starts from the folder of `from`: "worksheets/sheet1.xml" seen from
    // "xl/workbook.xml" becomes "xl/worksheets/sheet1.xml". One with a leading slash starts from
    // the archive's root.
    parts = from.split(u'/');
    parts.removeLast();
  }
  for (const QString& segment : target.split(u'/', Qt::SkipEmptyParts)) {
    if (segment == u".") continue;
    if (segment == u"..") {
      // A ".." at the root has nothing to remove and is dropped.
      if (!parts.isEmpty()) parts.removeLast();
      continue;
    }
    parts << segment;
  }
  return parts.join(u'/');
}

// The relationships part of `part` ("xl/workbook.xml": "xl/_rels/workbook.xml.rels").
QString RelationshipsOf(const QString& part) {
  // For a part at the root lastIndexOf gives -1, so left(0) is empty and the name starts with
  // "_rels/".
  const qsizetype slash = part.lastIndexOf(u'/');
  return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

struct Relationship {
  QString Id, Type, Target;
};

QVector<Relationship> ReadRelationships(const QByteArray& content, const QString& name) {
  QVector<Relationship> relationships;
  PartXml xml(content, name);
  while (xml.Next()) {
    if (!xml.Starts(u"Relationship")) continue;
    if (relationships.size() >= 10000) throw Refused{Tr::tr("%1 holds too many relationships").arg(name)};
    relationships << Relationship{xml.Attribute(u"Id"), xml.Attribute(u"Type"), xml.Attribute(u"Target")};
  }
  xml.Check();
  return relationships;
}

// The text of a shared string or an inline string (from the start of `si` or `is` to its end):
// its runs' texts, the phonetic ones left out.
QString ReadRichText(PartXml& xml, QStringView element, int longest, const QString& what) {
  QString text;
  // Counts the open rPh elements. Their t elements are still read, to move past them, but add
  // nothing to the text.
  int phonetic = 0;
  while (xml.Next() && !xml.Ends(element)) {
    if (xml.Starts(u"rPh")) ++phonetic;
    if (xml.Xml().isEndElement() && xml.Xml().name() == u"rPh") --phonetic;
    if (xml.Starts(u"t")) {
      const QString run = xml.ElementText();
      if (phonetic == 0) text += run;
      // Checked after each run, so an overlong string is refused before its remaining runs are
      // gathered. The length is that of the text as written, before Unescaped shortens it.
      if (text.size() > longest)
        throw Refused{Tr::tr("%1 holds more than %2 characters").arg(what).arg(longest)};
    }
  }
  xml.Check();
  return text;
}

// Spreadsheets write a character XML cannot hold as "_xHHHH_" (and an underscore before such a
// text as "_x005F_").
QString Unescaped(const QString& text) {
  if (!text.contains(QLatin1String("_x"))) return text;
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // The pattern takes seven characters, from i to i + 6; anything that does not fit it is copied
    // unchanged.
    if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
      bool ok = false;
      const ushort code = text.mid(i + 2, 4).toUShort(&ok, 16);
      // Only a character a text may hold: not NUL, no half of a surrogate pair, no non-character.
      const QChar c(code);
      if (ok && code != 0 && !c.isSurrogate() && !c.isNonCharacter()) {
        plain += c;
        // The loop's own ++i makes this seven. In "_x005F_x0041_" the first seven give "_" and
        // reading goes on at "x0041_", which is no escape, so the result is the literal "_x0041_".
        i += 6;
        continue;
      }
    }
    plain += text[i];
  }
  return plain;
}

QStringList ReadSharedStrings(const QByteArray& content, const QString& name, const WorkbookLimits& limits) {
  QStringList strings;
  PartXml xml(content, name);
  while (xml.Next()) {
    if (!xml.Starts(u"si")) continue;
    if (strings.size() >= limits.SharedStrings)
      throw Refused{Tr::tr("%1 holds more than %2 shared strings").arg(name).arg(limits.SharedStrings)};
    // Each si adds one entry, even an empty one, because cells name a string by its position in
    // this list.
    strings << Unescaped(
        ReadRichText(xml, u"si", limits.TextCharacters, Tr::tr("shared string %1").arg(strings.size())));
  }
  xml.Check();
  return strings;
}

// The sheet's rows, each cell where its reference puts it.
class SheetReader {
 public:
  SheetReader(const QStringList& strings, const WorkbookLimits& limits)
      : strings_(strings), limits_(limits) {}

  // Good for one sheet per reader, as the table is moved out at the end. Cells count only between
  // the start and the end of a row element.
  SheetTable Read(const QByteArray& content, const QString& name) {
    PartXml xml(content, name);
    int row = -1;
    bool inRow = false;
    while (xml.Next()) {
      if (xml.Starts(u"row")) {
        const QString number = xml.Attribute(u"r");
        if (number.isEmpty()) {
          // A row without a number follows the one before it; the first such row gets index 0.
          ++row;
        } else {
          bool ok = false;
          const long long n = number.toLongLong(&ok);
          if (!ok || n < 1) throw Refused{Tr::tr("%1: a row is numbered \"%2\"").arg(name, number)};
          // Compared while still a long long, so the narrowing to int below cannot change the
          // value.
          if (n > limits_.Rows)
            throw Refused{
                Tr::tr("row %1 is beyond the %2 rows a sheet may have here").arg(n).arg(limits_.Rows)};
          row = static_cast<int>(n - 1);
        }
        // Catches the rows without a number, which were counted up without a check; a numbered row
        // has passed the same bound already.
        if (row >= limits_.Rows)
          throw Refused{
              Tr::tr("row %1 is beyond the %2 rows a sheet may have here").arg(row + 1).arg(limits_.Rows)};
        inRow = true;
        // With -1 the row's first cell lands in column 0 if it has no reference.
        column_ = -1;
      } else if (xml.Ends(u"row")) {
        inRow = false;
      } else if (inRow && xml.Starts(u"c")) {
        ReadCell(xml, row);
      }
    }
    xml.Check();
    return std::move(table_);
  }

 private:
  void ReadCell(PartXml& xml, int row) {
    const QString reference = xml.Attribute(u"r");
    const QString type = xml.Attribute(u"t");
    // The place of a cell without a reference: next to the last one read in this row. A reference
    // replaces both parts, the row too, so its row is checked against the limit again below.
    CellPlace place{row, column_ + 1};
    if (!reference.isEmpty()) {
      const std::optional<CellPlace> read = ReadCellReference(reference);
      if (!read) throw Refused{Tr::tr("a cell's reference \"%1\" names no cell").arg(reference.left(20))};
      place = *read;
      if (place.Row >= limits_.Rows)
        throw Refused{
            Tr::tr("cell %1 is beyond the %2 rows a sheet may have here").arg(reference).arg(limits_.Rows)};
    }
    if (place.Column >= limits_.Columns)
      throw Refused{Tr::tr("cell %1 is beyond column %2 (%3 columns)")
                        .arg(CellName(place), ColumnLetters(limits_.Columns - 1))
                        .arg(limits_.Columns)};
    // Kept for cells without a reference: one that follows "C5" goes to column D.
    column_ = place.Column;
    std::optional<QString> value;
    std::optional<QString> inline_;
    // Child elements other than v and is are skipped whole, so nothing nested in them can be taken
    // for this cell's value.
    while (xml.Next() && !xml.Ends(u"c")) {
      if (xml.Starts(u"v"))
        value = xml.ElementText();
      else if (xml.Starts(u"is"))
        inline_ = ReadRichText(xml, u"is", limits_.TextCharacters, Tr::tr("cell %1").arg(CellName(place)));
      else if (xml.Xml().isStartElement())
        xml.Skip();  // a formula, or what a later format adds
    }
    xml.Check();
    Place(place, CellOf(place, type, value, inline_));
  }

  [[nodiscard]] static QString CellName(CellPlace place) {
    return ColumnLetters(place.Column) + QString::number(place.Row + 1);
  }

  // The type attribute decides how the raw value is read: an index into the shared strings, a
  // text, a truth value or, without a type, a number. A cell with no value gives an empty cell,
  // while an empty value of a text type still gives a text cell.
  SheetCell CellOf(CellPlace place, const QString& type, const std::optional<QString>& value,
                   const std::optional<QString>& inlineText) const {
    const QString cell = CellName(place);
    const auto text = [&](const QString& t) {
      if (t.size() > limits_.TextCharacters)
        throw Refused{Tr::tr("cell %1 holds more than %2 characters").arg(cell).arg(limits_.TextCharacters)};
      return SheetCell::OfText(Unescaped(t));
    };
    // An inline string sits in the is element, so a v element beside it is ignored.
    if (type == u"inlineStr") return inlineText ? text(*inlineText) : SheetCell{};
    if (!value) return SheetCell{};
    if (type == u"s") {
      bool ok = false;
      const long long index = value->trimmed().toLongLong(&ok);
      if (!ok || index < 0 || index >= strings_.size())
        throw Refused{Tr::tr("cell %1 names shared string %2, but the file holds %3")
                          .arg(cell, value->left(20))
                          .arg(strings_.size())};
      // Not passed through text(): ReadSharedStrings has already bounded and unescaped it, and a
      // second unescaping would turn a literal "_x0041_" into "A".
      return SheetCell::OfText(strings_.at(static_cast<qsizetype>(index)));
    }
    // A formula's text result, an error value and an ISO date are kept as the text the file holds.
    if (type == u"str" || type == u"e" || type == u"d") return text(*value);
    if (type == u"b") {
      const QString truth = value->trimmed();
      if (truth != u"0" && truth != u"1")
        throw Refused{Tr::tr("cell %1: \"%2\" is not a truth value (0 or 1)").arg(cell, value->left(20))};
      return SheetCell{SheetCell::Kind::Boolean, {}, truth == u"1" ? 1.0 : 0.0};
    }
    if (!type.isEmpty() && type != u"n")
      throw Refused{
          Tr::tr("cell %1 is of a type \"%2\" this program does not read").arg(cell, type.left(20))};
    // A number cell whose value is blank counts as empty instead of being refused as no number.
    if (value->trimmed().isEmpty()) return SheetCell{};
    bool ok = false;
    const double number = value->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
      throw Refused{Tr::tr("cell %1: \"%2\" is not a number").arg(cell, value->left(20))};
    return SheetCell::OfNumber(number);
  }

  // Empty cells are dropped before anything grows, which keeps each row as long as its last cell
  // that is not empty. If two cells name the same place, the later one that is not empty stays.
  void Place(CellPlace place, SheetCell cell) {
    if (cell.IsEmpty()) return;
    if (place.Row >= table_.Rows.size()) table_.Rows.resize(place.Row + 1);
    SheetRow& cells = table_.Rows[place.Row];
    if (place.Column >= cells.size()) {
      // Gaps count as well, since they take memory: after A1 a cell in D1 adds 3 + 1 - 1 = 3
      // places, 4 in all. The limit is tested before the row is resized, so a far-off reference
      // cannot claim the memory first.
      cells_ += place.Column + 1 - cells.size();
      if (cells_ > limits_.Cells)
        throw Refused{Tr::tr("the sheet has more than %1 cells").arg(limits_.Cells)};
      cells.resize(place.Column + 1);
    }
    cells[place.Column] = std::move(cell);
  }

  const QStringList& strings_;
  const WorkbookLimits& limits_;
  SheetTable table_;
  int column_ = -1;   // the last cell's, in the row being read
  qint64 cells_ = 0;  // the places the rows take
};

// What FindFirstSheet hands on: the sheet's name and the archive names of its parts. Part is not
// empty once it returns; SharedStrings is empty when the workbook names no such part.
struct FirstSheet {
  QString Name, Part, SharedStrings;
};

FirstSheet FindFirstSheet(const Archive& archive) {
  // The package's relationships name the workbook; without them, where every writer puts it.
  QString workbook = QStringLiteral("xl/workbook.xml");
  if (const std::optional<QByteArray> root = archive.Part(QStringLiteral("_rels/.rels")))
    for (const Relationship& relationship : ReadRelationships(*root, QStringLiteral("_rels/.rels")))
      if (relationship.Type.endsWith(QLatin1String("/officeDocument")))
        workbook = TargetPart(QString(), relationship.Target);
  const std::optional<QByteArray> book = archive.Part(workbook);
  if (!book) throw Refused{Tr::tr("it holds no workbook (%1)").arg(workbook)};

  FirstSheet first;
  QString id;
  PartXml xml(*book, workbook);
  // The first sheet element in the workbook's own order is taken, without regard to its other
  // attributes such as a hidden state.
  while (xml.Next())
    if (xml.Starts(u"sheet")) {
      first.Name = xml.Attribute(u"name");
      id = xml.Attribute(u"id");
      break;
    }
  xml.Check();
  // The id is the sheet's r:id, the key under which the workbook's relationships list the sheet's
  // part.
  if (id.isEmpty()) throw Refused{Tr::tr("its workbook has no sheet")};

  const QString relationships = RelationshipsOf(workbook);
  const std::optional<QByteArray> links = archive.Part(relationships);
  if (!links) throw Refused{Tr::tr("it holds no relationships of its workbook (%1)").arg(relationships)};
  // One pass finds both parts: the sheet by its id, the shared strings by the end of their type,
  // since the address before it differs between the transitional and strict forms of the format.
  for (const Relationship& relationship : ReadRelationships(*links, relationships)) {
    if (relationship.Id == id) first.Part = TargetPart(workbook, relationship.Target);
    if (relationship.Type.endsWith(QLatin1String("/sharedStrings")))
      first.SharedStrings = TargetPart(workbook, relationship.Target);
  }
  if (first.Part.isEmpty())
    throw Refused{Tr::tr("its workbook names no part for the sheet \"%1\"").arg(first.Name)};
  return first;
}

WorkbookRead ReadSheet(const Archive& archive, const WorkbookLimits& limits) {
  if (archive.Entries() > limits.Entries)
    throw Refused{Tr::tr("it holds more than %1 files").arg(limits.Entries)};
  const FirstSheet first = FindFirstSheet(archive);
  QStringList strings;
  // Shared strings are optional. Without them the list stays empty, and a cell that names one is
  // refused in CellOf.
  if (!first.SharedStrings.isEmpty())
    if (const std::optional<QByteArray> shared = archive.Part(first.SharedStrings))
      strings = ReadSharedStrings(*shared, first.SharedStrings, limits);
  const std::optional<QByteArray> sheet = archive.Part(first.Part);
  if (!sheet) throw Refused{Tr::tr("the sheet \"%1\" is missing from it (%2)").arg(first.Name, first.Part)};
  WorkbookRead read;
  read.SheetName = first.Name;
  read.Sheet = SheetReader(strings, limits).Read(*sheet, first.Part);
  return read;
}

}  // namespace

WorkbookRead ReadWorkbookBytes(const QByteArray& bytes, const QString& name, const WorkbookLimits& limits) {
  WorkbookRead read;
  // Checked here too because bytes can arrive without ReadWorkbookFile, and because a file that
  // grew arrives with one byte more than FileBytes.
  if (bytes.size() > limits.FileBytes) {
    read.Problem = Refusal(name, Tr::tr("it is larger than %1").arg(MiB(limits.FileBytes)));
    return read;
  }
  // libzip takes no bytes for an archive of no files.
  if (bytes.isEmpty()) {
    read.Problem = Refusal(name, Tr::tr("it is empty"));
    return read;
  }
  const Archive archive(bytes, limits);
  if (!archive.Opened()) {
    read.Problem = Refusal(name, Tr::tr("it is not an XLSX workbook (%1)").arg(archive.Problem()));
    return read;
  }
  try {
    // Returns a result of its own; `read` is used only to carry a problem.
    return ReadSheet(archive, limits);
  } catch (const Refused& refused) {
    read.Problem = Refusal(name, refused.What);
  } catch (const std::bad_alloc&) {
    read.Problem = Refusal(name, Tr::tr("there is not enough memory to read it"));
  }
  return read;
}

// Checks the size before reading, so an oversized file is refused without being loaded, then
// leaves everything about the content to ReadWorkbookBytes. Messages name the file without its
// folder.
WorkbookRead ReadWorkbookFile(const QString& path, const WorkbookLimits& limits) {
  WorkbookRead read;
  const QString name = QFileInfo(path).fileName();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    read.Problem = Refusal(name, file.exists() ? Tr::tr("it cannot be read (%1)").arg(file.errorString())
                                               : Tr::tr("it does not exist"));
    return read;
  }
  if (file.size() > limits.FileBytes) {
    read.Problem = Refusal(name, Tr::tr("it is larger than %1").arg(MiB(limits.FileBytes)));
    return read;
  }
  // One byte more than allowed tells a file that grew since it was looked at.
  const QByteArray bytes = file.read(limits.FileBytes + 1);
  // A failed read can still return some bytes; without this check they would be reported as a
  // damaged workbook instead of a read error.
  if (file.error() != QFileDevice::NoError) {
    read.Problem = Refusal(name, Tr::tr("it cannot be read (%1)").arg(file.errorString()));
    return read;
  }
  return ReadWorkbookBytes(bytes, name, limits);
}
