// A stored tree flattened into a postfix program for the per-sample
// evaluation. It computes the same values in the same order as RENDER on the
// tree, and every place that can fail carries the code, position and info that
// the failure would end with after passing the nodes above it, which depend
// only on the tree. So a failing sample costs no more than a good one.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render_errors.h"

namespace vantrel::engine {

class TPARSER;
class TTERMITEM;
struct TVARENTRY;

// Where a failure ends up once it has left the tree.
struct TFailOutcome {
  std::uint8_t code = 0;
  std::int16_t position = -1;
  std::string_view info;
};

class TFunctionTape {
 public:
  // The program for `root`, or nullptr when the tree is too deep for it (the
  // caller then evaluates the tree itself).
  static std::unique_ptr<TFunctionTape> Compile(const TTERMITEM& root);

  // Evaluates; on a failure records its outcome in the parser and returns 0.
  double Run(TPARSER& p) const;

  static constexpr int kMaxStack = 256;

 private:
  // An accumulator machine: the value being built is kept in a register, a
  // Load pushes the previous one, the *Top operations pop it again.
  enum class TOp : std::uint8_t {
    LoadConst, LoadVar, LoadVarPlusZero,
    AddConst, AddVar, AddTop, AddZero, SubVar, SubTop,
    MulConst, MulVar, MulTop, Negate,
    PowConst, PowSmall, PowVar, PowTop,
    // One operation per function, in FUNCID order, so that dispatch picks it.
    Sin, Cos, Tan, ArcSin, ArcCos, ArcTan, Abs, Sqr, Sqrt, Ln, Exp, Int, Frac, BadFunction,
    Reciprocal, End,
  };

  struct TInstruction {
    TOp op = TOp::End;
    std::uint8_t funcId = 0;  // BadFunction: the invalid FUNCID; PowSmall: the exponent (signed)
    std::int32_t fail = -1;   // index of the first of this place's outcomes
    union {
      double value = 0.0;
      const TVARENTRY* var;
    };
  };

  // Outcomes per failing place, one for each failure kind that place can raise.
  static constexpr int kKinds = 4;  // BadFunctionCall, NegTrunc, DivByZero, RangeCheck/Render
  static int KindSlot(TRaise kind);

  friend class TTapeBuilder;
  std::vector<TInstruction> code_;
  std::vector<TFailOutcome> outcomes_;

  [[gnu::cold]] double Fail(TPARSER& p, std::int32_t fail, TRaise kind) const;
};

}  // namespace vantrel::engine
