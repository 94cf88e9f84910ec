/*
 * Turns the program's texts, menu labels and PNG data into Qt's types and Qt's modifier keys into
 * kAf* bits, and fits window rectangles to the screen, all without shared state.
 */
#include "platform/qt/widget_support.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/window_system.h"

namespace vantrel::platform::qt {

QString FromText(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString MenuText(const char* text) {
  QString result = QString::fromUtf8(text ? text : "");
  // Doubled first, or the marks made from tildes would be doubled too: "~Cut & Paste" becomes
  // "&Cut && Paste".
  result.replace(QLatin1Char('&'), QStringLiteral("&&"));
  result.replace(QLatin1Char('~'), QLatin1Char('&'));
  return result;
}

std::uint16_t ModifierBits(Qt::KeyboardModifiers modifiers) {
  std::uint16_t bits = 0;
  if (modifiers & Qt::ShiftModifier) bits |= kAfShift;
  if (modifiers & Qt::ControlModifier) bits |= kAfCtrl;
  if (modifiers & Qt::AltModifier) bits |= kAfAlt;
  return bits;
}

QPixmap PixmapFromPng(std::span<const unsigned char> png, int logicalSize) {
  QPixmap pixmap;
  // Empty or undecodable data leaves the pixmap null.
  if (!png.empty()) pixmap.loadFromData(png.data(), static_cast<uint>(png.size()), "PNG");
  // Pictures drawn at twice their size serve screens with two pixels a point.
  if (!pixmap.isNull() && logicalSize > 0 && pixmap.width() >= 2 * logicalSize) pixmap.setDevicePixelRatio(2.0);
  return pixmap;
}

QSize FittedSize(const QSize& wanted, const QScreen& screen) {
  const QRect area = screen.availableGeometry();
  return {std::min(wanted.width(), area.width() * 95 / 100), std::min(wanted.height(), area.height() * 90 / 100)};
}

QRect FittedToScreen(const QRect& wanted) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return wanted;
  const QRect area = screen->availableGeometry();
  const QSize fitted = FittedSize(wanted.size(), *screen);
  const int width = fitted.width(), height = fitted.height();
  // QRect::right() is the last column inside, hence the + 1: with columns 0 to 1279 and width 800,
  // x is at most 480. The inner max keeps clamp's upper bound from falling below its lower one.
  const int x = std::clamp(wanted.x(), area.left(), std::max(area.left(), area.right() + 1 - width));
  const int y = std::clamp(wanted.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height));
  return {x, y, width, height};
}

}  // namespace vantrel::platform::qt
