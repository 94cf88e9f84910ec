// Text slots of a fixed capacity: the program keeps strings of at most 255
// bytes. Cutting never splits a UTF-8 character.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

inline constexpr std::size_t kMaxText = 255;

// The longest prefix of text that has at most maxBytes bytes and does not end
// inside a UTF-8 sequence.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

// Text cut to at most 255 bytes (see Utf8Prefix).
std::string CutText(std::string_view text, std::size_t maxBytes = kMaxText);

// Text of at most maxBytes bytes that keeps both ends and puts "…" where
// the middle was (no character split); a plain cut when maxBytes leaves no
// room for the ends.
std::string ElideMiddle(std::string_view text, std::size_t maxBytes);

}  // namespace vantrel
