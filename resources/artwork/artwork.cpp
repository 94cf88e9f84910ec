// Looks up the compiled-in pictures by id.
#include "resources/artwork/artwork.h"

extern const unsigned char vantrel_logo_715[];
extern const unsigned long vantrel_logo_715_size;
extern const unsigned char vantrel_pointer_901[];
extern const unsigned long vantrel_pointer_901_size;

namespace vantrel::artwork {

std::span<const unsigned char> ArtworkPng(std::uint32_t id) {
  switch (id) {
    case kLogoBitmap: return {vantrel_logo_715, vantrel_logo_715_size};
    case kGraphPointer: return {vantrel_pointer_901, vantrel_pointer_901_size};
    default: return {};
  }
}

}  // namespace vantrel::artwork
