// Looks up the compiled-in pictures by id.
#include "resources/artwork/artwork.h"

// Declares the two symbols of one picture: VANTREL_PICTURE(logo_715) gives vantrel_logo_715 and
// vantrel_logo_715_size. The array is declared without a length, so sizeof cannot be used on it
// and the size has to come from the second symbol. The last semicolon is part of the macro, which
// is why its uses carry none.
#define VANTREL_PICTURE(name)                  \
  extern const unsigned char vantrel_##name[]; \
  extern const unsigned long vantrel_##name##_size;

// These stand outside the namespaces below on purpose: inside one, the same lines would declare
// different variables, members of that namespace. A declaration alone makes no picture available;
// it also needs a case in ArtworkPng or, for a _2x name, in ArtworkPng2x.
VANTREL_PICTURE(logo_715)
VANTREL_PICTURE(logo_715_2x)
VANTREL_PICTURE(pointer_901)
VANTREL_PICTURE(toolbar_702)
VANTREL_PICTURE(toolbar_703)
VANTREL_PICTURE(toolbar_704)
VANTREL_PICTURE(toolbar_705)
VANTREL_PICTURE(toolbar_706)
VANTREL_PICTURE(toolbar_707)
VANTREL_PICTURE(toolbar_708)
VANTREL_PICTURE(toolbar_709)
VANTREL_PICTURE(toolbar_710)
VANTREL_PICTURE(toolbar_711)
VANTREL_PICTURE(toolbar_712)
VANTREL_PICTURE(toolbar_713)
VANTREL_PICTURE(toolbar_714)
VANTREL_PICTURE(toolbar_716)
VANTREL_PICTURE(toolbar_717)
VANTREL_PICTURE(toolbar_718)
VANTREL_PICTURE(toolbar_719)
VANTREL_PICTURE(toolbar_720)
VANTREL_PICTURE(toolbar_702_2x)
VANTREL_PICTURE(toolbar_703_2x)
VANTREL_PICTURE(toolbar_704_2x)
VANTREL_PICTURE(toolbar_705_2x)
VANTREL_PICTURE(toolbar_706_2x)
VANTREL_PICTURE(toolbar_707_2x)
VANTREL_PICTURE(toolbar_708_2x)
VANTREL_PICTURE(toolbar_709_2x)
VANTREL_PICTURE(toolbar_710_2x)
VANTREL_PICTURE(toolbar_711_2x)
VANTREL_PICTURE(toolbar_712_2x)
VANTREL_PICTURE(toolbar_713_2x)
VANTREL_PICTURE(toolbar_714_2x)
VANTREL_PICTURE(toolbar_716_2x)
VANTREL_PICTURE(toolbar_717_2x)
VANTREL_PICTURE(toolbar_718_2x)
VANTREL_PICTURE(toolbar_719_2x)
VANTREL_PICTURE(toolbar_720_2x)

