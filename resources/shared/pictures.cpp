// Bitmap 700 (the logo of the About dialog, 360 x 270) and icon 1000 (the
// program icon, 64 x 64), the same in both languages. The PNG files beside
// this file are made by resources/artwork/draw_library_pictures.cpp.
#include <iterator>

#include "resources/resource_parts.h"

extern const unsigned char vantrel_library_logo_700[];
extern const unsigned long vantrel_library_logo_700_size;
extern const unsigned char vantrel_library_icon_1000[];
extern const unsigned long vantrel_library_icon_1000_size;

namespace vantrel::resources {

namespace {

const VantrelBinaryResource kBitmapList[] = {
    {700, vantrel_library_logo_700, static_cast<std::uint32_t>(vantrel_library_logo_700_size)},
};

const VantrelBinaryResource kIconList[] = {
    {1000, vantrel_library_icon_1000, static_cast<std::uint32_t>(vantrel_library_icon_1000_size)},
};

}  // namespace

const Part<VantrelBinaryResource> kBitmaps = PartOf(kBitmapList);
const Part<VantrelBinaryResource> kIcons = PartOf(kIconList);

}  // namespace vantrel::resources
