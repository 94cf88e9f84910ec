// Draws the pictures both language libraries hold into PNG files: the logo of
// the About dialog (bitmap 700, 360 x 270, no words of either language) and
// the program icon (icon 1000, 64 x 64, bold enough to read at 16 x 16).
// The PNG files are committed; run this again only to change them:
//   g++ -std=c++20 -fPIC draw_library_pictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o draw_library_pictures
//   QT_QPA_PLATFORM=offscreen ./draw_library_pictures ../shared
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

QPainterPath Curve(const std::function<QPointF(double)>& point, double from, double to, int steps) {
  QPainterPath path(point(from));
  for (int i = 1; i <= steps; ++i) path.lineTo(point(from + (to - from) * i / steps));
  return path;
}

QImage DrawLogo() {
  const int w = 360, h = 270;
  QImage image(w, h, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0.0, QColor(12, 28, 70));
  sky.setColorAt(1.0, QColor(2, 6, 20));
  p.fillRect(image.rect(), sky);

  // Grid and axes of a plot whose origin lies left of the centre.
  const QPointF origin(120, 150);
  const double unit = 30;
  p.setPen(QPen(QColor(36, 56, 108), 1));
  for (double x = std::fmod(origin.x(), unit); x < w; x += unit) p.drawLine(QPointF(x, 0), QPointF(x, h));
  for (double y = std::fmod(origin.y(), unit); y < h; y += unit) p.drawLine(QPointF(0, y), QPointF(w, y));
  p.setPen(QPen(QColor(90, 130, 255), 2));
  p.drawLine(QPointF(8, origin.y()), QPointF(w - 12, origin.y()));
  p.drawLine(QPointF(origin.x(), h - 8), QPointF(origin.x(), 10));
  p.setBrush(QColor(90, 130, 255));
  p.drawPolygon(
      QPolygonF({QPointF(w - 4, origin.y()), QPointF(w - 15, origin.y() - 5), QPointF(w - 15, origin.y() + 5)}));
  p.drawPolygon(QPolygonF({QPointF(origin.x(), 2), QPointF(origin.x() - 5, 13), QPointF(origin.x() + 5, 13)}));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(90, 130, 255), 1.5));
  for (int k = -3; k <= 7; ++k) {
    if (k == 0) continue;
    const double x = origin.x() + k * unit;
    p.drawLine(QPointF(x, origin.y() - 4), QPointF(x, origin.y() + 4));
  }

  // The four kinds of curves: a function and its derivative, a family, a
  // parameter curve and a polar rose.
  auto toScreen = [origin, unit](double x, double y) { return QPointF(origin.x() + x * unit, origin.y() - y * unit); };
  p.setPen(QPen(QColor(255, 255, 255, 90), 1.5, Qt::DashLine));
  for (double t : {-1.0, 1.0}) {
    p.drawPath(Curve([&](double x) { return toScreen(x, 0.5 * std::sin(x) + 0.35 * t); }, -3.8, 7.6, 200));
  }
  p.setPen(QPen(QColor(255, 120, 80), 2));
  p.drawPath(
      Curve([&](double x) { return toScreen(x, 1.4 * std::cos(1.2 * x) * std::exp(-x / 9.0)); }, -3.8, 7.6, 240));
  p.setPen(QPen(QColor(50, 235, 110), 3.2));
  p.drawPath(
      Curve([&](double x) { return toScreen(x, 1.8 * std::sin(1.2 * x) * std::exp(-x / 9.0)); }, -3.8, 7.6, 240));
  p.setPen(QPen(QColor(255, 90, 200), 2));
  p.drawPath(Curve(
      [&](double phi) {
        const double r = 1.25 * std::cos(3 * phi);
        return toScreen(-2.1 + r * std::cos(phi), 2.9 + r * std::sin(phi));
      },
      0, std::numbers::pi, 180));
  p.setPen(QPen(QColor(80, 220, 255), 2));
  p.drawPath(Curve([&](double t) { return toScreen(5.3 + 1.3 * std::sin(2 * t), -2.6 + 0.8 * std::sin(3 * t)); }, 0,
                   2 * std::numbers::pi, 240));

  QFont title(QStringLiteral("DejaVu Sans"));
  title.setPixelSize(44);
  title.setBold(true);
  p.setFont(title);
  const QRect titleBox(132, 14, w - 146, 64);
  p.setPen(QColor(0, 0, 0, 170));
  p.drawText(titleBox.translated(3, 3), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Vantrel"));
  p.setPen(QColor(255, 214, 40));
  p.drawText(titleBox, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Vantrel"));
  QFont formula(QStringLiteral("DejaVu Serif"));
  formula.setPixelSize(18);
  formula.setItalic(true);
  p.setFont(formula);
  p.setPen(QColor(230, 235, 255));
  p.drawText(QRect(132, 74, w - 146, 26), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("y = f(x)"));
  return image;
}

// Drawn on a 64-unit grid; thick strokes so that 16 pixels still show axes and
// a wave.
QImage DrawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);
  QLinearGradient face(0, 0, 0, 64);
  face.setColorAt(0.0, QColor(40, 90, 210));
  face.setColorAt(1.0, QColor(14, 36, 110));
  p.setPen(QPen(QColor(8, 20, 70), 2));
  p.setBrush(face);
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(235, 240, 255), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 44), QPointF(56, 44));
  p.drawLine(QPointF(16, 54), QPointF(16, 9));
  p.setPen(QPen(QColor(255, 210, 40), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(
      Curve([](double t) { return QPointF(16 + t * 38, 30 - 17 * std::sin(t * 2 * std::numbers::pi)); }, 0, 1, 80));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  const bool ok = DrawLogo().save(folder + "/logo_700.png") && DrawIcon(64).save(folder + "/icon_1000.png");
  return ok ? 0 : 1;
}
