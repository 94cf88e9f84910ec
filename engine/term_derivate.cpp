// Symbolic differentiation by structure: sum, product and power rules, plus
// the chain rule for each built-in function.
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
template <typename... C>
TTermPtr Sum(std::uint8_t funcId, C&&... c) {
  return Make<TBRACKET>(funcId, std::forward<C>(c)...);
}
template <typename... C>
TTermPtr Product(std::uint8_t sign, C&&... c) {
  return Make<TPLUSMINUS>(sign, std::forward<C>(c)...);
}
template <typename... C>
TTermPtr Chain(std::uint8_t division, C&&... c) {
  return Make<TMALGET>(division, std::forward<C>(c)...);
}

// 1 / sqrt(1 - sqr u), from a copy of the bracket with its function set to sqr.
TTermPtr InverseRootOneMinusSquare(TTermPtr sqrOfContent) {
  return Chain(1, Sum(kFuncSqrt, Num(1), Product(1, std::move(sqrOfContent))));
}

// Whether the subtree holds the variable of differentiation; without it the
// subtree's derivative is the constant 0.
bool DependsOn(const TTERMITEM& n, const std::string& varName) {
  if (n.KIND == kVar) {
    const TVARENTRY* v = static_cast<const TVAR&>(n).THEVAR;
    return v && v->NAME == varName;
  }
  for (const TTERMITEM* c = n.FIRSTCHILD; c; c = c->NEXTSISTER)
    if (DependsOn(*c, varName)) return true;
  return false;
}

// The value of an exponent that is a plain number, also when packing left it
// under a sign (x^(-2)).
bool PlainNumber(const TTERMITEM& e, double& value) {
  if (e.KIND == kZahl) {
    value = static_cast<const TZAHL&>(e).WERT;
    return true;
  }
  if (!e.FIRSTCHILD || e.FIRSTCHILD->NEXTSISTER) return false;
  if (e.KIND == kPlusMinus) {
    if (!PlainNumber(*e.FIRSTCHILD, value)) return false;
    if (static_cast<const TPLUSMINUS&>(e).VORZEICHEN) value = -value;
    return true;
  }
  if (e.KIND == kBracket && static_cast<const TBRACKET&>(e).FUNCID == kFuncNone)
    return PlainNumber(*e.FIRSTCHILD, value);
  return false;
}

// B^(E-1) for the exponent node E of the chain `power`. The new chain and
// exponent carry the positions of the old ones, so that where the derivative
// does not exist (0^(-1/2), (-1)^(-1/2)) it fails with the power's own code
// and position. A number exponent is lowered at once (the same double as the
// sum would give); B^1 is B itself, exactly as the power step would give it.
TTermPtr PowerLessOne(TPARSER& p, const TTERMITEM& power, const TTERMITEM& base, const TTERMITEM& e) {
  TTermPtr exponent;
  double value = 0;
  if (PlainNumber(e, value)) {
    const double lowered = value - 1.0;
    if (lowered == 1.0) return Copy(p, base);
    exponent = TZAHL::QUICKINIT(e.START, lowered);
  } else {
    exponent = Sum(kFuncNone, Copy(p, e), Product(1, Num(1)));
    exponent->START = e.START;
  }
  TTermPtr chain = Chain(0, Copy(p, base), std::move(exponent));
  chain->START = power.START;
  return chain;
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

// Along the chain, link by link: for an exponent E that depends on the
// variable, (B^E)' = B^E * (E' * ln B + E * (1/B) * B'); for one that does not,
// (B^E)' = E * B^(E-1) * B', which also holds where B <= 0 (no ln B there).
TTermPtr TMALGET::DERIVATE(TPARSER& p, const std::string& varName) const {
  if (!FIRSTCHILD || p.DeriveBudget < 0) return Num(0);
  TTermPtr d = FIRSTCHILD->DERIVATE(p, varName);
  if (FIRSTCHILD->NEXTSISTER) {
    TTermPtr base = Chain(0, Copy(p, *FIRSTCHILD));
    for (const TTERMITEM* a = FIRSTCHILD->NEXTSISTER; a; a = a->NEXTSISTER) {
      TTermPtr e = Copy(p, *a);
      // Derived in any case: its errors and its cost are part of the order of work.
      TTermPtr eDerived = a->DERIVATE(p, varName);
      if (DependsOn(*a, varName)) {
        TTermPtr lnBase = Sum(kFuncLn, Copy(p, *base));
        TTermPtr s = Sum(kFuncNone, Product(0, std::move(eDerived), std::move(lnBase)),
                         Product(0, Copy(p, *e), Chain(1, Copy(p, *base)), std::move(d)));
        TTermPtr power = Chain(0, Copy(p, *base), Copy(p, *e));
        d = Product(0, std::move(power), std::move(s));
      } else {
        d = Product(0, Copy(p, *e), PowerLessOne(p, *this, *base, *a), std::move(d));
      }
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
    case kFuncArcCos: return Product(0, std::move(u), Product(1, InverseRootOneMinusSquare(withFunction(kFuncSqr))));
    case kFuncArcTan: return Product(0, std::move(u), Chain(1, Sum(kFuncNone, Num(1), withFunction(kFuncSqr))));
    // abs(u)' = u' * u / abs(u): defined wherever u is not 0.
    case kFuncAbs: return Product(0, std::move(u), withFunction(kFuncNone), Chain(1, withFunction(kFuncAbs)));
    case kFuncSqr: return Product(0, std::move(u), Product(0, Num(2), withFunction(kFuncNone)));
    case kFuncSqrt: return Product(0, std::move(u), Chain(1, Product(0, Num(2), withFunction(kFuncSqrt))));
    case kFuncLn: return Product(0, std::move(u), Chain(1, withFunction(kFuncNone)));
    case kFuncExp: return Product(0, std::move(u), withFunction(kFuncExp));
    case kFuncInt: return cannot("int()");
    case kFuncFrac: return cannot("frac()");
    default: p.SETLASTERROR(kErrRendering, START, ""); throw ERENDER();
  }
}

}  // namespace vantrel::engine
