// Usage: drawing_preview <svg folder> <output folder> [--no-frames]
//
// Draws the order-form pictures the way the order form will: each SVG through QSvgRenderer at
// one report unit per pixel, then the dimension labels of a filter size at their offsets, each
// on a white cell in Arial 6 pt at 300 dpi (Liberation Sans where Arial is missing). Writes one
// PNG per case (series, size, unit system, connection, indicator) and a reduced page overview,
// and fails when a picture does not load or has the wrong size. Thin blue frames mark the
// picture edges unless --no-frames is given.

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

// An SVG and its top left corner on the page, in report units. The size is both the area it fills
// and the default size the SVG must declare.
struct Picture {
  QString file;
  QPoint pagePos;
  QSize size;
};

struct Label {
  QPoint pagePos;  // picture position plus the label's offset
  QString text;
};

// One drawing to check. Pictures are painted in list order, then the labels over them; the name
// becomes part of the PNG's file name.
struct Case {
  QString name;
  std::vector<Picture> pictures;
  std::vector<Label> labels;
  QRect region;  // page area written to the PNG
};

// Dimensions are kept in millimetres and converted only here, to one decimal: 188 gives "188.0" in
// metric and "7.4" in inches.
QString numberText(double mm, bool metric) {
  return QString::number(metric ? mm : mm / 25.4, 'f', 1);
}

// Page positions of the pictures' top left corners; label offsets count from the same points.
const QPoint kSide(300, 2000);
const QPoint kTop(1200, 2000);
const QPoint kFilter(750, 2014);

// Takes sizes 1 to 6; the tables hold one column per size and the index is not checked. Size 3
// reads column 2, so l4 gives 240. A blank connection or indicator means none is chosen.
Case highPressure(int size, bool metric, char connection, char indicator) {
  const int i = size - 1;
  const double l1[] = {62, 62, 80, 80, 96, 96};
  const double l2[] = {68, 68, 95, 95, 130, 130};
  const double l4[] = {188, 254, 240, 298, 323, 494};
  const double l5[] = {78, 144, 103, 161, 148, 319};
  const double l6[] = {48, 48, 49.5, 49.5, 72, 72};
  const double l8[] = {104, 104, 140, 140, 178, 178};
  const double l9[] = {23.8, 23.8, 31.6, 31.6, 36.7, 36.7};
  const double l10[] = {83, 83, 116, 116, 159, 159};
  const double l11[] = {50.8, 50.8, 66.7, 66.7, 79.4, 79.4};
  const char* port[] = {"3/4 inch", "3/4 inch", "1 1/4 inch", "1 1/4 inch", "1 1/2 inch", "1 1/2 inch"};
  const char* portSae[] = {"1 1/16 - 12 UN", "1 1/16 - 12 UN", "1 5/8 - 12 UN",
                           "1 5/8 - 12 UN",  "1 7/8 - 12 UN",  "1 7/8 - 12 UN"};
  const char* holes[] = {"3/8 UNC x 15", "3/8 UNC x 15", "1/2 UNC x 20",
                         "1/2 UNC x 20", "5/8 UNC x 20", "5/8 UNC x 20"};
  const char* holesBsp[] = {"M10 x 14", "M10 x 14", "M14 x 20", "M14 x 20", "M16 x 20", "M16 x 20"};

  Case c;
  // Size 3, metric, with both blank gives hk_size3_mm_-_noind; size 6 with 'U' and 'P' gives
  // hk_size6_mm_U_indP.
  c.name = QString("hk_size%1_%2_%3_%4")
               .arg(size)
               .arg(metric ? "mm" : "in")
               .arg(connection == ' ' ? '-' : connection)
               .arg(indicator == ' ' ? QString("noind") : QString("ind") + indicator);
  c.pictures.push_back({"top_image.svg", kTop, {630, 650}});
  c.pictures.push_back({"side_solo.svg", kSide, {690, 1100}});
  // The indicator picture shares the side view's corner and covers its upper 400 units, so it has
  // to follow side_solo.svg in the list.
  if (indicator == 'V' || indicator == 'A') c.pictures.push_back({"side_ind_v.svg", kSide, {690, 400}});
  if (indicator == 'E') c.pictures.push_back({"side_ind_e.svg", kSide, {690, 400}});
  if (indicator == 'P') c.pictures.push_back({"side_ind_p.svg", kSide, {690, 400}});

  // Offsets are relative to the picture: side(220, 212) lands at page point (520, 2212).
  auto side = [&](int x, int y, QString t) { c.labels.push_back({kSide + QPoint(x, y), t}); };
  auto top = [&](int x, int y, QString t) { c.labels.push_back({kTop + QPoint(x, y), t}); };
  side(220, 212, numberText(l1[i], metric));
  side(400, 1083, numberText(l2[i], metric));
  side(28, 293, numberText(12.5, metric));
  side(100, 623, numberText(l4[i], metric));
  side(170, 840, numberText(l5[i], metric));
  side(170, 393, numberText(l6[i], metric));
  // 'U' changes only the port text and 'B' only the hole text below; other connections use the
  // default tables for both.
  side(688, 460, connection == 'U' ? portSae[i] : port[i]);
  top(323, 188, numberText(l8[i], metric));
  top(323, 263, numberText(l9[i], metric));
  top(28, 400, numberText(l10[i], metric));
  top(93, 460, numberText(l11[i], metric));
  top(607, 368, connection == 'B' ? holesBsp[i] : holes[i]);
  if (indicator == 'V' || indicator == 'A') side(480, 255, numberText(27, metric));
  if (indicator == 'E') side(590, 175, numberText(75, metric));
  if (indicator == 'P') side(650, 170, numberText(80, metric));
  // A QRect made from two points includes both corners, so this PNG is 1741 by 1201 pixels.
  c.region = QRect(QPoint(260, 1940), QPoint(2000, 3140));
  return c;
}

