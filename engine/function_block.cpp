// The compiled programs over blocks of samples. Each instruction runs over
// the whole block with the same IEEE operations, in the same order, as the
// per-sample run makes for each sample on its own, so every value has the
// same bits. A sample that fails keeps its first failure's outcome and is
// computed on with whatever value it has; its result is 0 in the end, as the
// per-sample run returns it. Values shared between programs are taken from a
// slot only where the program that stored them had no failing sample before:
// then the slot holds the true value for every sample of the block.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/invariant.h"
#include "engine/block_state.h"
#include "engine/guarded_math.h"
#include "engine/parser_object.h"

namespace vantrel::engine {

// Keeps the pointer xs, not a copy, so the array must stay alive and unchanged while programs run
// over this block. Raising block_ makes the slots stored for earlier blocks stale at once, since a
// slot counts as current only where its slotBlock_ entry equals block_.
void TBlockState::StartBlock(const double* xs, std::uint32_t n) {
  xs_ = xs;
  VANTREL_ASSERT(n >= 1 && n <= kBlockSize);
  n_ = std::min(n, kBlockSize);
  ++block_;
}

// Buffers only grow, and a later call with smaller needs leaves them alone. Growing moves them, so
// register and slot pointers taken before a call may dangle after it.
void TBlockState::Reserve(int depth, std::int32_t slots) {
  if (depth > registerCount_) {
    // The old registers are not copied: their contents matter only within one run, and RunBlock
    // reserves before it computes anything.
    registers_ = std::make_unique<double[]>(static_cast<std::size_t>(depth) * kBlockSize);
    registerCount_ = depth;
  }
  if (slots > slotCount_) {
    auto grown = std::make_unique<double[]>(static_cast<std::size_t>(slots) * kBlockSize);
    // Slots do need copying: programs that ran earlier on this block may have left values that
    // later ones still read. Their marks survive the resize below, and new slots start with mark
    // 0.
    if (slots_)
      std::memcpy(grown.get(), slots_.get(), static_cast<std::size_t>(slotCount_) * kBlockSize * sizeof(double));
    slots_ = std::move(grown);
    slotBlock_.resize(static_cast<std::size_t>(slots), 0);
    slotCount_ = slots;
  }
}

// Each entry of fail is an index into outcomes_, or negative for a sample that succeeded; a null
// fail means the whole block did. Failures are appended in sample order without clearing the
// vector. The caller must pass n of at least 1, because last is taken from sample n - 1, the state
// a per-sample run over the block would leave behind.
void TFunctionTape::WriteBlockResults(const double* values, const std::int32_t* fail, std::uint32_t n, double* ys,
                                      std::uint8_t* codes, std::vector<TBlockFailure>* failures,
                                      TFailOutcome& last) const {
  if (!fail) {
    std::memcpy(ys, values, n * sizeof(double));
    std::memset(codes, 0, n);
    last = TFailOutcome{};
    return;
  }
  for (std::uint32_t i = 0; i < n; ++i) {
    if (fail[i] < 0) {
      ys[i] = values[i];
      codes[i] = 0;
      continue;
    }
    const TFailOutcome& o = outcomes_[static_cast<std::size_t>(fail[i])];
    ys[i] = 0.0;
    codes[i] = o.code;
    if (failures) failures->push_back({i, o});
  }
  last = fail[n - 1] < 0 ? TFailOutcome{} : outcomes_[static_cast<std::size_t>(fail[n - 1])];
}

void TFunctionTape::RunBlock(TBlockState& s, double* ys, std::uint8_t* codes, std::vector<TBlockFailure>* failures,
                             TFailOutcome& last) const {
  const std::uint32_t n = s.n_;
  if (n == 0) return;
  // Has to come before the first call of Register or Slot below, as it may move both buffers.
  s.Reserve(blockDepth_, slotEnd_);
  std::int32_t* const fail = s.fail_;
  std::fill_n(fail, n, -1);
  bool anyFail = false;

  const TInstruction* code = code_.data();
  // after_ reads its providers' slots without checks, so it is chosen only if each provider
  // finished this block with no failing sample. If one provider failed for a single sample, its
  // done mark is missing and the checked program in code_ runs instead.
  if (!after_.empty()) {
    bool providersDone = true;
    for (const auto& done : providers_) providersDone = providersDone && s.slotBlock_[done->index] == s.block_;
    if (providersDone) code = after_.data();
  }

  int sp = 0;
  // Register 0 stands for the empty stack: the first Load pushes to register 1, which is why End
  // expects sp to be 1.
  double* acc = s.Register(0);
  // A push copies nothing. The old accumulator stays in its register as the stack entry, and the
  // new one is the next register, whose contents are stale until the instruction fills it.
  const auto push = [&] { acc = s.Register(++sp); };
  const auto pop = [&] { acc = s.Register(--sp); };
  const auto mark = [&](std::uint32_t i, std::int32_t place, TRaise kind) {
    // Only the first failure of a sample is kept, since later ones may come from its substitute
    // value. With place 6 and a kind in slot 2, the sample records outcome 8.
    if (fail[i] < 0) fail[i] = place + KindSlot(kind);
    anyFail = true;
  };
  // Calls f with the values of a variable: the block's own or one for all.
  const auto withVar = [&](const TVARENTRY* var, auto f) {
    if (var == s.varying_) {
      const double* __restrict xs = s.xs_;
      f([xs](std::uint32_t i) { return xs[i]; });
    } else {
      const double c = s.ValueOf(var);
      f([c](std::uint32_t) { return c; });
    }
  };
  // A guarded function of the accumulator, sample by sample.
  const auto guarded = [&](std::int32_t place, TRaise (*g)(double, double&)) {
    double* __restrict a = acc;
    for (std::uint32_t i = 0; i < n; ++i) {
      const TRaise kind = g(a[i], a[i]);
      if (kind != TRaise::None) {
        a[i] = 0.0;
        mark(i, place, kind);
      }
    }
  };
  // The kinds are read only when SmallPowerBlock returns true, so a block without failures skips
  // the second loop.
  const auto smallPowers = [&](const double* bases, int power, std::int32_t place) {
    TRaise* kinds = s.kinds_;
    if (SmallPowerBlock(bases, n, power, acc, kinds))
      for (std::uint32_t i = 0; i < n; ++i)
        if (kinds[i] != TRaise::None) {
          acc[i] = 0.0;
          mark(i, place, kinds[i]);
        }
  };
  // bases may be the accumulator itself, so each result goes through r and is written only after
  // its base was read.
  const auto power = [&](const double* bases, auto exponent, std::int32_t place) {
    double* a = acc;
    for (std::uint32_t i = 0; i < n; ++i) {
      double r = 0.0;
      const TRaise kind = TryPower(bases[i], exponent(i), r);
      a[i] = r;
      if (kind != TRaise::None) {
        a[i] = 0.0;
        mark(i, place, kind);
      }
    }
  };
#define EACH for (std::uint32_t i = 0; i < n; ++i)
  // The register below the accumulator := f(it, accumulator), which it then
  // becomes.
  const auto popTop = [&](auto f) {
    double* __restrict r = s.Register(sp - 1);
    const double* __restrict a = acc;
    EACH r[i] = f(r[i], a[i]);
    pop();
  };
  // The accumulator := f(it, the values of a slot).
  const auto withSlot = [&](std::int32_t slot, auto f) {
    const double* __restrict v = s.Slot(slot);
    double* __restrict a = acc;
    EACH a[i] = f(a[i], v[i]);
  };

  for (const TInstruction* ip = code;; ++ip) {
    // This is the accumulator before the instruction. Cases that push must take acc again
    // afterwards, or they would overwrite the stack entry below.
    double* __restrict a = acc;
    switch (ip->op) {
      case TOp::LoadConst: {
        push();
        std::fill_n(acc, n, ip->value);
        break;
      }
      case TOp::LoadVar:
        push();
        withVar(ip->var, [&](auto v) {
          double* __restrict r = acc;
          EACH r[i] = v(i);
        });
        break;
      case TOp::LoadVarPlusZero:
        push();
        withVar(ip->var, [&](auto v) {
          double* __restrict r = acc;
          EACH r[i] = 0.0 + v(i);
        });
        break;
      case TOp::LoadScaledVar: {
        push();
        const double c = ip->value;
        withVar(ip->var, [&](auto v) {
          double* __restrict r = acc;
          EACH r[i] = c * v(i);
        });
        break;
      }
      case TOp::AddConst: {
        const double c = ip->value;
        EACH a[i] += c;
        break;
      }
      case TOp::AddVar: withVar(ip->var, [&](auto v) { EACH a[i] += v(i); }); break;
      case TOp::AddTop: popTop([](double r, double a) { return r + a; }); break;
      // Not a no-op: 0.0 + -0.0 is +0.0, and the sign would show later, for instance through Sqrt
      // or Sin.
      case TOp::AddZero: EACH a[i] = 0.0 + a[i]; break;
      case TOp::SubVar: withVar(ip->var, [&](auto v) { EACH a[i] -= v(i); }); break;
      case TOp::SubTop: popTop([](double r, double a) { return r - a; }); break;
      case TOp::MulConst: {
        const double c = ip->value;
        EACH a[i] *= c;
        break;
      }
      case TOp::MulVar: withVar(ip->var, [&](auto v) { EACH a[i] *= v(i); }); break;
      case TOp::MulTop: popTop([](double r, double a) { return r * a; }); break;
      case TOp::AddTopPlusZero: popTop([](double r, double a) { return 0.0 + (r + a); }); break;
      case TOp::SubTopPlusZero: popTop([](double r, double a) { return 0.0 + (r - a); }); break;
      case TOp::MulTopPlusZero: popTop([](double r, double a) { return 0.0 + r * a; }); break;
      case TOp::Negate: EACH a[i] = -a[i]; break;
      case TOp::PowConst: {
        const double e = ip->value;
        power(
            acc, [e](std::uint32_t) { return e; }, ip->fail);
        break;
      }
      // The exponent travels as a signed byte in the unsigned funcId: -2 is stored as 254 and the
      // cast turns it back into -2.
      case TOp::PowSmall: smallPowers(acc, static_cast<std::int8_t>(ip->funcId), ip->fail); break;
      case TOp::PowVar: withVar(ip->var, [&](auto v) { power(acc, v, ip->fail); }); break;
      // The base lies in the register below and the exponent in the accumulator; the result
      // replaces the base, so the pop leaves it as the new accumulator.
      case TOp::PowTop: {
        const double* bases = s.Register(sp - 1);
        const double* exponents = acc;
        double* __restrict r = s.Register(sp - 1);
        for (std::uint32_t i = 0; i < n; ++i) {
          double value = 0.0;
          const TRaise kind = TryPower(bases[i], exponents[i], value);
          r[i] = kind == TRaise::None ? value : 0.0;
          if (kind != TRaise::None) mark(i, ip->fail, kind);
        }
        pop();
        break;
      }
      case TOp::VarPowSmall: {
        push();
        const int k = static_cast<std::int8_t>(ip->funcId);
        if (ip->var == s.varying_) {
          smallPowers(s.xs_, k, ip->fail);
        } else {
          // The same base for every sample: computed once.
          const double b = s.ValueOf(ip->var);
          double r = 0.0;
          TRaise kind = TRaise::None;
          // Uses the block routine with a block of one, so a fixed variable takes the same path as
          // a varying one. If this base fails, it fails for all n samples.
          SmallPowerBlock(&b, 1, k, &r, &kind);
          if (kind == TRaise::None) {
            std::fill_n(acc, n, r);
          } else {
            std::fill_n(acc, n, 0.0);
            EACH mark(i, ip->fail, kind);
          }
        }
        break;
      }
      case TOp::Sin: EACH a[i] = std::sin(a[i]); break;
      case TOp::Cos: EACH a[i] = std::cos(a[i]); break;
      case TOp::Tan: guarded(ip->fail, &TryTan); break;
      case TOp::ArcSin: guarded(ip->fail, &TryArcSin); break;
      case TOp::ArcCos: guarded(ip->fail, &TryArcCos); break;
      case TOp::ArcTan: EACH a[i] = std::atan(a[i]); break;
      case TOp::Abs: EACH a[i] = std::fabs(a[i]); break;
      case TOp::Sqr: EACH a[i] = a[i] * a[i]; break;
      case TOp::Sqrt: {
        bool negative = false;
        // A first pass without marking keeps the usual case cheap. A NaN is not below zero, so it
        // passes through as in the per-sample run.
        EACH negative |= a[i] < 0.0;
        if (negative) EACH if (a[i] < 0.0) {
            a[i] = 0.0;
            mark(i, ip->fail, TRaise::NegTrunc);
          }
        EACH a[i] = __builtin_sqrt(a[i]);
        break;
      }
      case TOp::Ln:
        EACH if (a[i] <= 0.0) {
          // The substitute lets the logarithm run over the whole block: a failed -3 becomes 1 and
          // yields 0. Zero fails here too, unlike in Sqrt.
          a[i] = 1.0;
          mark(i, ip->fail, TRaise::BadFunctionCall);
        }
        EACH a[i] = std::log(a[i]);
        break;
      case TOp::Exp: EACH a[i] = std::exp(a[i]); break;
      case TOp::Int: EACH a[i] = std::trunc(a[i]); break;
      // The sign is kept, so -2.75 gives -0.75, but a finite whole number gives +0, even -0.0. The
      // compiler relies on this when it leaves out a later AddZero.
      case TOp::Frac: EACH a[i] = a[i] - std::trunc(a[i]); break;
      case TOp::BadFunction:
        EACH {
          a[i] = 0.0;
          mark(i, ip->fail, TRaise::Render);
        }
        break;
      case TOp::Reciprocal: {
        bool zero = false;
        // The comparison catches -0.0 as well. A failed sample continues with 1.0, and its result
        // is set to 0 at the end.
        EACH zero |= a[i] == 0.0;
        if (zero) EACH if (a[i] == 0.0) {
            a[i] = 1.0;
            mark(i, ip->fail, TRaise::DivByZero);
          }
        EACH a[i] = 1.0 / a[i];
        break;
      }
      case TOp::MemoLoad:
        // When the slot is current, the code that computes it is skipped; otherwise the run falls
        // through into that code.
        if (s.slotBlock_[ip->memo->index] == s.block_) {
          push();
          std::memcpy(acc, s.Slot(ip->memo->index), n * sizeof(double));
          // Here fail is no outcome but the index just past the matching MemoStore. The loop still
          // adds one: for a target of 9, ip is set to 8.
          ip = code + ip->fail - 1;
        }
        break;
      // No check is needed, as this is emitted only where the value was surely stored or found
      // current earlier.
      case TOp::SlotLoad:
        push();
        std::memcpy(acc, s.Slot(ip->memo->index), n * sizeof(double));
        break;
      case TOp::SlotLoadNegated: {
        push();
        const double* __restrict v = s.Slot(ip->memo->index);
        double* __restrict r = acc;
        EACH r[i] = -v[i];
        break;
      }
      case TOp::MulSlot: withSlot(ip->memo->index, [](double a, double v) { return a * v; }); break;
      case TOp::MulNegSlot: withSlot(ip->memo->index, [](double a, double v) { return a * -v; }); break;
      case TOp::AddSlot: withSlot(ip->memo->index, [](double a, double v) { return a + v; }); break;
      // Takes three registers: with 2, 3 and 4 from the bottom up, the result is 2 + 3 * 4 = 14.
      // It lands in the lowest, so two pops make it the accumulator.
      case TOp::MulAddTop: {
        double* __restrict r = s.Register(sp - 2);
        const double* __restrict f = s.Register(sp - 1);
        EACH r[i] = r[i] + f[i] * a[i];
        pop();
        pop();
        break;
      }
      case TOp::MulAddTopPlusZero: {
        double* __restrict r = s.Register(sp - 2);
        const double* __restrict f = s.Register(sp - 1);
        EACH r[i] = 0.0 + (r[i] + f[i] * a[i]);
        pop();
        pop();
        break;
      }
      case TOp::MemoStore: {
        const std::int32_t slot = ip->memo->index;
        // Stored even after a failure, because a later SlotLoad in this same program reads the
        // slot unchecked and the samples that succeeded need their values. Only the mark is
        // withheld, which makes other programs compute the value themselves.
        std::memcpy(s.Slot(slot), acc, n * sizeof(double));
        if (!anyFail) s.slotBlock_[slot] = s.block_;
        break;
      }
      case TOp::End:
        VANTREL_ASSERT(sp == 1);  // every Load popped again but the first
        // Compile numbers done_ only when there is a sharing plan. The mark tells programs
        // compiled later that they may run their after_ code on this block.
        if (done_->index >= 0 && !anyFail) s.slotBlock_[done_->index] = s.block_;
        WriteBlockResults(acc, anyFail ? fail : nullptr, n, ys, codes, failures, last);
        return;
    }
  }
#undef EACH
}

}  // namespace vantrel::engine
