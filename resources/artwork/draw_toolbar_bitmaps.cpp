// Draws the toolbar bitmaps 702 to 714 and 716 to 720 into PNG files, each twice: 20 x 20
// pixels (toolbar_NNN.png) and 40 x 40 for a device pixel ratio of 2
// (toolbar_NNN@2x.png). Every picture is drawn on a grid of 20 units and
// rendered at each size, so that both stay sharp. The PNG files are
// committed; run this again only to change them:
//   g++ -std=c++20 -fPIC draw_toolbar_bitmaps.cpp $(pkg-config --cflags --libs Qt6Gui) -o draw_toolbar_bitmaps
//   QT_QPA_PLATFORM=offscreen ./draw_toolbar_bitmaps .
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Paints the toolbar pictures and writes each one as two PNG files. Each picture has a drawing
// function that works on a grid of 20 units with y growing downwards, and main pairs it with its
// id. Render supplies a fresh transparent image and a scaled painter, calls the function and hands
// the image back to main for saving. The drawing functions share no state but these colours and
// the painter they are given, so each one sets the pens and brushes it needs; within a picture,
// later shapes cover earlier ones.
const QColor kInk(40, 40, 48);
const QColor kCurveBlue(30, 90, 220);
const QColor kAxisGray(120, 120, 130);
const QColor kArrowGreen(20, 150, 60);

QPen Pen(QColor color, double width) { return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The axes cross at (4, 15), which is why the plots over them start at x = 4. The gray pen stays
// set on return, so a caller has to choose its own pen before drawing a curve.
void Axes(QPainter& p) {
  p.setPen(Pen(kAxisGray, 1.0));
  p.drawLine(QPointF(2, 15), QPointF(18.5, 15));
  p.drawLine(QPointF(4, 18), QPointF(4, 1.5));
}

// Joins steps + 1 points with straight segments; the path's constructor takes the first, so the
// loop starts at 1. The product with the double range comes before the division, which keeps it
// out of integer arithmetic. From 4 to 18.5 in 60 steps, a point falls about every 0.24 units,
// half a pixel at size 40.
QPainterPath Curve(const std::function<QPointF(double)>& point, double from, double to, int steps = 60) {
  QPainterPath path(point(from));
  for (int i = 1; i <= steps; ++i) path.lineTo(point(from + (to - from) * i / steps));
  return path;
}

void Arrow(QPainter& p, QPointF from, QPointF to, QColor color) {
  p.setPen(Pen(color, 2.0));
  p.drawLine(from, to);
  // atan2 takes the direction from both differences, so vertical arrows work too, without a
  // division by zero.
  const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
  const double head = 4.0;
  // Both rear corners lie 4 units from the tip, turned 0.6 radians to either side of the shaft.
  // For an arrow pointing right to (18.5, 10) they are about (15.2, 12.3) and (15.2, 7.7).
  QPolygonF tip({to, to - QPointF(head * std::cos(angle - 0.6), head * std::sin(angle - 0.6)),
                 to - QPointF(head * std::cos(angle + 0.6), head * std::sin(angle + 0.6))});
  p.setBrush(color);
  p.setPen(Pen(color, 1.0));
  p.drawPolygon(tip);
  // Without this, a closed shape the caller draws next would be filled with the arrow's colour.
  p.setBrush(Qt::NoBrush);
}

void Exit(QPainter& p) {
  // An open door in its frame, and an arrow leaving through it.
  p.setPen(Pen(kInk, 1.2));
  p.setBrush(QColor(230, 225, 210));
  p.drawRect(QRectF(2.5, 2, 9, 16));
  p.setBrush(QColor(150, 95, 45));
  // The leaf shares the frame's left edge, while its free edge runs from y = 4 to 19, below the
  // frame's bottom at 18; that slant makes it look swung open.
  p.drawPolygon(QPolygonF({QPointF(2.5, 2), QPointF(8, 4), QPointF(8, 19), QPointF(2.5, 18)}));
  p.setBrush(Qt::NoBrush);
  Arrow(p, QPointF(9, 10), QPointF(18.5, 10), kArrowGreen);
}

void HelpContents(QPainter& p) {
  // A closed book with a question mark on its cover.
  p.setPen(Pen(kInk, 1.0));
  p.setBrush(QColor(245, 245, 235));
  // The pages go first, shifted right and down, so that the cover leaves a strip of them showing:
  // x 15.5 to 17 and y 17 to 18.5.
  p.drawRect(QRectF(5, 3, 12, 15.5));
  p.setBrush(QColor(30, 80, 190));
  p.drawRoundedRect(QRectF(3, 1.5, 12.5, 15.5), 1, 1);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  // Pixel size counts in the painter's units, so the scale applies here as well: 12 pixels high at
  // size 20, 24 at size 40.
  font.setPixelSize(12);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(3, 1.5, 12.5, 15.5), Qt::AlignCenter, QStringLiteral("?"));
}

