#pragma once
// A zip archive made in a test from named parts (libzip), for workbooks a writer would never
// make: broken ones, and ones past the reader's bounds. Used by the tests and the fuzz target.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <zip.h>

#include <utility>
#include <vector>

using ZipParts = std::vector<std::pair<QString, QByteArray>>;

// The archive's bytes, each part deflated; empty when libzip could not make it.
inline QByteArray ZipOf(const ZipParts& parts) {
  QTemporaryDir folder;
  const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("parts.zip")));
  int error = 0;
  zip_t* archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return {};
  for (const auto& [name, content] : parts) {
    zip_source_t* source =
        zip_source_buffer(archive, content.constData(), static_cast<zip_uint64_t>(content.size()), 0);
    if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(source);
      zip_discard(archive);
      return {};
    }
  }
  // libzip reads the parts' buffers only here.
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    return {};
  }
  QFile file(QFile::decodeName(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The parts of a workbook of one sheet "Enquiry", with shared strings, around `sheetData` (the
// rows, as XML) and `strings` (the <si> elements).
inline ZipParts WorkbookParts(const QByteArray& sheetData, const QByteArray& strings = {}) {
  const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  return {
      {"[Content_Types].xml",
       "<?xml version=\"1.0\"?><Types "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
      {"_rels/.rels",
       "<?xml version=\"1.0\"?><Relationships "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Type=\"" +
           rel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
      {"xl/workbook.xml", "<?xml version=\"1.0\"?><workbook xmlns=\"" + main + "\" xmlns:r=\"" + rel +
                              "\"><sheets><sheet name=\"Enquiry\" sheetId=\"1\" r:id=\"rId1\"/>"
                              "</sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels",
       "<?xml version=\"1.0\"?><Relationships "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Type=\"" +
           rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" + rel +
           "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
      {"xl/worksheets/sheet1.xml", "<?xml version=\"1.0\"?><worksheet xmlns=\"" + main + "\"><sheetData>" +
                                       sheetData + "</sheetData></worksheet>"},
      {"xl/sharedStrings.xml", "<?xml version=\"1.0\"?><sst xmlns=\"" + main + "\">" + strings + "</sst>"},
  };
}

// `parts` with the part `name` replaced by `content` (or added).
inline ZipParts WithPart(ZipParts parts, const QString& name, const QByteArray& content) {
  for (auto& part : parts)
    if (part.first == name) {
      part.second = content;
      return parts;
    }
  parts.emplace_back(name, content);
  return parts;
}

// `parts` without the part `name`.
inline ZipParts WithoutPart(ZipParts parts, const QString& name) {
  std::erase_if(parts, [&](const auto& part) { return part.first == name; });
  return parts;
}
