// Constant folding: constant summands, constant factors and the constant start
// of a power chain are evaluated once and replaced by one number node, which
// becomes the first child of the folded node. No algebra beyond that.
#include "engine/guarded_math.h"
#include "engine/parser_object.h"

namespace vantrel::engine {
namespace {

// Folds the constant children of a sum or product into `acc` with `combine`,
// folds the others in place; inserts the number unless it is the neutral value
// and other children remain. False when a failure is in flight.
template <typename Combine>
bool FoldChildren(TTERMITEM& node, TPARSER& p, double acc, double neutral, Combine combine) {
  TTERMITEM* c = node.FIRSTCHILD;
  while (c && p.LASTERROR == 0) {
    TTERMITEM* next = c->NEXTSISTER;
    if (c->CANPRERENDER()) {
      const double v = c->RENDER(p);
      if (p.Raised != TRaise::None) return false;
      acc = combine(acc, v);
      node.Unlink(c);  // destroyed on leaving the statement
    } else {
      c->PRERENDER(p);
      if (p.Raised != TRaise::None) return false;
    }
    c = next;
  }
  if (!node.FIRSTCHILD || acc != neutral) node.InsertFirst(TZAHL::QUICKINIT(node.START, acc));
  return true;
}

}  // namespace

void TBRACKET::PRERENDER(TPARSER& p) {
  FoldChildren(*this, p, 0.0, 0.0, [](double a, double v) { return a + v; });
}

void TPLUSMINUS::PRERENDER(TPARSER& p) {
  FoldChildren(*this, p, 1.0, 1.0, [](double a, double v) { return a * v; });
}

void TMALGET::PRERENDER(TPARSER& p) {
  if (!FIRSTCHILD || p.LASTERROR != 0 || !FIRSTCHILD->CANPRERENDER()) return;
  double v = FIRSTCHILD->RENDER(p);
  if (p.Raised != TRaise::None) return;
  Unlink(FIRSTCHILD);
  while (FIRSTCHILD && p.LASTERROR == 0) {
    TTERMITEM* c = FIRSTCHILD;
    if (!c->CANPRERENDER()) {
      for (TTERMITEM* d = c; d && p.LASTERROR == 0; d = d->NEXTSISTER) {
        d->PRERENDER(p);
        if (p.Raised != TRaise::None) return;
      }
      break;
    }
    const double e = c->RENDER(p);
    const double r = p.Raised == TRaise::None ? CalcPower(p, v, e) : 0.0;
    switch (p.Raised) {
      case TRaise::None: v = r; break;
      // A failing step of the constant start is recorded, not raised: the
      // partly folded chain stays.
      case TRaise::DivByZero:
        p.SETLASTERROR(kErrDivByZero, c->START, "");
        p.Raised = TRaise::None;
        break;
      case TRaise::NegTrunc:
        p.SETLASTERROR(kErrNegTrunc, c->START, "");
        p.Raised = TRaise::None;
        break;
      default: return;
    }
    Unlink(c);
  }
  InsertFirst(TZAHL::QUICKINIT(START, v));
}

}  // namespace vantrel::engine
