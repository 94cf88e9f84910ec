// Evaluation of the packed tree, once per sample: the hot path. A failure is
// recorded in the parser and marked in flight (TPARSER::Raised); each node that
// sees it returns at once after repositioning it as the rules say. Numbers and
// variables are read in place; only inner nodes cost a virtual call.
#include <cmath>

#include "engine/guarded_math.h"
#include "engine/parser_object.h"

namespace vantrel::engine {
namespace {

#define VANTREL_UNLIKELY(x) __builtin_expect(!!(x), 0)

// Value of a child. Leaves never fail; after an inner node `failed` tells
// whether a failure is in flight.
inline double ChildValue(const TTERMITEM* c, TPARSER& p, bool& failed) {
  if (c->KIND == kVar) return static_cast<const TVAR*>(c)->THEVAR->VALUE;
  if (c->KIND == kZahl) return static_cast<const TZAHL*>(c)->WERT;
  const double v = c->RENDER(p);
  failed = VANTREL_UNLIKELY(p.Raised != TRaise::None);
  return v;
}

// What a power chain does with a failure out of the step for operand c.
[[gnu::cold, gnu::noinline]] void InterceptInChain(TPARSER& p, const TTERMITEM* c) {
  switch (p.Raised) {
    case TRaise::Overflow: p.SETLASTERROR(kErrOverflow, c->START, ""); break;
    case TRaise::RangeCheck: p.SETLASTERROR(kErrOutOfRange, c->START, ""); break;
    case TRaise::NegTrunc:
    case TRaise::DivByZero: p.SETLASTERRORPOS(c->START); break;
    default: break;
  }
}

// What a product does with a failure out of factor c.
[[gnu::cold, gnu::noinline]] void InterceptInProduct(TPARSER& p, const TTERMITEM* c) {
  switch (p.Raised) {
    case TRaise::FpDivByZero: p.SETLASTERRORPOS(c->START); break;
    case TRaise::DivByZero: p.SETLASTERROR(kErrDivByZero, c->START, ""); break;
    case TRaise::Overflow: p.SETLASTERROR(kErrOverflow, c->START, ""); break;
    case TRaise::RangeCheck: p.SETLASTERROR(kErrOutOfRange, c->START, ""); break;
    default: break;
  }
}

[[gnu::cold, gnu::noinline]] double DivideByZero(TPARSER& p, const TTERMITEM* firstChild) {
  p.SETLASTERROR(kErrDivByZero, firstChild ? firstChild->START : 0, "");
  p.Raise(TRaise::DivByZero);
  return 0.0;
}

}  // namespace

double TVAR::RENDER(TPARSER&) const { return THEVAR ? THEVAR->VALUE : 0.0; }

double TMALGET::RENDER(TPARSER& p) const {
  double v = 1.0;
  const TTERMITEM* c = FIRSTCHILD;
  if (c) {
    bool failed = false;
    v = ChildValue(c, p, failed);
    if (failed) return 0.0;
    for (c = c->NEXTSISTER; c && p.LASTERROR == 0; c = c->NEXTSISTER) {
      const double e = ChildValue(c, p, failed);
      if (failed) return InterceptInChain(p, c), 0.0;
      v = CalcPower(p, v, e);
      if (VANTREL_UNLIKELY(p.Raised != TRaise::None)) return InterceptInChain(p, c), 0.0;
    }
  }
  if (DIVISION == 0) return v;
  if (VANTREL_UNLIKELY(v == 0.0)) return DivideByZero(p, FIRSTCHILD);
  return 1.0 / v;
}

double TPLUSMINUS::RENDER(TPARSER& p) const {
  double product = 1.0;
  for (const TTERMITEM* c = FIRSTCHILD; c; c = c->NEXTSISTER) {
    bool failed = false;
    const double v = ChildValue(c, p, failed);
    if (failed) return InterceptInProduct(p, c), 0.0;
    product *= v;
  }
  return VORZEICHEN ? -product : product;
}

double TBRACKET::RENDER(TPARSER& p) const {
  double s = 0.0;
  for (const TTERMITEM* c = FIRSTCHILD; c && p.LASTERROR == 0; c = c->NEXTSISTER) {
    bool failed = false;
    const double v = ChildValue(c, p, failed);
    if (failed) {
      if (p.Raised == TRaise::Overflow || p.Raised == TRaise::RangeCheck) p.SETLASTERRORPOS(c->START);
      return 0.0;
    }
    s += v;
  }
  return FUNCID == kFuncNone ? s : Apply(p, s);
}

double TBRACKET::Apply(TPARSER& p, double s) const {
  const double r = ApplyFunction(p, FUNCID, s);
  if (VANTREL_UNLIKELY(p.Raised == TRaise::BadFunctionCall || p.Raised == TRaise::NegTrunc)) p.SETLASTERRORPOS(START);
  return r;
}

}  // namespace vantrel::engine