// Takes sizes 1 to 6, unchecked. Here a row of values is one label and a column one size, and row
// n belongs to offsets[n]: for size 3, row 2 gives 207 at page point (1192, 2314).
Case returnLine(int size, bool metric) {
  const int i = size - 1;
  const std::vector<std::vector<double>> values = {
      {89, 89, 120, 120, 150, 150}, {89, 89, 120, 120, 150, 150},  {158, 225, 207, 265, 271, 353},
      {66, 66, 86, 86, 98, 98},     {92, 159, 121, 179, 173, 255}, {33, 33, 41, 41, 47, 47},
      {29, 29, 29, 29, 29, 29},     {22, 22, 34, 34, 48.3, 48.3},  {60, 60, 87, 87, 113, 113},
      {73, 73, 100, 100, 126, 126}};
  const QPoint offsets[] = {{178, -16}, {698, -16}, {442, 300}, {380, 140}, {380, 400},
                            {480, 200}, {547, 550}, {178, 615}, {178, 661}, {178, 710}};
  Case c;
  c.name = QString("lk_size%1_%2").arg(size).arg(metric ? "mm" : "in");
  c.pictures.push_back({"filter_image.svg", kFilter, {880, 720}});
  // The count must match both the rows of values and the offsets; a new dimension needs an entry
  // in each.
  for (int n = 0; n < 10; ++n) c.labels.push_back({kFilter + offsets[n], numberText(values[n][i], metric)});
  c.region = QRect(QPoint(690, 1940), QPoint(1690, 2790));
  return c;
}

