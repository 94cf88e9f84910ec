// A client or child window over a Qt widget. It keeps a backing image:
// painting renders into it through WM_PAINT when the window was
// invalidated, drawing outside of painting (the drag box, a status field)
// goes into it at once, and the widget shows the image.
#pragma once
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

#include "platform/qt/painter_presentation_space.h"
#include "platform/qt/widget_support.h"
#include "platform/window_system.h"

namespace vantrel::platform::qt {

// A presentation space over the backing image of a window, drawing outside
// of painting; the window shows the result when the space is released.
struct PainterHolder {
  explicit PainterHolder(QImage& image) : painter(&image) {}
  QPainter painter;
};

class BackingSpace : private PainterHolder, public PainterPresentationSpace {
 public:
  BackingSpace(QImage& image, QWidget* widget, int width, int height)
      : PainterHolder(image), PainterPresentationSpace(painter, width, height), widget_(widget) {}
  ~BackingSpace() override {
    Flush();
    if (widget_) widget_->update();
  }

 private:
  QPointer<QWidget> widget_;
};

// A client or child window.
class HostWidget : public QWidget, public Window {
 public:
  HostWidget(QWidget* parent, HWND owner) : QWidget(parent), owner_(owner) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  HWND Owner() const override { return owner_; }
  RECTL Rect() const override { return {0, 0, width(), height()}; }
  void SetPos(std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy) override {
    const int parentHeight = parentWidget() ? parentWidget()->height() : cy;
    setGeometry(x, parentHeight - y - cy, std::max(cx, 0), std::max(cy, 0));
  }
  void Show(bool shown) override { setVisible(shown); }
  void Invalidate() override {
    dirty_ = true;
    update();
  }
  std::unique_ptr<PresentationSpace> GetPresentationSpace() override {
    if (!Render()) return nullptr;
    return std::make_unique<BackingSpace>(image_, this, width(), height());
  }
  void SetPointer(std::span<const unsigned char> png, std::int32_t hotX, std::int32_t hotY) override {
    const QPixmap pixmap = PixmapFromPng(png);
    if (pixmap.isNull()) unsetCursor();
    else setCursor(QCursor(pixmap, hotX, hotY));
  }
  void SetFocus() override { setFocus(Qt::OtherFocusReason); }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!Render()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
  }
  // The window object may paint in the desktop's colours: a new palette
  // (a theme switched while the program runs) paints the window again.
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) Invalidate();
    QWidget::changeEvent(event);
  }
  void resizeEvent(QResizeEvent*) override {
    dirty_ = true;
    SendMsg(owner_, WM_SIZE, 0, MakeLong(width(), height()));
  }
  // A drag starts when the pointer moves far enough with button 1 held.
  void mouseMoveEvent(QMouseEvent* event) override {
    if (pressed_ && !dragging_ && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
      dragging_ = true;
      SendMsg(owner_, WM_BEGINDRAG, MakeLong(pressAt_.x(), height() - 1 - pressAt_.y()));
    }
    Mouse(WM_MOUSEMOVE, event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::BackButton || event->button() == Qt::ForwardButton) {
      const QPoint at = event->position().toPoint();
      SendMsg(owner_, WM_XBUTTONDOWN, MakeLong(at.x(), height() - 1 - at.y()),
              event->button() == Qt::BackButton ? kXButtonBack : kXButtonForward);
      return;
    }
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    pressAt_ = event->position().toPoint();
    Mouse(WM_BUTTON1DOWN, event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = false;
    Mouse(WM_BUTTON1UP, event);
    if (dragging_) {
      dragging_ = false;
      Mouse(WM_ENDDRAG, event);
    }
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) Mouse(WM_BUTTON1DBLCLK, event);
  }
  void wheelEvent(QWheelEvent* event) override {
    // Vertical turns only; a touchpad's small steps are summed by the object.
    const int turn = std::clamp(event->angleDelta().y(), -30000, 30000);
    if (turn == 0) {
      event->ignore();
      return;
    }
    const QPoint at = event->position().toPoint();
    SendMsg(owner_, WM_MOUSEWHEEL, MakeLong(at.x(), height() - 1 - at.y()), MakeLong(turn, 0));
  }
  void contextMenuEvent(QContextMenuEvent* event) override {
    const QPoint at = event->pos();
    SendMsg(owner_, WM_CONTEXTMENU, MakeLong(at.x(), height() - 1 - at.y()));
  }
  void keyPressEvent(QKeyEvent* event) override {
    // Keys act through the accelerators only; what the object leaves goes on
    // to the parent and so to the frame.
    if (SendMsg(owner_, WM_CHAR, static_cast<MPARAM>(event->key()), ModifierBits(event->modifiers())) == 0)
      event->ignore();
  }

 private:
  void Mouse(std::uint32_t msg, QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    SendMsg(owner_, msg, MakeLong(at.x(), height() - 1 - at.y()));
  }

  // Brings the backing image up to date; false when the window has no area.
  bool Render() {
    if (width() <= 0 || height() <= 0) return false;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(width() * ratio + 0.5), static_cast<int>(height() * ratio + 0.5));
    if (image_.size() != pixels || image_.devicePixelRatio() != ratio) {
      image_ = QImage(pixels, QImage::Format_RGB32);
      image_.setDevicePixelRatio(ratio);
      dirty_ = true;
    }
    if (dirty_) {
      dirty_ = false;
      image_.fill(Qt::white);
      QPainter painter(&image_);
      PainterPresentationSpace ps(painter, width(), height());
      SendMsg(owner_, WM_PAINT, reinterpret_cast<MPARAM>(static_cast<PresentationSpace*>(&ps)));
      ps.Flush();
    }
    return true;
  }

  HWND owner_;
  QImage image_;
  bool dirty_ = true;
  bool pressed_ = false;
  bool dragging_ = false;
  QPoint pressAt_;
};

}  // namespace vantrel::platform::qt
