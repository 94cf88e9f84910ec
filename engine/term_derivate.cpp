// Symbolic differentiation by structure: sum, product and the general
// logarithmic power rule, plus the chain rule for each built-in function.
// New nodes get START -1; copies keep the START of their source.
#include "engine/parser_object.h"

namespace vantrel::engine {
namespace {

TTermPtr Num(double v) { return TZAHL::QUICKINIT(-1, v); }

std::int64_t NodeCount(const TTERMITEM& n) {
  std::int64_t count = 1;
  for (const TTERMITEM* c = n.FIRSTCHILD; c; c = c->NEXTSISTER) count += NodeCount(*c);
  return count;
}

// Repeated product and power rules make derivatives grow fast (a product of
// n factors yields n^3 terms by the third derivative), so every copy made for
// a derivative is charged against a budget. When it runs out the derivative
// fails instead of exhausting memory.
bool Charge(TPARSER& p, std::int64_t nodes) {
  if (p.DeriveBudget < nodes) {
    if (p.DeriveBudget >= 0) p.SETLASTERROR(kErrCannotDerivate, -1, "> 1000000 nodes");
    p.DeriveBudget = -1;
    return false;
  }
  p.DeriveBudget -= nodes;
  return true;
}

TTermPtr Copy(TPARSER& p, const TTERMITEM& n) { return Charge(p, NodeCount(n)) ? n.COPY() : Num(0); }

template <typename Node, typename... Children>
TTermPtr Make(std::uint8_t flag, Children&&... children) {
  TTermPtr node = Node::QUICKINIT(-1, nullptr, flag);
  (node->ADD(std::forward<Children>(children)), ...);
  return node;
}
template <typename... C> TTermPtr Sum(std::uint8_t funcId, C&&... c) { return Make<TBRACKET>(funcId, std::forward<C>(c)...); }
template <typename... C> TTermPtr Product(std::uint8_t sign, C&&... c) { return Make<TPLUSMINUS>(sign, std::forward<C>(c)...); }
template <typename... C> TTermPtr Chain(std::uint8_t division, C&&... c) { return Make<TMALGET>(division, std::forward<C>(c)...); }

// 1 / sqrt(1 - sqr u), from a copy of the bracket with its function set to sqr.
TTermPtr InverseRootOneMinusSquare(TTermPtr sqrOfContent) {
  return Chain(1, Sum(kFuncSqrt, Num(1), Product(1, std::move(sqrOfContent))));
}

}  // namespace

TTermPtr TZAHL::DERIVATE(TPARSER&, const std::string&) const { return Num(0); }

TTermPtr TVAR::DERIVATE(TPARSER&, const std::string& varName) const {
  return Num(THEVAR && THEVAR->NAME == varName ? 1 : 0);
}

// (f1*...*fn)' = sum over k of (all factors but fk, then fk')
TTermPtr TPLUSMINUS::DERIVATE(TPARSER& p, const std::string& varName) const {
  if (p.DeriveBudget < 0) return Num(0);
  TTermPtr result = Sum(kFuncNone);
  for (const TTERMITEM* k = FIRSTCHILD; k; k = k->NEXTSISTER) {
    TTermPtr term = Product(VORZEICHEN);
    for (const TTERMITEM* j = FIRSTCHILD; j; j = j->NEXTSISTER)
      if (j != k) term->ADD(Copy(p, *j));
    term->ADD(k->DERIVATE(p, varName));
    result->ADD(std::move(term));
  }
  return result;
}

// (B^E)' = B^E * (E' * ln B + E * (1/B) * B'), link by link along the chain.
TTermPtr TMALGET::DERIVATE(TPARSER& p, const std::string& varName) const {
  if (!FIRSTCHILD || p.DeriveBudget < 0) return Num(0);
  TTermPtr d = FIRSTCHILD->DERIVATE(p, varName);
  if (FIRSTCHILD->NEXTSISTER) {
    TTermPtr base = Chain(0, Copy(p, *FIRSTCHILD));
    for (const TTERMITEM* a = FIRSTCHILD->NEXTSISTER; a; a = a->NEXTSISTER) {
      TTermPtr e = Copy(p, *a);
      TTermPtr eDerived = a->DERIVATE(p, varName);
      TTermPtr lnBase = Sum(kFuncLn, Copy(p, *base));
      TTermPtr s = Sum(kFuncNone, Product(0, std::move(eDerived), std::move(lnBase)),
                       Product(0, Copy(p, *e), Chain(1, Copy(p, *base)), std::move(d)));
      TTermPtr power = Chain(0, Copy(p, *base), Copy(p, *e));
      d = Product(0, std::move(power), std::move(s));
      base->ADD(std::move(e));
    }
  }
  if (DIVISION == 1) {
    TTermPtr f = Copy(p, *this);
    if (f->KIND != kMalGet) return f;  // the budget ran out
    static_cast<TMALGET&>(*f).DIVISION = 0;
    d = Product(1, std::move(d), Chain(1, Sum(kFuncSqr, std::move(f))));
  }
  return d;
}

TTermPtr TBRACKET::DERIVATE(TPARSER& p, const std::string& varName) const {
  if (p.DeriveBudget < 0) return Num(0);
  TTermPtr u = Sum(kFuncNone);
  for (const TTERMITEM* c = FIRSTCHILD; c; c = c->NEXTSISTER) u->ADD(c->DERIVATE(p, varName));

  // This bracket with another function applied to the same content.
  auto withFunction = [this, &p](std::uint8_t g) {
    TTermPtr copy = Copy(p, *this);
    if (copy->KIND != kBracket) return copy;  // the budget ran out
    static_cast<TBRACKET&>(*copy).FUNCID = g;
    return copy;
  };
  auto cannot = [&](const char* info) {
    p.SETLASTERROR(kErrCannotDerivate, START, info);
    return TZAHL::QUICKINIT(START, 0);
  };

  switch (FUNCID) {
    case kFuncNone: return u;
    case kFuncSin: return Product(0, std::move(u), withFunction(kFuncCos));
    case kFuncCos: return Product(0, std::move(u), Product(1, withFunction(kFuncSin)));
    case kFuncTan: return Product(0, std::move(u), Product(0, Chain(1, Sum(kFuncSqr, withFunction(kFuncCos)))));
    case kFuncArcSin: return Product(0, std::move(u), InverseRootOneMinusSquare(withFunction(kFuncSqr)));
    case kFuncArcCos:
      return Product(0, std::move(u), Product(1, InverseRootOneMinusSquare(withFunction(kFuncSqr))));
    case kFuncArcTan: return Product(0, std::move(u), Chain(1, Sum(kFuncNone, Num(1), withFunction(kFuncSqr))));
    case kFuncAbs: return cannot("abs()");
    case kFuncSqr: return Product(0, std::move(u), Product(0, Num(2), withFunction(kFuncNone)));
    case kFuncSqrt: return Product(0, std::move(u), Chain(1, Product(0, Num(2), withFunction(kFuncSqrt))));
    case kFuncLn: return Product(0, std::move(u), Chain(1, withFunction(kFuncNone)));
    case kFuncExp: return Product(0, std::move(u), withFunction(kFuncExp));
    case kFuncInt: return cannot("int()");
    case kFuncFrac: return cannot("frac()");
    default:
      p.SETLASTERROR(kErrRendering, START, "");
      throw ERENDER();
  }
}

}  // namespace vantrel::engine
