// Small helpers of the Qt window system: texts, keys and pictures.
#pragma once
#include <QPixmap>
#include <QRect>
#include <QString>
#include <cstdint>
#include <span>
#include <string>

class QScreen;

namespace vantrel::platform::qt {

QString FromText(const std::string& text);

// "~" marks the mnemonic; a tab separates the key label, which Qt shows in
// the shortcut column without making it a shortcut.
QString MenuText(const char* text);

// The kAf* bits of Qt's modifier keys.
std::uint16_t ModifierBits(Qt::KeyboardModifiers modifiers);

// A picture stored as PNG; one drawn at twice `logicalSize` serves screens
// with two pixels a point.
QPixmap PixmapFromPng(std::span<const unsigned char> png, int logicalSize = 0);

// `wanted` (in device-independent pixels) made to fit the available part of
// the screen, with room for the frame the window manager adds: at a scale
// factor of 2 a window of 1024 x 720 is too large for a 1280 x 1024 screen.
QSize FittedSize(const QSize& wanted, const QScreen& screen);
// The same on the primary screen, and moved inside it as well.
QRect FittedToScreen(const QRect& wanted);

// Lets Qt's event loop run the posted messages (installed once).
void EnsureQueueWaker();

}  // namespace vantrel::platform::qt
