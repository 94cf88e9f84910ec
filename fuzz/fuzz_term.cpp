// Term fuzzing: parsing with folding, the printed text, derivatives up to the
// third, and evaluation. The flattened program must give exactly what the
// tree gives (value bits, code, position, info); nothing may crash, hang or
// leak, whatever the text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/parser_object.h"

namespace {

using namespace vantrel::engine;

struct Outcome {
  double value = 0;
  std::uint8_t code = 0;
  std::int16_t position = -1;
  std::string info;
};

bool SameBits(double a, double b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::memcmp(&a, &b, sizeof a) == 0;
}

Outcome ByTree(TPARSER& p, THandle h) {
  p.SETLASTERROR(0, -1, "");
  p.Raised = TRaise::None;
  Outcome r;
  r.value = p.FUNCFROMHANDLE(h)->RENDER(p);
  if (p.Raised != TRaise::None) {
    const int code = CodeOfRaise(p.Raised);
    if (code >= 0) p.LASTERROR = static_cast<std::uint8_t>(code);
    p.Raised = TRaise::None;
    r.value = 0;
  }
  if (p.LASTERROR != 0) r.value = 0;
  r.code = p.LASTERROR;
  r.position = p.LASTERRORPOS;
  r.info = p.LASTERRORINFO;
  return r;
}

Outcome ByProgram(TPARSER& p, THandle h) {
  p.SETLASTERROR(0, -1, "");
  Outcome r;
  r.value = p.RENDERFUNCTION(h);
  r.code = p.LASTERROR;
  r.position = p.LASTERRORPOS;
  r.info = p.LASTERRORINFO;
  return r;
}

const double kPoints[] = {-2.5, -1.0, -0.0, 0.0, 0.5, 1.0, 3.0, 1e10, -1e300, 1e-310};

void CheckAgreement(TPARSER& p, THandle h) {
  for (double x : kPoints) {
    p.SETVAR("x", x);
    p.SETVAR("t", -x);
    const Outcome tree = ByTree(p, h);
    const Outcome program = ByProgram(p, h);
    if (!SameBits(tree.value, program.value) || tree.code != program.code ||
        tree.position != program.position || tree.info != program.info)
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 400) return 0;  // parsing refuses long terms anyway; keep runs quick
  // The first byte picks the decimals of the printed text; the rest is the term.
  const std::uint8_t decimals = size > 0 ? data[0] % 12 : 4;
  const std::string term(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);

  TPARSER p;
  p.CREATEVAR("pi", 3.141592653589793);
  p.CREATEVAR("e", 2.718281828);
  p.CREATEVAR("x", 0.0);
  p.CREATEVAR("t", 0.0);
  p.CREATEVAR("phi", 0.0);

  THandle h = 0;
  if (p.CREATEFUNCTION(term, h) != 0) {
    (void)p.GETLASTERRORSTR(1);
    (void)p.GETLASTERRORSTR(2);
    return 0;
  }
  CheckAgreement(p, h);
  const std::string text = p.GETFUNCTIONTERM(h, decimals);
  // The printed text may not parse back (numbers from 1e36 on, for one), but
  // parsing it must be as safe as parsing anything else.
  THandle again = 0;
  if (p.CREATEFUNCTION(text, again) == 0) {
    CheckAgreement(p, again);
    p.CLEARFUNCTION(again);
  }
  THandle d = h;
  for (int order = 1; order <= 3; ++order) {
    const THandle next = p.DERIVATEFUNCTION(d, "x");
    if (next == 0) break;
    CheckAgreement(p, next);
    (void)p.GETFUNCTIONTERM(next, decimals);
    d = next;
  }
  p.CLEARALL();
  return 0;
}
