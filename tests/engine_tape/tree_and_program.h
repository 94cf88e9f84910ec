// One evaluation of a stored function twice: by walking its tree and by
// running its compiled program, with everything a failure records. The
// tests and the term fuzzer compare the two.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/parser_object.h"

namespace vantrel::engine::tapecheck {

struct Result {
  double value = 0;
  std::uint8_t code = 0;
  std::int16_t position = -1;
  std::string info;
};

inline bool SameBits(double a, double b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::memcmp(&a, &b, sizeof a) == 0;
}

inline Result ByTree(TPARSER& p, THandle h) {
  p.SETLASTERROR(0, -1, "");
  p.Raised = TRaise::None;
  Result r;
  r.value = p.FUNCFROMHANDLE(h)->RENDER(p);
  if (p.Raised != TRaise::None) {
    const int code = CodeOfRaise(p.Raised);
    if (code >= 0) p.LASTERROR = static_cast<std::uint8_t>(code);
    p.Raised = TRaise::None;
    r.value = 0;
  }
  r.code = p.LASTERROR;
  r.position = p.LASTERRORPOS;
  r.info = p.LASTERRORINFO;
  return r;
}

inline Result ByProgram(TPARSER& p, THandle h) {
  p.SETLASTERROR(0, -1, "");
  Result r;
  r.value = p.RENDERFUNCTION(h);
  r.code = p.LASTERROR;
  r.position = p.LASTERRORPOS;
  r.info = p.LASTERRORINFO;
  return r;
}

}  // namespace vantrel::engine::tapecheck