void ExportToFile(QPainter& p) {
  // A page with a folded corner, an arrow going out of it to the right.
  p.setPen(Pen(kInk, 1.0));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({QPointF(2, 1.5), QPointF(10, 1.5), QPointF(14, 5.5), QPointF(14, 18.5), QPointF(2, 18.5)}));
  // An open polyline is not filled, so this adds just the crease of the fold; the outline above
  // already leaves the corner out.
  p.drawPolyline(QPolygonF({QPointF(10, 1.5), QPointF(10, 5.5), QPointF(14, 5.5)}));
  p.setPen(Pen(kAxisGray, 1.0));
  for (double y : {8.0, 11.0, 14.0}) p.drawLine(QPointF(4.5, y), QPointF(9.5, y));
  Arrow(p, QPointF(8, 13), QPointF(18.5, 13), kArrowGreen);
}

void Function(QPainter& p) {
  Axes(p);
  p.setPen(Pen(kCurveBlue, 1.8));
  // The sine is subtracted because y grows downwards. The curve stays between 5.5 and 14.5, just
  // clear of the axis at 15.
  p.drawPath(Curve([](double x) { return QPointF(x, 10 - 4.5 * std::sin((x - 4) * 0.5)); }, 4, 18.5));
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setItalic(true);
  font.setBold(true);
  font.setPixelSize(9);
  p.setFont(font);
  p.setPen(QColor(200, 30, 30));
  p.drawText(QRectF(12, 0, 7, 9), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("f"));
}

void FunctionFamily(QPainter& p) {
  Axes(p);
  const QColor colours[] = {QColor(200, 40, 40), kCurveBlue, kArrowGreen};
  for (int k = 0; k < 3; ++k) {
    p.setPen(Pen(colours[k], 1.5));
    const double shift = 4.0 * k;
    // Each curve is the same wave lifted by 4 units, with middle lines at 12, 8 and 4. With an
    // amplitude of 2.5 the family spans 1.5 to 14.5, so a larger shift would push the top curve
    // out of the picture.
    p.drawPath(Curve([shift](double x) { return QPointF(x, 12 - shift - 2.5 * std::sin((x - 4) * 0.6)); }, 4, 18.5));
  }
}

void ParameterFunction(QPainter& p) {
  Axes(p);
  p.setPen(Pen(kCurveBlue, 1.8));
  // x swings twice while y swings once, which gives an upright figure of eight crossing itself at
  // (11, 8), where t is 0 and pi.
  p.drawPath(Curve([](double t) { return QPointF(11 + 6.5 * std::sin(2 * t), 8 + 5.5 * std::sin(t)); }, 0,
                   2 * std::numbers::pi, 80));
}

void Ranges(QPainter& p) {
  Axes(p);
  // Built directly because Pen() gives solid lines only.
  p.setPen(QPen(QColor(200, 40, 40), 1.4, Qt::DashLine));
  p.drawRect(QRectF(6.5, 3.5, 10, 8.5));
  p.setPen(Pen(kCurveBlue, 1.2));
  // The two bars repeat the extent of the dashed box, 6.5 to 16.5 across and 3.5 to 12 down; move
  // them together with it.
  p.drawLine(QPointF(6.5, 17.5), QPointF(16.5, 17.5));
  p.drawLine(QPointF(1.5, 3.5), QPointF(1.5, 12));
}

void Colours(QPainter& p) {
  // A painter's palette with a thumb hole and five colour blobs.
  QPainterPath board;
  board.addEllipse(QRectF(1.5, 3, 17, 14));
  QPainterPath hole;
  hole.addEllipse(QRectF(10.5, 11, 3.5, 3));
  p.setPen(Pen(QColor(110, 75, 35), 1.0));
  p.setBrush(QColor(225, 190, 130));
  // Subtracting the hole leaves it transparent, so the toolbar's background shows through;
  // painting it in a colour would not.
  p.drawPath(board.subtracted(hole));
  const QColor blobs[] = {QColor(220, 30, 30), QColor(250, 200, 0), QColor(20, 160, 60), QColor(30, 80, 220),
                          QColor(150, 50, 180)};
  const QPointF centres[] = {QPointF(5, 9), QPointF(7.5, 5.8), QPointF(11.5, 5.5), QPointF(15, 8), QPointF(6, 13)};
  p.setPen(Qt::NoPen);
  // The loop pairs colour and centre by index, so both arrays must keep five entries or the limit
  // must change with them.
  for (int i = 0; i < 5; ++i) {
    p.setBrush(blobs[i]);
    p.drawEllipse(centres[i], 1.8, 1.8);
  }
  p.setBrush(Qt::NoBrush);
}

