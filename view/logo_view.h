// The logo view: the first view of the main window, showing the program's
// logo picture until the first curve is made. The graph view derives from it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "curves/curve.h"
#include "platform/presentation_space.h"
#include "settings/settings.h"
#include "view/view_host.h"

namespace vantrel::view {

// VIEWKIND beyond the curve kinds 1 to 4.
inline constexpr std::uint16_t kViewEmpty = 0;
inline constexpr std::uint16_t kViewSeveral = 5;

class TLOGOVIEW {
 public:
  // Creation: the popup menu and the pointer belong to the window (host);
  // the command states are set at once.
  TLOGOVIEW(ViewHost& host, std::string title, settings::TSETTINGS& settings);
  virtual ~TLOGOVIEW() = default;
  TLOGOVIEW(const TLOGOVIEW&) = delete;
  TLOGOVIEW& operator=(const TLOGOVIEW&) = delete;

  // The window layer's paint entry: always draws the whole window.
  void PAINT(platform::PresentationSpace& ps);
  virtual void PAINTGRAPH(platform::PresentationSpace& ps, const platform::RECTL& target,
                          const settings::TSETTINGS& settings);
  std::uint16_t VIEWKIND() const;
  virtual bool ISGRAPH() const { return false; }
  // Switches every command that needs something (ids::Needs) on or off by
  // what the view offers now; the logo view offers nothing.
  virtual void UPDATECOMMANDS();
  // What a view offers the commands.
  struct COMMANDOFFER {
    bool graphView = false;
    std::size_t curves = 0;
    std::size_t functions = 0;  // ordinary functions among the curves
    bool zoomBack = false;
    bool zoomForward = false;
  };
  // Command messages sent to the view window: QUERYGRAPH answers ISGRAPH;
  // the graph view answers MINMAXRANGE and RATIORANGE. Others give 0.
  virtual std::uintptr_t COMMAND(std::uint16_t id, void* param);

  // Mouse notifications in window coordinates; true when handled. The logo
  // view handles none of them.
  virtual bool MOUSEMOVE(platform::POINTL) { return false; }
  virtual bool BEGINDRAG(platform::POINTL) { return false; }
  virtual bool ENDDRAG(platform::POINTL) { return false; }
  virtual bool BUTTON1DBLCLK(platform::POINTL) { return false; }
  // A turn of the mouse wheel in eighths of a degree (120 a step), positive
  // away from the user.
  virtual bool MOUSEWHEEL(platform::POINTL, std::int32_t) { return false; }
  // Button 1 released without a drag.
  virtual bool BUTTON1UP(platform::POINTL) { return false; }
  // A key while the view has the focus: a Qt key code and kAf* modifier
  // bits; true when the view used it.
  virtual bool KEYDOWN(int, std::uint16_t) { return false; }

  const std::string& Title() const { return title_; }
  ViewHost& Host() const { return host_; }
  settings::TSETTINGS& Settings() const { return settings_; }
  curves::TCURVE* HeadCurve() const { return curves_.empty() ? nullptr : curves_.front().get(); }
  std::size_t CurveCount() const { return curves_.size(); }

 protected:
  void ApplyCommandOffer(const COMMANDOFFER& offer);

  // The curve list, in the order the curves were added; the view owns them.
  std::vector<std::unique_ptr<curves::TCURVE>> curves_;

 private:
  ViewHost& host_;
  std::string title_;
  settings::TSETTINGS& settings_;
};

}  // namespace vantrel::view
