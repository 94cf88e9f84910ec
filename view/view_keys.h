// The Qt key codes the views act on (WM_CHAR carries Qt's codes), written
// out so that the view layer needs no Qt.
#pragma once

namespace vantrel::view {

inline constexpr int kKeyEscape = 0x01000000;
inline constexpr int kKeyLeft = 0x01000012;
inline constexpr int kKeyUp = 0x01000013;
inline constexpr int kKeyRight = 0x01000014;
inline constexpr int kKeyDown = 0x01000015;

}  // namespace vantrel::view
