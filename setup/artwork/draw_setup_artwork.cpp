// Draws the setup program's pictures once into PNG files: the language
// buttons (bitmaps 701 English and 702 German, 50 x 32, 16 colours), the
// logo (703, 100 x 50) and the pointers 801 (setup), 802 (install), 803
// (deinstall) and 804 (leave), 32 x 32. The PNG files are committed; run this
// again only to change the artwork:
//   g++ -std=c++20 -fPIC draw_setup_artwork.cpp $(pkg-config --cflags --libs Qt6Gui) -o draw_setup_artwork
//   QT_QPA_PLATFORM=offscreen ./draw_setup_artwork <folder>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cmath>

namespace {

// The 16 colours of the old palette, so the flags keep to 16 colours.
const QColor kBlack(0, 0, 0), kWhite(255, 255, 255), kRed(204, 0, 0), kBlue(0, 0, 170), kYellow(255, 204, 0),
    kGreen(0, 170, 0), kGray(128, 128, 128), kDarkBlue(0, 0, 100);

// Stores the picture with an 8-bit palette. The number of colours stays small because the flag
// routines paint flat areas without antialiasing, which would blend in further shades. Threshold
// dithering takes the closest colour instead of scattering dots.
QImage Indexed16(const QImage& image) { return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither); }

QImage DrawEnglish() {
  QImage image(50, 32, QImage::Format_RGB32);
  QPainter p(&image);
  // A new QImage holds undefined pixels, so this fill has to cover the whole picture before
  // anything else is drawn.
  p.fillRect(image.rect(), kBlue);
  // Diagonals, then the cross on top.
  p.setPen(QPen(kWhite, 6));
  p.drawLine(0, 0, 50, 32);
  p.drawLine(50, 0, 0, 32);
  // The red stroke, 2 wide, runs along the middle of the white one, 6 wide, and leaves about 2
  // pixels of white on each side.
  p.setPen(QPen(kRed, 2));
  p.drawLine(0, 0, 50, 32);
  p.drawLine(50, 0, 0, 32);
  // Both white bars come before both red ones, because a white bar painted later would cut through
  // the red cross. White covers rows 11 to 20 and red rows 13 to 18, which leaves an edge of 2
  // pixels.
  p.fillRect(QRect(0, 11, 50, 10), kWhite);
  p.fillRect(QRect(20, 0, 10, 32), kWhite);
  p.fillRect(QRect(0, 13, 50, 6), kRed);
  p.fillRect(QRect(22, 0, 6, 32), kRed);
  p.setPen(kBlack);
  // An outline drawn with a one-pixel pen reaches one pixel past the given width and height, so 49
  // by 31 frames the full 50 by 32.
  p.drawRect(0, 0, 49, 31);
  return Indexed16(image);
}

QImage DrawGerman() {
  QImage image(50, 32, QImage::Format_RGB32);
  QPainter p(&image);
  // The stripes are 11, 10 and 11 rows high, together the full 32, so no undefined pixel remains.
  p.fillRect(QRect(0, 0, 50, 11), kBlack);
  p.fillRect(QRect(0, 11, 50, 10), kRed);
  p.fillRect(QRect(0, 21, 50, 11), kYellow);
  p.setPen(kGray);
  p.drawRect(0, 0, 49, 31);
  return Indexed16(image);
}