void Options(QPainter& p) {
  // A gear with eight teeth.
  const QPointF c(10, 10);
  QPainterPath gear;
  const int teeth = 8;
  for (int i = 0; i < teeth * 4; ++i) {
    const double angle = 2 * std::numbers::pi * i / (teeth * 4);
    // Four points make a tooth, 11.25 degrees apart: two on the outer radius, then two on the
    // inner one. Points 0 and 1 form the first tooth top, 2 and 3 the gap, and point 4 at 45
    // degrees starts the next tooth.
    const double r = (i % 4 == 0 || i % 4 == 1) ? 8.5 : 6.5;
    const QPointF point = c + QPointF(r * std::cos(angle), r * std::sin(angle));
    if (i == 0) {
      gear.moveTo(point);
    } else {
      gear.lineTo(point);
    }
  }
  // The last point is one step short of the full turn, so the outline has to be closed here.
  gear.closeSubpath();
  QPainterPath hole;
  hole.addEllipse(c, 2.5, 2.5);
  p.setPen(Pen(kInk, 1.0));
  p.setBrush(QColor(150, 155, 170));
  p.drawPath(gear.subtracted(hole));
  p.setBrush(Qt::NoBrush);
}

// The handle is drawn first so that the lens covers its inner round end. Both signs share the
// horizontal bar; plus adds the vertical one and turns the sign from red to green.
void Magnifier(QPainter& p, bool plus) {
  p.setPen(Pen(QColor(90, 60, 30), 3.0));
  p.drawLine(QPointF(12.5, 12.5), QPointF(18, 18));
  p.setPen(Pen(kInk, 1.5));
  p.setBrush(QColor(215, 235, 255));
  p.drawEllipse(QPointF(8, 8), 6, 6);
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen(plus ? kArrowGreen : QColor(200, 40, 40), 2.0));
  p.drawLine(QPointF(5, 8), QPointF(11, 8));
  if (plus) p.drawLine(QPointF(8, 5), QPointF(8, 11));
}

void PolarFunction(QPainter& p) {
  // A four-leaved rose r = cos(2 phi) around the origin.
  p.setPen(Pen(kAxisGray, 1.0));
  p.drawLine(QPointF(1, 10), QPointF(19, 10));
  p.drawLine(QPointF(10, 19), QPointF(10, 1));
  p.setPen(Pen(QColor(200, 40, 40), 1.6));
  p.drawPath(Curve(
      [](double phi) {
        // A negative r puts the point on the opposite side of the origin, which is how the full
        // turn yields all four leaves. At phi = 90 degrees r is -8.5, so the point is (10, 18.5),
        // the tip of the lower leaf.
        const double r = 8.5 * std::cos(2 * phi);
        return QPointF(10 + r * std::cos(phi), 10 - r * std::sin(phi));
      },
      0, 2 * std::numbers::pi, 120));
}

void Print(QPainter& p) {
  // A printer with a sheet coming out at the top and one lying in front.
  p.setPen(Pen(kInk, 1.0));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5, 1.5, 10, 7));
  p.setBrush(QColor(170, 175, 185));
  // The body hides the lower end of the rear sheet, and the front sheet drawn next hides part of
  // the body; this order makes the paper appear to pass through.
  p.drawRoundedRect(QRectF(1.5, 7, 17, 8), 1.5, 1.5);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5, 12.5, 10, 6));
  p.setPen(Pen(kAxisGray, 1.0));
  p.drawLine(QPointF(7, 15), QPointF(13, 15));
  p.setPen(Qt::NoPen);
  p.setBrush(kArrowGreen);
  p.drawEllipse(QPointF(15.5, 9.5), 1, 1);
  p.setBrush(Qt::NoBrush);
}

