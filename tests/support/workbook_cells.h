#pragma once
// A workbook read back by another reader than ours, python3's zipfile and XML reader: the tests of
// the workbook writer's users compare what a spreadsheet would see with what they wrote.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The cells of an XLSX workbook's first sheet, read back with python3's zipfile and XML reader: one
// line a row, the cells joined by '|', a number as "n:<value>" and a text as "s:<text>".
inline QStringList WorkbookCells(const QString& path) {
  static const char script[] = R"(
import sys, zipfile, xml.etree.ElementTree as ET
ns = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'}
z = zipfile.ZipFile(sys.argv[1])
strings = [''.join(t.text or '' for t in si.iter('{%s}t' % ns['m']))
           for si in ET.fromstring(z.read('xl/sharedStrings.xml')).findall('m:si', ns)]
def column(ref):
    n = 0
    for ch in ref:
        if ch.isalpha(): n = n * 26 + ord(ch) - 64
    return n - 1
for row in ET.fromstring(z.read('xl/worksheets/sheet1.xml')).find('m:sheetData', ns):
    cells = {}
    for c in row:
        v = c.find('m:v', ns)
        cells[column(c.get('r'))] = ('s:' + strings[int(v.text)]) if c.get('t') == 's' else ('n:' + v.text)
    print('|'.join(cells.get(i, '') for i in range(max(cells) + 1)))
)";
  QProcess python;
  python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
  EXPECT_TRUE(python.waitForFinished(30000));
  EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}
