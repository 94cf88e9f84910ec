// The compiled programs over an interval of one variable: each instruction
// on intervals instead of doubles, each guard turned into the interval's
// flags. A shared subtree is computed once per interval, as it is once per
// sample by the point evaluation.

#include "common/invariant.h"
#include "engine/function_tape.h"
#include "engine/interval_state.h"
#include "engine/parser_object.h"

namespace vantrel::engine {

// The new id makes the slot values of every earlier range stale at once, without clearing them. A
// NaN bound fails the assertion too, since it compares false.
void TIntervalState::StartRange(double lo, double hi) {
  VANTREL_ASSERT(lo <= hi);
  range_ = {lo, hi};
  ++rangeId_;
}

// Only the varying variable spans the range; any other is held at its fixed value, as an interval
// of one point.
TInterval TIntervalState::ValueOf(const TVARENTRY* var) const {
  return var == varying_ ? range_ : interval::Point(fixed_.ValueOf(var));
}

// One pass over the program, with acc as accumulator. An operation that fails on the whole range
// ends the run; a failure on part of it travels on in the flags of acc until End.
TEnclosure TFunctionTape::RunInterval(TIntervalState& s) const {
  using namespace interval;
  // blockDepth_ is at least the depth of code_ (Compile measured it).
  s.stack_.resize(static_cast<std::size_t>(blockDepth_) + 1);
  // Slots only grow, so values left by other programs run on this state stay readable. New entries
  // get range id 0, so rangeId_ must not be 0 here, or MemoLoad would take an empty slot as
  // current.
  if (s.slots_.size() < static_cast<std::size_t>(slotEnd_)) {
    s.slots_.resize(static_cast<std::size_t>(slotEnd_));
    s.slotRange_.resize(static_cast<std::size_t>(slotEnd_), 0);
  }
  // A raw pointer into stack_, valid because the stack has its full size before the run starts.
  TInterval* sp = s.stack_.data();
  TInterval acc;
  TIntervalMath& math = s.math_;
  const TEnclosure fails{0.0, 0.0, TIntervalStatus::FailsEverywhere, false};
  auto push = [&](const TInterval& v) {
    *sp++ = acc;
    acc = v;
  };
  auto pop = [&]() { return *--sp; };
  auto slot = [&](const TInstruction& in) -> TInterval& {
    VANTREL_ASSERT(in.memo && in.memo->index >= 0 && in.memo->index < slotEnd_);
    return s.slots_[static_cast<std::size_t>(in.memo->index)];
  };
  // True means the caller must return fails; acc has been overwritten by then.
  auto guarded = [&](const TGuarded& g) {
    acc = g.value;
    return g.failsEverywhere;
  };
  const TInstruction* const code = code_.data();
  for (const TInstruction* ip = code;; ++ip) {
    switch (ip->op) {
      case TOp::LoadConst: push(Point(ip->value)); break;
      case TOp::LoadVar:
      case TOp::LoadVarPlusZero: push(s.ValueOf(ip->var)); break;
      case TOp::LoadScaledVar: push(Mul(Point(ip->value), s.ValueOf(ip->var))); break;
      case TOp::AddConst: acc = Add(acc, Point(ip->value)); break;
      case TOp::AddVar: acc = Add(acc, s.ValueOf(ip->var)); break;
      case TOp::AddTop:
      case TOp::AddTopPlusZero: {
        const TInterval top = pop();
        acc = Add(top, acc);
        break;
      }
      case TOp::AddZero: break;  // 0 + v changes only the sign of a zero
      case TOp::SubVar: acc = Sub(acc, s.ValueOf(ip->var)); break;
      case TOp::SubTop:
      case TOp::SubTopPlusZero: {
        const TInterval top = pop();
        // The left operand was pushed first, so it is top. For 5 - x with x in [1, 2], top is [5,
        // 5] and acc [1, 2], giving [3, 4] up to rounding.
        acc = Sub(top, acc);
        break;
      }
      case TOp::MulConst: acc = Mul(acc, Point(ip->value)); break;
      case TOp::MulVar:
        // v * v right after loading v is its square, not a product of two
        // independent values.
        if (ip != code && (ip - 1)->op == TOp::LoadVar && (ip - 1)->var == ip->var) acc = Sqr(acc);
        else acc = Mul(acc, s.ValueOf(ip->var));
        break;
      case TOp::MulTop:
      case TOp::MulTopPlusZero: {
        const TInterval top = pop();
        acc = Mul(top, acc);
        break;
      }
      case TOp::Negate: acc = Negate(acc); break;
      case TOp::PowConst:
        if (guarded(math.Power(acc, Point(ip->value)))) return fails;
        break;
      case TOp::PowSmall:
        // The exponent sits in the funcId byte, and the cast restores its sign: 254 is read as -2.
        if (guarded(math.Power(acc, Point(static_cast<std::int8_t>(ip->funcId))))) return fails;
        break;
      case TOp::PowVar:
        if (guarded(math.Power(acc, s.ValueOf(ip->var)))) return fails;
        break;
      case TOp::PowTop: {
        const TInterval base = pop();
        if (guarded(math.Power(base, acc))) return fails;
        break;
      }
      case TOp::VarPowSmall:
        // Saves the accumulator only; the power then replaces acc.
        push(acc);
        if (guarded(math.Power(s.ValueOf(ip->var), Point(static_cast<std::int8_t>(ip->funcId))))) return fails;
        break;
      case TOp::Sin: acc = math.Sin(acc); break;
      case TOp::Cos: acc = math.Cos(acc); break;
      case TOp::Tan:
        if (guarded(math.Tan(acc))) return fails;
        break;
      case TOp::ArcSin:
        if (guarded(math.ArcSin(acc))) return fails;
        break;
      case TOp::ArcCos:
        if (guarded(math.ArcCos(acc))) return fails;
        break;
      case TOp::ArcTan: acc = math.ArcTan(acc); break;
      case TOp::Abs: acc = Abs(acc); break;
      case TOp::Sqr: acc = Sqr(acc); break;
      case TOp::Sqrt:
        if (guarded(math.Sqrt(acc))) return fails;
        break;
      case TOp::Ln:
        if (guarded(math.Ln(acc))) return fails;
        break;
      case TOp::Exp: acc = math.Exp(acc); break;
      case TOp::Int: acc = Int(acc); break;
      case TOp::Frac: acc = Frac(acc); break;
      case TOp::BadFunction: return fails;
      case TOp::Reciprocal: {
        bool everywhere = false;
        acc = Reciprocal(acc, everywhere);
        if (everywhere) return fails;
        break;
      }
      case TOp::MemoLoad:
        // A stale slot falls through to the subtree's own code, which ends in MemoStore. A hit
        // pushes one value, just as computing the subtree would.
        if (s.slotRange_[static_cast<std::size_t>(ip->memo->index)] == s.rangeId_) {
          push(slot(*ip));
          // The loop still adds one: with fail = 12, ip becomes 11 here and 12 on the next round.
          ip = code + ip->fail - 1;  // past the subtree's MemoStore
        }
        break;
      // No range check here: the compiler must emit this only where the slot is already current.
      case TOp::SlotLoad: push(slot(*ip)); break;
      case TOp::SlotLoadNegated: push(Negate(slot(*ip))); break;
      case TOp::MulSlot: acc = Mul(acc, slot(*ip)); break;
      case TOp::MulNegSlot: acc = Mul(acc, Negate(slot(*ip))); break;
      case TOp::AddSlot: acc = Add(acc, slot(*ip)); break;
      case TOp::MulAddTop:
      case TOp::MulAddTopPlusZero: {
        sp -= 2;
        // For a + b * c, sp[0] holds a, sp[1] holds b and acc holds c.
        acc = Add(sp[0], Mul(sp[1], acc));
        break;
      }
      case TOp::MemoStore:
        // The flags are stored with the bounds, so a later read inherits a possible failure. A
        // subtree that fails everywhere returns before this, leaving its slot stale.
        slot(*ip) = acc;
        s.slotRange_[static_cast<std::size_t>(ip->memo->index)] = s.rangeId_;
        break;
      case TOp::End: {
        // The one entry left is the initial acc, which the first load pushed.
        VANTREL_ASSERT(sp == s.stack_.data() + 1);
        TEnclosure e;
        e.lo = acc.lo;
        e.hi = acc.hi;
        e.status = acc.mayFail ? TIntervalStatus::MayFail : TIntervalStatus::Defined;
        e.mayBeNaN = acc.mayBeNaN;
        e.mayJump = acc.mayJump;
        return e;
      }
    }
  }
}

}  // namespace vantrel::engine
