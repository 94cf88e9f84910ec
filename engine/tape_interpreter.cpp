// The interpreter of a TFunctionTape at one setting of the variables
// (function_block.cpp runs the same programs over blocks of samples).
#include <cmath>

#include "common/invariant.h"
#include "engine/function_tape.h"
#include "engine/guarded_math.h"
#include "engine/parser_object.h"

namespace vantrel::engine {

// `fail` is the first of kKinds consecutive outcomes, and KindSlot picks the one for `kind`. The
// compiler has already passed each outcome through the nodes above the failing step, so nothing is
// unwound here. Raised is cleared because FAIL_IF_RAISED would otherwise take a leftover for a
// failure of a later step.
[[gnu::always_inline]] inline double TFunctionTape::Fail(TPARSER& p, std::int32_t fail, TRaise kind) const {
  VANTREL_ASSERT(fail >= 0 && static_cast<std::size_t>(fail) + kKinds <= outcomes_.size());
  const TFailOutcome& o = outcomes_[static_cast<std::size_t>(fail + KindSlot(kind))];
  p.LASTERROR = o.code;
  p.LASTERRORPOS = o.position;
  p.LASTERRORINFO.SetFixed(o.info);
  p.Raised = TRaise::None;
  return 0.0;
}

#define VANTREL_UNLIKELY(x) __builtin_expect(!!(x), 0)

double TFunctionTape::Run(TPARSER& p) const {
  // Threaded dispatch: one indirect jump per instruction, each predicted on
  // its own.
#define VANTREL_TAPE_OP_LABEL(name) &&name,
  static void* const kLabels[] = {VANTREL_TAPE_OPS(VANTREL_TAPE_OP_LABEL)};
#undef VANTREL_TAPE_OP_LABEL
  static_assert(std::size(kLabels) == kTapeOpCount);
  // The first Load pushes the initial 0.0 of `acc`, so even a lone variable uses one entry.
  double stack[kMaxStack + 1];
  double* sp = stack;
  double acc = 0.0;
  // Nothing in a run changes the variables.
  const std::uint64_t epoch = p.Epoch;
  const TInstruction* code = code_.data();
  // `after_` reads slots filled by earlier programs without checking them, so it may run only if
  // each provider completed at this epoch. A single one that failed or was not run leaves the full
  // program in charge.
  if (!after_.empty()) {
    bool providersDone = true;
    for (const auto& done : providers_) providersDone = providersDone && done->epoch == epoch;
    if (providersDone) code = after_.data();
  }
  const TInstruction* ip = code;
#define NEXT goto* kLabels[static_cast<int>((++ip)->op)]
// After a guarded step: a failure ends the run with this place's outcome.
#define FAIL_IF_RAISED \
  if (VANTREL_UNLIKELY(p.Raised != TRaise::None)) return Fail(p, ip->fail, p.Raised)
  goto* kLabels[static_cast<int>(ip->op)];

LoadConst:
  *sp++ = acc;
  acc = ip->value;
  NEXT;
LoadVar:
  *sp++ = acc;
  acc = ip->var->VALUE;
  NEXT;
LoadVarPlusZero:
  *sp++ = acc;
  // Turns -0 into +0 and changes no other value, so the addition is not redundant.
  acc = 0.0 + ip->var->VALUE;
  NEXT;
LoadScaledVar:
  *sp++ = acc;
  acc = ip->value * ip->var->VALUE;
  NEXT;
AddConst:
  acc += ip->value;
  NEXT;
AddVar:
  acc += ip->var->VALUE;
  NEXT;
AddTop:
  acc = *--sp + acc;
  NEXT;
AddZero:
  acc = 0.0 + acc;
  NEXT;
SubVar:
  acc -= ip->var->VALUE;
  NEXT;
SubTop:
  // The left operand is on the stack: for 7 - 2 the stack holds 7 and `acc` 2.
  acc = *--sp - acc;
  NEXT;
MulConst:
  acc *= ip->value;
  NEXT;
MulVar:
  acc *= ip->var->VALUE;
  NEXT;
MulTop:
  acc = *--sp * acc;
  NEXT;
AddTopPlusZero:
  acc = 0.0 + (*--sp + acc);
  NEXT;
SubTopPlusZero:
  acc = 0.0 + (*--sp - acc);
  NEXT;
MulTopPlusZero:
  acc = 0.0 + *--sp * acc;
  NEXT;
Negate:
  acc = -acc;
  NEXT;
PowConst:
  acc = CalcPower(p, acc, ip->value);
  FAIL_IF_RAISED;
  NEXT;
PowSmall:
  // funcId carries the exponent as a signed byte: -2 is stored as 254 and cast back.
  acc = CalcSmallPower(p, acc, static_cast<std::int8_t>(ip->funcId));
  FAIL_IF_RAISED;
  NEXT;
PowVar:
  acc = CalcPower(p, acc, ip->var->VALUE);
  FAIL_IF_RAISED;
  NEXT;
PowTop:
  // The base was pushed before the exponent was computed into `acc`.
  acc = CalcPower(p, *--sp, acc);
  FAIL_IF_RAISED;
  NEXT;
VarPowSmall:
  *sp++ = acc;
  acc = CalcSmallPower(p, ip->var->VALUE, static_cast<std::int8_t>(ip->funcId));
  FAIL_IF_RAISED;
  NEXT;
Sin:
  acc = std::sin(acc);
  NEXT;
Cos:
  acc = std::cos(acc);
  NEXT;
Tan:
  acc = CalcTan(p, acc);
  FAIL_IF_RAISED;
  NEXT;
ArcSin:
  acc = CalcArcSin(p, acc);
  FAIL_IF_RAISED;
  NEXT;
ArcCos:
  acc = CalcArcCos(p, acc);
  FAIL_IF_RAISED;
  NEXT;
ArcTan:
  acc = std::atan(acc);
  NEXT;
Abs:
  acc = std::fabs(acc);
  NEXT;
Sqr:
  acc = acc * acc;
  NEXT;
Sqrt:
  // -0 passes this test, and its root is -0.
  if (VANTREL_UNLIKELY(acc < 0.0)) return Fail(p, ip->fail, TRaise::NegTrunc);
  acc = std::sqrt(acc);
  NEXT;
Ln:
  if (VANTREL_UNLIKELY(acc <= 0.0)) return Fail(p, ip->fail, TRaise::BadFunctionCall);
  acc = std::log(acc);
  NEXT;
Exp:
  acc = std::exp(acc);
  NEXT;
Int:
  acc = std::trunc(acc);
  NEXT;
Frac:
  acc = acc - std::trunc(acc);
  NEXT;
BadFunction:
  // The result is dropped; the run ends with the Render outcome whatever the call raised.
  ApplyFunction(p, ip->funcId, acc);
  return Fail(p, ip->fail, TRaise::Render);
Reciprocal:
  if (VANTREL_UNLIKELY(acc == 0.0)) return Fail(p, ip->fail, TRaise::DivByZero);
  acc = 1.0 / acc;
  NEXT;
MemoLoad:
  if (ip->memo->epoch == epoch) {
    *sp++ = acc;
    acc = ip->memo->value;
    // For MemoLoad `fail` is a jump target within the running program, just past the matching
    // MemoStore. It is dispatched directly, since NEXT would skip that instruction.
    ip = code + ip->fail;
    goto* kLabels[static_cast<int>(ip->op)];
  }
  NEXT;
SlotLoad:
  *sp++ = acc;
  // Needs no epoch check: the compiler emits this only where the slot is surely current.
  acc = ip->memo->value;
  NEXT;
SlotLoadNegated:
  *sp++ = acc;
  acc = -ip->memo->value;
  NEXT;
MulSlot:
  acc = acc * ip->memo->value;
  NEXT;
MulNegSlot:
  acc = acc * -ip->memo->value;
  NEXT;
MulAddTop:
  sp -= 2;
  // For 2 + 3 * 4, sp[0] is 2, sp[1] is 3 and `acc` is 4.
  acc = sp[0] + sp[1] * acc;
  NEXT;
MulAddTopPlusZero:
  sp -= 2;
  acc = 0.0 + (sp[0] + sp[1] * acc);
  NEXT;
AddSlot:
  acc = acc + ip->memo->value;
  NEXT;
MemoStore:
  // A failure inside the subtree returns before this point, so the slot never passes for current
  // with a failed value.
  ip->memo->epoch = epoch;
  ip->memo->value = acc;
  NEXT;
End:
  VANTREL_ASSERT(sp == stack + 1);  // every Load popped again but the first
  // Reached only without a failure, which is what later programs rely on when they choose
  // `after_`.
  if (recordsDone_) done_->epoch = epoch;
  return acc;
#undef NEXT
#undef FAIL_IF_RAISED
}

}  // namespace vantrel::engine
