// The colours of a printed page: white paper instead of the screen's
// background, and black for whatever would vanish on it.
#pragma once
#include "settings/settings.h"

namespace vantrel::view {

// The settings with the colours for paper: the background becomes white, and
// the axis, the scale, its text and every curve drawn in the background's
// colour or in white become black. Everything else stays as it is.
settings::TSETTINGS PaperSettings(const settings::TSETTINGS& screen);

}  // namespace vantrel::view
