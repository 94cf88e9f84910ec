// Characters of variable names: a name starts with a letter or "_" and goes on
// with letters, digits and "_".
#pragma once

namespace vantrel::engine {

inline bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
inline bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

}  // namespace vantrel::engine