QImage DrawLogo() {
  QImage image(100, 50, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(image.rect(), kDarkBlue);
  p.setPen(QPen(QColor(70, 110, 255), 1));
  p.drawLine(4, 36, 96, 36);
  p.drawLine(10, 46, 10, 4);
  QPainterPath wave;
  // One step is one pixel column, from 10 to the end of the axis at 96. Rows count downwards, so
  // the damped sine is subtracted from the axis row 36: at i = 13, t is 1.625 and y about 24.6,
  // near the first crest.
  for (int i = 0; i <= 86; ++i) {
    const double t = i / 8.0;
    const double y = 36 - 14 * std::exp(-t / 8.0) * std::sin(t);
    if (i == 0) wave.moveTo(10 + i, y);
    else wave.lineTo(10 + i, y);
  }
  p.setPen(QPen(kGreen, 2));
  p.drawPath(wave);
  QFont font(QStringLiteral("DejaVu Sans"));
  // A size in pixels keeps the lettering the same height at every screen resolution.
  font.setPixelSize(17);
  font.setBold(true);
  p.setFont(font);
  p.setPen(kYellow);
  p.drawText(QRect(14, 2, 82, 24), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Vantrel"));
  // Returned in full colour, since the smoothed curve and lettering contain many mixed shades.
  return image;
}

QImage Canvas() {
  QImage image(32, 32, QImage::Format_ARGB32);
  // Clears the undefined pixels to full transparency, so only the drawn shape of the pointer
  // shows.
  image.fill(Qt::transparent);
  return image;
}

// Leaves its own pen and brush set in the painter, so callers choose theirs before they draw on.
void DrawBox(QPainter& p) {
  p.setPen(QPen(kBlack, 1.5));
  p.setBrush(QColor(210, 170, 90));
  p.drawRect(QRectF(5.5, 16.5, 21, 13));
  p.drawLine(QPointF(5.5, 16.5), QPointF(10.5, 12.5));
  p.drawLine(QPointF(26.5, 16.5), QPointF(21.5, 12.5));
}

void DrawArrowDown(QPainter& p, QColor colour) {
  p.setPen(QPen(kBlack, 1));
  p.setBrush(colour);
  // The tip at row 21 reaches below the box's top edge at 16.5, so the arrow must be drawn after
  // the box to appear to enter it.
  p.drawPolygon(QPolygonF({QPointF(13, 2), QPointF(19, 2), QPointF(19, 12), QPointF(24, 12), QPointF(16, 21),
                           QPointF(8, 12), QPointF(13, 12)}));
}

QImage DrawSetupPointer() {
  QImage image = Canvas();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawBox(p);
  p.setPen(QPen(kBlack, 1));
  p.setBrush(kGreen);
  p.drawEllipse(QPointF(16, 8), 6, 6);
  p.setPen(QPen(kWhite, 2));
  p.drawLine(QPointF(13, 8), QPointF(19, 8));
  p.drawLine(QPointF(16, 5), QPointF(16, 11));
  return image;
}

QImage DrawInstallPointer() {
  QImage image = Canvas();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawBox(p);
  DrawArrowDown(p, kGreen);
  return image;
}

QImage DrawDeinstallPointer() {
  QImage image = Canvas();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawBox(p);
  p.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8, 3), QPointF(24, 19));
  p.drawLine(QPointF(24, 3), QPointF(8, 19));
  return image;
}

QImage DrawLeavePointer() {
  QImage image = Canvas();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // An open door with an arrow leading out.
  p.setPen(QPen(kBlack, 1.5));
  p.setBrush(kGray);
  p.drawRect(QRectF(4.5, 3.5, 14, 26));
  p.setBrush(QColor(150, 90, 40));
  // The door leaf shares the frame's left edge at 4.5, which serves as its hinge.
  p.drawPolygon(QPolygonF({QPointF(4.5, 3.5), QPointF(12.5, 6.5), QPointF(12.5, 30.5), QPointF(4.5, 29.5)}));
  p.setPen(QPen(kBlack, 1));
  p.setBrush(kYellow);
  p.drawPolygon(QPolygonF({QPointF(15, 13), QPointF(23, 13), QPointF(23, 8), QPointF(31, 16), QPointF(23, 24),
                           QPointF(23, 19), QPointF(15, 19)}));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs the application object before fonts can be used, and the logo draws text.
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  // The chain stops at the first picture that cannot be saved; those written before it stay in the
  // folder.
  const bool ok = DrawEnglish().save(folder + "/bitmap_701.png") && DrawGerman().save(folder + "/bitmap_702.png") &&
                  DrawLogo().save(folder + "/bitmap_703.png") && DrawSetupPointer().save(folder + "/pointer_801.png") &&
                  DrawInstallPointer().save(folder + "/pointer_802.png") &&
                  DrawDeinstallPointer().save(folder + "/pointer_803.png") &&
                  DrawLeavePointer().save(folder + "/pointer_804.png");
  return ok ? 0 : 1;
}
