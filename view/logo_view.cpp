// The logo view: black background, the logo picture centred.
#include "view/logo_view.h"

#include "platform/presentation_space.h"
#include "resources/artwork/artwork.h"
#include "view/view_commands.h"

namespace vantrel::view {

TLOGOVIEW::TLOGOVIEW(ViewHost& host, std::string title, settings::TSETTINGS& settings)
    : host_(host), title_(std::move(title)), settings_(settings) {
  TLOGOVIEW::UPDATECOMMANDS();
}

void TLOGOVIEW::PAINT(platform::PresentationSpace& ps) {
  PAINTGRAPH(ps, host_.WindowRect(), settings_);
  ps.Flush();
}

void TLOGOVIEW::PAINTGRAPH(platform::PresentationSpace& ps, const platform::RECTL& target, const settings::TSETTINGS&) {
  ps.FillRect(target, platform::kColorBlack);
  // Loaded for every paint and dropped after, as the picture is rarely shown.
  platform::Bitmap logo;
  if (ps.DevicePixelRatio() > 1.0) {
    logo = platform::DecodePng(artwork::ArtworkPng2x(artwork::kLogoBitmap));
    logo.scale = 2;
  }
  if (logo.Empty()) logo = platform::DecodePng(artwork::ArtworkPng(artwork::kLogoBitmap));
  if (logo.Empty()) return;
  const platform::POINTL lowerLeft{(target.xRight - target.xLeft) / 2 - logo.UnitWidth() / 2,
                                   (target.yTop - target.yBottom) / 2 - logo.UnitHeight() / 2};
  ps.DrawBitmap(logo, lowerLeft);
}

std::uint16_t TLOGOVIEW::VIEWKIND() const {
  if (curves_.empty()) return kViewEmpty;
  if (curves_.size() > 1) return kViewSeveral;
  return curves_.front()->GETKIND();
}

void TLOGOVIEW::DisableGraphCommands() {
  for (std::uint16_t id : {kCmdPrint, kCmdZoomIn, kCmdZoomOut, kCmdAddGraphMenu}) host_.EnablePopupCommand(id, false);
  for (std::uint16_t id : {kCmdExport, kCmdErrors, kCmdPrint, kCmdRoots, kCmdTurningPoints, kCmdSaddlePoints,
                           kCmdIntegral, kCmdZoomIn, kCmdZoomOut, kCmdAddGraphMenu})
    host_.EnableMainCommand(id, false);
  // Commands beyond the design's, which no view without graphs offers.
  for (std::uint16_t id : {kCmdZoomBack, kCmdZoomForward, kCmdZoomReset, kCmdTrace}) {
    host_.EnablePopupCommand(id, false);
    host_.EnableMainCommand(id, false);
  }
  host_.EnableMainCommand(kCmdIntersections, false);
}

void TLOGOVIEW::UPDATECOMMANDS() { DisableGraphCommands(); }

std::uintptr_t TLOGOVIEW::COMMAND(std::uint16_t id, void*) {
  if (id == kCmdQueryGraph) return ISGRAPH() ? 1 : 0;
  return 0;
}

}  // namespace vantrel::view