namespace vantrel::artwork {

namespace {

// Makes a view, not a copy. The arrays have static storage, so the span stays valid while the
// program runs, and its holder must not free it.
std::span<const unsigned char> Span(const unsigned char* data, unsigned long size) { return {data, size}; }

}  // namespace

// Pairs an id with the bytes and size of its picture: 703 gives vantrel_toolbar_703 with
// vantrel_toolbar_703_size. Both symbols in a case must name the same picture, since a larger size
// from another one would let the reader run past the array. The named ids share the switch with
// the plain numbers, so giving one of them a value such as 702 would not compile.
std::span<const unsigned char> ArtworkPng(std::uint32_t id) {
  switch (id) {
    case ids::kLogoBitmap: return Span(vantrel_logo_715, vantrel_logo_715_size);
    case ids::kGraphPointer: return Span(vantrel_pointer_901, vantrel_pointer_901_size);
    case 702: return Span(vantrel_toolbar_702, vantrel_toolbar_702_size);
    case 703: return Span(vantrel_toolbar_703, vantrel_toolbar_703_size);
    case 704: return Span(vantrel_toolbar_704, vantrel_toolbar_704_size);
    case 705: return Span(vantrel_toolbar_705, vantrel_toolbar_705_size);
    case 706: return Span(vantrel_toolbar_706, vantrel_toolbar_706_size);
    case 707: return Span(vantrel_toolbar_707, vantrel_toolbar_707_size);
    case 708: return Span(vantrel_toolbar_708, vantrel_toolbar_708_size);
    case 709: return Span(vantrel_toolbar_709, vantrel_toolbar_709_size);
    case 710: return Span(vantrel_toolbar_710, vantrel_toolbar_710_size);
    case 711: return Span(vantrel_toolbar_711, vantrel_toolbar_711_size);
    case 712: return Span(vantrel_toolbar_712, vantrel_toolbar_712_size);
    case 713: return Span(vantrel_toolbar_713, vantrel_toolbar_713_size);
    case 714: return Span(vantrel_toolbar_714, vantrel_toolbar_714_size);
    case 716: return Span(vantrel_toolbar_716, vantrel_toolbar_716_size);
    case 717: return Span(vantrel_toolbar_717, vantrel_toolbar_717_size);
    case 718: return Span(vantrel_toolbar_718, vantrel_toolbar_718_size);
    case 719: return Span(vantrel_toolbar_719, vantrel_toolbar_719_size);
    case 720: return Span(vantrel_toolbar_720, vantrel_toolbar_720_size);
    // An unknown id gives an empty span, which callers can test with empty(). The number 715 is
    // skipped above, so it finds a picture only if one of the named ids has that value.
    default: return {};
  }
}

// Takes the same ids as ArtworkPng, but ids::kGraphPointer has no case here and gives an empty
// span. An empty span is also the default for `png2x` in CreateBitmapButton.
std::span<const unsigned char> ArtworkPng2x(std::uint32_t id) {
  switch (id) {
    case ids::kLogoBitmap: return Span(vantrel_logo_715_2x, vantrel_logo_715_2x_size);
    // The toolbar numbers are the same as in ArtworkPng; a number added only there would have no
    // picture at twice the size.
    case 702: return Span(vantrel_toolbar_702_2x, vantrel_toolbar_702_2x_size);
    case 703: return Span(vantrel_toolbar_703_2x, vantrel_toolbar_703_2x_size);
    case 704: return Span(vantrel_toolbar_704_2x, vantrel_toolbar_704_2x_size);
    case 705: return Span(vantrel_toolbar_705_2x, vantrel_toolbar_705_2x_size);
    case 706: return Span(vantrel_toolbar_706_2x, vantrel_toolbar_706_2x_size);
    case 707: return Span(vantrel_toolbar_707_2x, vantrel_toolbar_707_2x_size);
    case 708: return Span(vantrel_toolbar_708_2x, vantrel_toolbar_708_2x_size);
    case 709: return Span(vantrel_toolbar_709_2x, vantrel_toolbar_709_2x_size);
    case 710: return Span(vantrel_toolbar_710_2x, vantrel_toolbar_710_2x_size);
    case 711: return Span(vantrel_toolbar_711_2x, vantrel_toolbar_711_2x_size);
    case 712: return Span(vantrel_toolbar_712_2x, vantrel_toolbar_712_2x_size);
    case 713: return Span(vantrel_toolbar_713_2x, vantrel_toolbar_713_2x_size);
    case 714: return Span(vantrel_toolbar_714_2x, vantrel_toolbar_714_2x_size);
    case 716: return Span(vantrel_toolbar_716_2x, vantrel_toolbar_716_2x_size);
    case 717: return Span(vantrel_toolbar_717_2x, vantrel_toolbar_717_2x_size);
    case 718: return Span(vantrel_toolbar_718_2x, vantrel_toolbar_718_2x_size);
    case 719: return Span(vantrel_toolbar_719_2x, vantrel_toolbar_719_2x_size);
    case 720: return Span(vantrel_toolbar_720_2x, vantrel_toolbar_720_2x_size);
    default: return {};
  }
}

}  // namespace vantrel::artwork