QFont labelFont() {
  QFont f("Arial");
  // Set in pixels so that the screen's resolution has no say: 6 / 72 * 300 = 25.
  f.setPixelSize(25);  // 6 pt at 300 dpi
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// Stops at the first bad picture and returns false, which makes the caller give up the whole
// image.
bool drawPictures(QPainter& p, const QString& dir, const Case& c, bool frames) {
  for (const Picture& pic : c.pictures) {
    QSvgRenderer svg(dir + "/" + pic.file);
    // render() would stretch an SVG of another size to fit the target, and the label offsets would
    // no longer match, so a differing default size counts as an error.
    if (!svg.isValid() || svg.defaultSize() != pic.size) {
      std::fprintf(stderr, "%s: not valid or not %dx%d\n", qPrintable(pic.file), pic.size.width(),
                   pic.size.height());
      return false;
    }
    const QRectF target(pic.pagePos, pic.size);
    svg.render(&p, target);
    if (frames) {
      p.save();
      p.setPen(QPen(QColor(180, 200, 255), 1));
      p.setBrush(Qt::NoBrush);
      // The left and top lines lie one unit outside the picture, so they do not hide its edge.
      p.drawRect(target.adjusted(-1, -1, 0, 0));
      p.restore();
    }
  }
  return true;
}

// Must run after drawPictures, because each white cell blanks out the lines beneath its text.
void drawLabels(QPainter& p, const Case& c) {
  const QFont font = labelFont();
  const QFontMetrics fm(font);
  p.setFont(font);
  for (const Label& l : c.labels) {
    if (l.text.isEmpty()) continue;
    p.fillRect(QRect(l.pagePos, QSize(fm.horizontalAdvance(l.text), fm.height())), Qt::white);
    p.setPen(Qt::black);
    // drawText takes the baseline, so adding the ascent puts the top of the text cell at pagePos.
    p.drawText(l.pagePos + QPoint(0, fm.ascent()), l.text);
  }
}

bool writeCase(const QString& dir, const QString& outDir, const Case& c, bool frames) {
  QImage img(c.region.size(), QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Moves the region's corner to pixel (0, 0) so that page coordinates work unchanged: with the
  // high pressure region, kSide lands at pixel (40, 60).
  p.translate(-c.region.topLeft());
  if (!drawPictures(p, dir, c, frames)) return false;
  drawLabels(p, c);
  // Painting has to be finished before the image is saved.
  p.end();
  const QString file = outDir + "/" + c.name + ".png";
  if (!img.save(file)) return false;
  std::printf("%s\n", qPrintable(file));
  return true;
}

// The whole page at half size with the logo where the order form puts it (two units per pixel).
bool writePage(const QString& dir, const QString& outDir, const Case& c) {
  QImage img(1200, 1656, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The 1200 by 1656 image thus spans 2400 by 3312 report units, and the case's own region is not
  // used.
  p.scale(0.5, 0.5);
  QSvgRenderer logo(dir + "/logo.svg");
  if (!logo.isValid() || logo.defaultSize() != QSize(275, 65)) {
    std::fprintf(stderr, "logo.svg: not valid or not 275x65\n");
    return false;
  }
  // At half scale this is 274 by 64 pixels, close to the logo's own 275 by 65.
  logo.render(&p, QRectF(890, 100, 548, 128));
  if (!drawPictures(p, dir, c, false)) return false;
  drawLabels(p, c);
  p.end();
  const QString file = outDir + "/page_" + c.name + ".png";
  if (!img.save(file)) return false;
  std::printf("%s\n", qPrintable(file));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Constructed before the arguments are read, since Qt removes the options it handles itself,
  // such as -platform, from argc and argv.
  QGuiApplication app(argc, argv);
  // The flag counts only as the third argument. Frames stay on for any other fourth entry in argv,
  // which the next check then turns into the usage message.
  const bool frames = !(argc == 4 && QString(argv[3]) == "--no-frames");
  if (argc != 3 && frames) {
    std::fprintf(stderr, "usage: drawing_preview <svg folder> <output folder> [--no-frames]\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const QString outDir = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(outDir);

  QFontMetrics fm(labelFont());
  // Reports the family actually matched, so a substitute for Arial and its different text widths
  // show up in the output.
  std::printf("label font: %s, cell height %d, \"188.0\" %d wide\n",
              qPrintable(QFontInfo(labelFont()).family()), fm.height(), fm.horizontalAdvance("188.0"));

  // The order matters: writePage below picks its cases by index, 0 for the first high pressure
  // case and 6 for the first return line case.
  std::vector<Case> cases;
  for (char ind : {' ', 'V', 'E', 'P'}) cases.push_back(highPressure(3, true, ' ', ind));
  cases.push_back(highPressure(6, true, 'U', 'P'));
  cases.push_back(highPressure(1, false, 'B', 'E'));
  cases.push_back(returnLine(3, true));
  cases.push_back(returnLine(6, true));
  cases.push_back(returnLine(1, false));

  bool ok = true;
  // writeCase stands before "&& ok" so that later cases are still written after one has failed.
  for (const Case& c : cases) ok = writeCase(dir, outDir, c, frames) && ok;
  ok = writePage(dir, outDir, cases[0]) && ok;
  ok = writePage(dir, outDir, cases[6]) && ok;
  return ok ? 0 : 1;
}