void HistoryArrow(QPainter& p, bool back) {
  // A curved arrow over a small magnifier frame: back goes left, forward right.
  p.setPen(Pen(kInk, 1.2));
  p.setBrush(QColor(215, 235, 255));
  p.drawRect(QRectF(3.5, 10.5, 13, 7.5));
  p.setBrush(Qt::NoBrush);
  const double from = back ? 16.5 : 3.5, to = back ? 4 : 16;
  p.setPen(Pen(kArrowGreen, 2.0));
  QPainterPath bow(QPointF(from, 8));
  // Both control points at y = 2 pull the bow up to a peak near 3.3; the curve does not touch
  // them.
  bow.cubicTo(QPointF(from, 2), QPointF(to, 2), QPointF(to, 6.5));
  p.drawPath(bow);
  // The arrow is 3 units long and its head 4, so the head covers the shaft and the end of the bow
  // at 6.5.
  Arrow(p, QPointF(to, 5.5), QPointF(to, 8.5), kArrowGreen);
}

void ZoomReset(QPainter& p) {
  // A house: home, the range the graph began with.
  p.setPen(Pen(kInk, 1.2));
  p.setBrush(QColor(230, 225, 210));
  p.drawRect(QRectF(4.5, 9.5, 11, 8.5));
  p.setBrush(QColor(200, 40, 40));
  // The roof overhangs the walls by 2 units on each side and comes after them to cover their top
  // edge.
  p.drawPolygon(QPolygonF({QPointF(2.5, 10), QPointF(10, 2.5), QPointF(17.5, 10)}));
  p.setBrush(QColor(150, 95, 45));
  p.drawRect(QRectF(8.5, 13, 3, 5));
  p.setBrush(Qt::NoBrush);
}

void Trace(QPainter& p) {
  // A curve with a marker box sitting on it.
  Axes(p);
  p.setPen(Pen(kCurveBlue, 1.6));
  // Half a sine period spans 14 units: the curve leaves the axis at x = 4, peaks at (11, 5) inside
  // the marker box and returns to the axis at x = 18.
  p.drawPath(Curve([](double x) { return QPointF(x, 15 - 10 * std::sin((x - 4) / 14 * std::numbers::pi)); }, 4, 18.5));
  p.setPen(Pen(QColor(200, 40, 40), 1.4));
  p.drawRect(QRectF(8.5, 3.5, 5, 5));
}

void Intersections(QPainter& p) {
  // A parabola and a line meeting in two marked points.
  Axes(p);
  p.setPen(Pen(kCurveBlue, 1.5));
  p.drawPath(Curve([](double x) { return QPointF(x, 2 + 0.12 * (x - 10.5) * (x - 10.5)); }, 4, 18));
  p.setPen(Pen(kArrowGreen, 1.5));
  p.drawLine(QPointF(4, 11), QPointF(18.5, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 40, 40));
  for (double x : {6.3, 15.8}) p.drawEllipse(QPointF(x, 11 - (x - 4) * 5 / 14.5), 1.6, 1.6);
  p.setBrush(Qt::NoBrush);
}

QImage Render(const std::function<void(QPainter&)>& draw, int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  // A new QImage holds uninitialised pixels, so it must be cleared before painting; the alpha
  // channel of the format keeps the unpainted parts transparent.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The factor is 1 for size 20 and 2 for size 40. Shapes are rasterised after scaling, so the
  // large picture gains real detail instead of enlarged pixels.
  p.scale(size / 20.0, size / 20.0);
  draw(p);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs the application object before any text is drawn, and several pictures use fonts.
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  // The id becomes part of the file name. 715 is left out because it is the logo, drawn by
  // draw_artwork.cpp. The magnifier and history pictures need lambdas to fix their second
  // argument.
  const std::pair<int, std::function<void(QPainter&)>> pictures[] = {
      {702, Exit},
      {703, HelpContents},
      {704, ExportToFile},
      {705, Function},
      {706, FunctionFamily},
      {707, ParameterFunction},
      {708, Ranges},
      {709, Colours},
      {710, Options},
      {711, [](QPainter& p) { Magnifier(p, true); }},
      {712, [](QPainter& p) { Magnifier(p, false); }},
      {713, PolarFunction},
      {714, Print},
      {716, [](QPainter& p) { HistoryArrow(p, true); }},
      {717, [](QPainter& p) { HistoryArrow(p, false); }},
      {718, ZoomReset},
      {719, Trace},
      {720, Intersections},
  };
  bool ok = true;
  for (const auto& [id, draw] : pictures) {
    // The save stands to the left of && so that it runs even after an earlier failure; with ok
    // first, one failed file would keep the rest from being written. One failure still makes the
    // exit code 1.
    ok = Render(draw, 20).save(QStringLiteral("%1/toolbar_%2.png").arg(folder).arg(id)) && ok;
    ok = Render(draw, 40).save(QStringLiteral("%1/toolbar_%2@2x.png").arg(folder).arg(id)) && ok;
  }
  return ok ? 0 : 1;
}
