// The logo of the About dialog and the program icon, the same in every
// language; no pointers (the program's own pointer is in artwork/). The PNG
// files beside this file are made by resources/artwork/draw_library_pictures.cpp.
#include "ids/pictures.h"

#include <iterator>

#include "resources/resource_parts.h"

extern const unsigned char vantrel_library_logo_700[];
extern const unsigned long vantrel_library_logo_700_size;
extern const unsigned char vantrel_library_icon_1000[];
extern const unsigned long vantrel_library_icon_1000_size;

namespace vantrel::resources {

namespace {

const VantrelBinaryResource kBitmapList[] = {
    {ids::kAboutLogoBitmap, vantrel_library_logo_700, static_cast<std::uint32_t>(vantrel_library_logo_700_size)},
};

const VantrelBinaryResource kIconList[] = {
    {ids::kProgramIcon, vantrel_library_icon_1000, static_cast<std::uint32_t>(vantrel_library_icon_1000_size)},
};

}  // namespace

const Part<VantrelBinaryResource> kBitmaps = PartOf(kBitmapList);
const Part<VantrelBinaryResource> kIcons = PartOf(kIconList);
const Part<VantrelBinaryResource> kPointers = NoPart<VantrelBinaryResource>();

}  // namespace vantrel::resources
