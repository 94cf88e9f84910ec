// Draws the program's own pictures once into PNG files: the logo (bitmap 715,
// 488 x 186, and at twice the size for screens of device pixel ratio 2) and
// the graph pointer (901, 32 x 32, hot spot 15,15). The PNG
// files are committed; run this again only to change the artwork:
//   g++ -std=c++20 -fPIC draw_artwork.cpp $(pkg-config --cflags --libs Qt6Gui) -o draw_artwork
//   QT_QPA_PLATFORM=offscreen ./draw_artwork <folder>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cmath>

namespace {

// `scale` pixels per unit of the 488 x 186 drawing.
QImage DrawLogo(int scale) {
  const int w = 488, h = 186;
  QImage image(w * scale, h * scale, QImage::Format_RGB32);
  QPainter p(&image);
  p.scale(scale, scale);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0.0, QColor(10, 22, 58));
  sky.setColorAt(1.0, QColor(0, 0, 0));
  p.fillRect(QRect(0, 0, w, h), sky);

  // A faint grid and the two axes of a plot.
  p.setPen(QPen(QColor(40, 60, 110), 1));
  for (int x = 14; x < w; x += 25) p.drawLine(x, 0, x, h);
  for (int y = 18; y < h; y += 25) p.drawLine(0, y, w, y);
  const double axisY = 118.0, axisX = 39.0;
  p.setPen(QPen(QColor(70, 110, 255), 2));
  p.drawLine(QPointF(8, axisY), QPointF(w - 10, axisY));
  p.drawLine(QPointF(axisX, h - 8), QPointF(axisX, 10));
  p.setBrush(QColor(70, 110, 255));
  p.drawPolygon(QPolygonF({QPointF(w - 6, axisY), QPointF(w - 16, axisY - 5), QPointF(w - 16, axisY + 5)}));
  p.drawPolygon(QPolygonF({QPointF(axisX, 6), QPointF(axisX - 5, 16), QPointF(axisX + 5, 16)}));
  p.setBrush(Qt::NoBrush);

  // A damped wave and its derivative behind the name.
  QPainterPath wave, slope;
  for (int i = 0; i <= 440; ++i) {
    const double x = axisX + i;
    const double t = i / 28.0;
    const double y = axisY - 48.0 * std::exp(-t / 9.0) * std::sin(t);
    const double dy = axisY - 48.0 * std::exp(-t / 9.0) * (std::cos(t) - std::sin(t) / 9.0) * 0.6;
    if (i == 0) {
      wave.moveTo(x, y);
      slope.moveTo(x, dy);
    } else {
      wave.lineTo(x, y);
      slope.lineTo(x, dy);
    }
  }
  p.setPen(QPen(QColor(255, 255, 255, 110), 1.5, Qt::DashLine));
  p.drawPath(slope);
  p.setPen(QPen(QColor(40, 230, 90), 3));
  p.drawPath(wave);

  QFont title(QStringLiteral("DejaVu Sans"));
  title.setPixelSize(64);
  title.setBold(true);
  p.setFont(title);
  const QRect titleBox(60, 22, w - 80, 80);
  p.setPen(QColor(0, 0, 0, 160));
  p.drawText(titleBox.translated(3, 3), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Vantrel"));
  p.setPen(QColor(255, 220, 40));
  p.drawText(titleBox, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Vantrel"));

  QFont caption(QStringLiteral("DejaVu Sans Mono"));
  caption.setPixelSize(17);
  p.setFont(caption);
  p.setPen(QColor(235, 80, 80));
  p.drawText(QRect(60, 140, w - 80, 30), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("f(x)   f'(x)   f''(x)   f'''(x)"));
  return image;
}

QImage DrawPointer() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  // A cross hair centred on pixel (15,15): white arms outlined in black, with
  // a gap in the middle so the point under it stays visible.
  auto arm = [&](QRect r) { p.fillRect(r.adjusted(-1, -1, 1, 1), Qt::black); };
  const QRect arms[] = {QRect(15, 1, 1, 10), QRect(15, 20, 1, 10), QRect(1, 15, 10, 1), QRect(20, 15, 10, 1)};
  for (const QRect& r : arms) arm(r);
  for (const QRect& r : arms) p.fillRect(r, Qt::white);
  p.setPen(QColor(255, 60, 60));
  p.drawPoint(15, 15);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  const bool ok = DrawLogo(1).save(folder + "/logo_715.png") && DrawLogo(2).save(folder + "/logo_715@2x.png") &&
                  DrawPointer().save(folder + "/pointer_901.png");
  return ok ? 0 : 1;
}
