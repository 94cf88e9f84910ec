// What a view needs from the window that shows it. The window layer
// implements this for a real window; the command line and the tests give a
// window of a fixed size. Qt-free, so that the views build and test without
// a display.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/presentation_space.h"

namespace vantrel::view {

// The two world points sent with SHOWCOORDS.
struct SHOWCOORDSDATA {
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
  // World units per device pixel, so that the texts can tell neighbouring
  // pixels apart; 0 when not known.
  double xPixel = 0.0;
  double yPixel = 0.0;
  friend bool operator==(const SHOWCOORDSDATA&, const SHOWCOORDSDATA&) = default;
};

class ViewHost {
 public:
  virtual ~ViewHost() = default;

  // The whole view window: (0, 0, width, height).
  virtual platform::RECTL WindowRect() const = 0;
  // Makes the whole window repaint.
  virtual void Invalidate() = 0;
  // A presentation space to draw into the window outside painting (the drag
  // box), or null when the window cannot be drawn into now.
  virtual std::unique_ptr<platform::PresentationSpace> GetPresentationSpace() = 0;
  // The platform's error alarm.
  virtual void Alarm() = 0;
  // Shows a pointer of the program's own resources over the window.
  virtual void SetPointer(std::uint32_t pointerId) = 0;
  // Enables or disables a command wherever the window offers it: the view's
  // popup menu (menu 113) and the main window's menu item and toolbar
  // button, if they exist.
  virtual void EnableCommand(std::uint16_t id, bool enabled) = 0;
  // A text for a field of the main window's status bar.
  virtual void SetStatusText(std::uint32_t field, const std::string& text) = 0;
  // SHOWCOORDS to the main window's client window.
  virtual void ShowCoords(const SHOWCOORDSDATA& points) = 0;
  // Sets or clears the check mark of a main menu item.
  virtual void CheckMainCommand(std::uint16_t, bool) {}
  // Gives the window the keyboard focus.
  virtual void TakeFocus() {}
  // Puts a text on the clipboard.
  virtual void CopyText(const std::string&) {}
};

// A window of a fixed size that nobody sees: painting goes to pictures, the
// rest is dropped. For the command line and benchmarks.
class FixedSizeHost : public ViewHost {
 public:
  FixedSizeHost(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}
  platform::RECTL WindowRect() const override { return {0, 0, width_, height_}; }
  void Invalidate() override {}
  std::unique_ptr<platform::PresentationSpace> GetPresentationSpace() override { return nullptr; }
  void Alarm() override {}
  void SetPointer(std::uint32_t) override {}
  void EnableCommand(std::uint16_t, bool) override {}
  void SetStatusText(std::uint32_t, const std::string&) override {}
  void ShowCoords(const SHOWCOORDSDATA&) override {}

 private:
  std::int32_t width_;
  std::int32_t height_;
};

}  // namespace vantrel::view
