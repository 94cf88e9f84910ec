// The logo view: black background, the logo picture centred.
#include "view/logo_view.h"

#include "ids/commands.h"
#include "ids/messages.h"
#include "platform/presentation_space.h"
#include "resources/artwork/artwork.h"

namespace vantrel::view {

TLOGOVIEW::TLOGOVIEW(ViewHost& host, std::string title, settings::TSETTINGS& settings)
    : host_(host), title_(std::move(title)), settings_(settings) {
  // The qualified call names the version that runs here anyway, since a derived view does not
  // exist yet while its base is built. A derived view has to make its own offer later; TGRAPHVIEW
  // does so when its constructor reaches ADDCURVE.
  TLOGOVIEW::UPDATECOMMANDS();
}

void TLOGOVIEW::PAINT(platform::PresentationSpace& ps) {
  // PAINTGRAPH is virtual, so this one entry paints the logo or the graph. Printing skips PAINT
  // and calls PAINTGRAPH itself with a rectangle on the page and settings of its own.
  PAINTGRAPH(ps, host_.WindowRect(), settings_);
  ps.Flush();
}

void TLOGOVIEW::PAINTGRAPH(platform::PresentationSpace& ps, const platform::RECTL& target, const settings::TSETTINGS&) {
  ps.FillRect(target, platform::kColorBlack);
  // Loaded for every paint and dropped after, as the picture is rarely shown.
  platform::Bitmap logo;
  // The picture of double size is tried first on a dense display. If it does not decode, logo
  // stays empty and the plain picture below takes its place.
  if (ps.DevicePixelRatio() > 1.0) {
    logo = platform::DecodePng(artwork::ArtworkPng2x(ids::kLogoBitmap));
    logo.scale = 2;
  }
  if (logo.Empty()) logo = platform::DecodePng(artwork::ArtworkPng(ids::kLogoBitmap));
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

namespace {

// With two curves of which one is a function, kCurve and kFunction hold but kTwoFunctions does
// not.
bool Offers(ids::Needs needs, const TLOGOVIEW::COMMANDOFFER& offer) {
  switch (needs) {
    case ids::Needs::kNothing: return true;
    case ids::Needs::kGraphView: return offer.graphView;
    case ids::Needs::kCurve: return offer.curves > 0;
    case ids::Needs::kFunction: return offer.functions > 0;
    case ids::Needs::kTwoFunctions: return offer.functions >= 2;
    case ids::Needs::kZoomBack: return offer.zoomBack;
    case ids::Needs::kZoomForward: return offer.zoomForward;
  }
  return false;
}

}  // namespace

void TLOGOVIEW::ApplyCommandOffer(const COMMANDOFFER& offer) {
  // The commands that need nothing are the main window's own business.
  for (const ids::CommandId& command : ids::kAllCommands)
    if (command.needs != ids::Needs::kNothing) host_.EnableCommand(command.id, Offers(command.needs, offer));
}

// An offer with its defaults has every flag false and both counts zero, so each command that needs
// something goes off.
void TLOGOVIEW::UPDATECOMMANDS() { ApplyCommandOffer({}); }

std::uintptr_t TLOGOVIEW::COMMAND(std::uint16_t id, void*) {
  if (id == ids::kCmdQueryGraph) return ISGRAPH() ? 1 : 0;
  return 0;
}

}  // namespace vantrel::view
