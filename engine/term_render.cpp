// Evaluation of the packed tree, once per sample: the hot path. A failure is
// recorded in the parser and marked in flight (TPARSER::Raised); each node that
// sees it returns at once after repositioning it as the rules say.
#include <cmath>

#include "engine/guarded_math.h"
#include "engine/parser_object.h"

namespace vantrel::engine {

#define VANTREL_UNLIKELY(x) __builtin_expect(!!(x), 0)

double TVAR::RENDER(TPARSER&) const { return THEVAR ? THEVAR->VALUE : 0.0; }

double TMALGET::RENDER(TPARSER& p) const {
  double v = 1.0;
  const TTERMITEM* c = FIRSTCHILD;
  if (c) {
    v = c->RENDER(p);
    if (VANTREL_UNLIKELY(p.Raised != TRaise::None)) return 0.0;
    for (c = c->NEXTSISTER; c && p.LASTERROR == 0; c = c->NEXTSISTER) {
      const double e = c->RENDER(p);
      if (p.Raised == TRaise::None) v = CalcPower(p, v, e);
      if (VANTREL_UNLIKELY(p.Raised != TRaise::None)) {
        switch (p.Raised) {
          case TRaise::Overflow: p.SETLASTERROR(kErrOverflow, c->START, ""); break;
          case TRaise::RangeCheck: p.SETLASTERROR(kErrOutOfRange, c->START, ""); break;
          case TRaise::NegTrunc:
          case TRaise::DivByZero: p.SETLASTERRORPOS(c->START); break;
          default: break;
        }
        return 0.0;
      }
    }
  }
  if (DIVISION == 0) return v;
  if (v == 0.0) {
    p.SETLASTERROR(kErrDivByZero, FIRSTCHILD ? FIRSTCHILD->START : 0, "");
    p.Raise(TRaise::DivByZero);
    return 0.0;
  }
  return 1.0 / v;
}

double TPLUSMINUS::RENDER(TPARSER& p) const {
  double product = 1.0;
  for (const TTERMITEM* c = FIRSTCHILD; c; c = c->NEXTSISTER) {
    const double v = c->RENDER(p);
    if (VANTREL_UNLIKELY(p.Raised != TRaise::None)) {
      switch (p.Raised) {
        case TRaise::FpDivByZero: p.SETLASTERRORPOS(c->START); break;
        case TRaise::DivByZero: p.SETLASTERROR(kErrDivByZero, c->START, ""); break;
        case TRaise::Overflow: p.SETLASTERROR(kErrOverflow, c->START, ""); break;
        case TRaise::RangeCheck: p.SETLASTERROR(kErrOutOfRange, c->START, ""); break;
        default: break;
      }
      return 0.0;
    }
    product *= v;
  }
  return VORZEICHEN ? -product : product;
}

double TBRACKET::RENDER(TPARSER& p) const {
  double s = 0.0;
  for (const TTERMITEM* c = FIRSTCHILD; c && p.LASTERROR == 0; c = c->NEXTSISTER) {
    const double v = c->RENDER(p);
    if (VANTREL_UNLIKELY(p.Raised != TRaise::None)) {
      if (p.Raised == TRaise::Overflow || p.Raised == TRaise::RangeCheck) p.SETLASTERRORPOS(c->START);
      return 0.0;
    }
    s += v;
  }
  return FUNCID == kFuncNone ? s : Apply(p, s);
}

double TBRACKET::Apply(TPARSER& p, double s) const {
  double r;
  switch (FUNCID) {
    case kFuncNone: return s;
    case kFuncSin: return std::sin(s);
    case kFuncCos: return std::cos(s);
    case kFuncTan: r = CalcTan(p, s); break;
    case kFuncArcSin: r = CalcArcSin(p, s); break;
    case kFuncArcCos: r = CalcArcCos(p, s); break;
    case kFuncArcTan: return std::atan(s);
    case kFuncAbs: return std::fabs(s);
    case kFuncSqr: return s * s;
    case kFuncSqrt: r = CalcSqrt(p, s); break;
    case kFuncLn: r = CalcLn(p, s); break;
    case kFuncExp: return std::exp(s);
    case kFuncInt: return std::trunc(s);
    case kFuncFrac: return s - std::trunc(s);
    default:
      p.SETLASTERROR(kErrRendering, 0, "");
      p.Raise(TRaise::Render);
      return 0.0;
  }
  if (VANTREL_UNLIKELY(p.Raised == TRaise::BadFunctionCall || p.Raised == TRaise::NegTrunc))
    p.SETLASTERRORPOS(START);
  return r;
}

}  // namespace vantrel::engine
