// Little-endian, packed reading and writing of record fields at fixed
// offsets, independent of the host's struct layout and byte order.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/bounded_text.h"

namespace vantrel::settings::bytes {

inline void PutU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void PutI32(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v) {
  PutU32(b, at, static_cast<std::uint32_t>(v));
}
inline void PutF64(std::vector<std::uint8_t>& b, std::size_t at, double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) b[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}
// A string slot: length byte, then at most 255 bytes; the rest stays zero.
inline void PutSlot(std::vector<std::uint8_t>& b, std::size_t at, const std::string& text) {
  const std::string_view cut = Utf8Prefix(text, kMaxText);
  b[at] = static_cast<std::uint8_t>(cut.size());
  std::memcpy(b.data() + at + 1, cut.data(), cut.size());
}

inline std::uint32_t GetU32(const std::vector<std::uint8_t>& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
  return v;
}
inline std::int32_t GetI32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::int32_t>(GetU32(b, at));
}
inline double GetF64(const std::vector<std::uint8_t>& b, std::size_t at) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(b[at + i]) << (8 * i);
  return std::bit_cast<double>(bits);
}
inline std::string GetSlot(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::string(reinterpret_cast<const char*>(b.data() + at + 1), b[at]);
}

}  // namespace vantrel::settings::bytes
