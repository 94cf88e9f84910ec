// A stored tree flattened into a postfix program for the per-sample
// evaluation. It computes the same values in the same order as RENDER on the
// tree, and every place that can fail carries the code, position and info that
// the failure would end with after passing the nodes above it, which depend
// only on the tree. So a failing sample costs no more than a good one.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render_errors.h"
#include "engine/tape_ops.h"
#include "engine/tape_sharing_plan.h"

namespace vantrel::engine {

class TBlockState;
class TFunctionTape;
class TIntervalState;
struct TEnclosure;
class TPARSER;
class TTERMITEM;
struct TVARENTRY;

// Where a failure ends up once it has left the tree.
struct TFailOutcome {
  std::uint8_t code = 0;
  std::int16_t position = -1;
  std::string_view info;  // a string literal: the error state keeps it by reference
};

class TFunctionTape {
 public:
  // The program for `root`, or nullptr when the tree is too deep for it (the
  // caller then evaluates the tree itself). With a plan, the subtrees it
  // gives slots are evaluated once per setting of the variables. The plan
  // refers to every program compiled with it: keep them while it lives.
  static std::unique_ptr<TFunctionTape> Compile(const TTERMITEM& root, TSharingPlan* plan = nullptr);

  // Evaluates; on a failure records its outcome in the parser and returns 0.
  double Run(TPARSER& p) const;

  static constexpr int kMaxStack = 256;

  // The same evaluation at every value of the block that `state` holds
  // (function_block.cpp): ys[i] and codes[i] per sample, the outcome of each
  // failing sample in `failures` when given, that of the last sample in
  // `last`. Changes nothing but `state`, so threads with states of their own
  // may run one program at once.
  void RunBlock(TBlockState& state, double* ys, std::uint8_t* codes, std::vector<struct TBlockFailure>* failures,
                TFailOutcome& last) const;

  // The same evaluation over the interval that `state` holds for its varying
  // variable (tape_interval.cpp): an enclosure of the values and whether the
  // point evaluation may fail there. Changes nothing but `state`.
  TEnclosure RunInterval(TIntervalState& state) const;

  // The instructions, one a line, for tests and for reading a profile.
  std::string Listing() const;

 private:
  using TOp = TTapeOp;  // tape_ops.h

  struct TInstruction {
    TOp op = TOp::End;
    std::uint8_t funcId = 0;  // BadFunction: the invalid FUNCID; *PowSmall: the exponent (signed)
    std::int32_t fail = -1;   // index of the first of this place's outcomes; MemoLoad: where to go on a hit
    union {
      double value = 0.0;
      TMemoSlot* memo;
    };
    const TVARENTRY* var = nullptr;
  };

  // Outcomes per failing place, one for each failure kind that place can raise.
  static constexpr int kKinds = 4;  // BadFunctionCall, NegTrunc, DivByZero, RangeCheck/Render
  static constexpr int KindSlot(TRaise kind) {
    switch (kind) {
      case TRaise::BadFunctionCall: return 0;
      case TRaise::NegTrunc: return 1;
      case TRaise::DivByZero: return 2;
      default: return 3;  // RangeCheck at a power, Render at a function
    }
  }

  friend class TTapeBuilder;
  friend class TBlockState;
  friend class TIntervalState;
  std::vector<TInstruction> code_;
  std::vector<TFailOutcome> outcomes_;
  // The slots this program reads and writes.
  std::vector<std::shared_ptr<TMemoSlot>> memos_;
  // The same program for a run after all programs compiled before it
  // completed at the same setting of the variables (their `done_`); empty
  // when there are none.
  std::vector<TInstruction> after_;
  std::vector<std::shared_ptr<TMemoSlot>> providers_;
  // The setting of the variables at which this program last completed,
  // recorded only where a program compiled after it relies on it.
  std::shared_ptr<TMemoSlot> done_ = std::make_shared<TMemoSlot>();
  bool recordsDone_ = false;
  // For blocks: the deepest stack either form reaches, and one past the
  // highest slot number it refers to.
  int blockDepth_ = 0;
  std::int32_t slotEnd_ = 0;

  // The deepest the stack of `code` gets (a shared value that is current
  // skips code that pushes as much as it does).
  static int StackDepth(const std::vector<TInstruction>& code);
  // How many values `op` pushes (positive) or pops (negative).
  static int StackEffect(TOp op);
  // What the interpreters take for granted of `code` (checked where
  // invariants are): one End, at its end; the operands each operation
  // reads; outcome indexes inside outcomes_ where it can fail, jumps inside
  // the code, slot numbers below slotEnd_; one value left on the stack in
  // the end, and never deeper than the interpreter's stack.
  bool WellFormed(const std::vector<TInstruction>& code) const;

  // The end of RunBlock: the values of a block (or, at the samples that
  // failed, 0 and their outcomes; `fail` null when none did) into ys and
  // codes.
  void WriteBlockResults(const double* values, const std::int32_t* fail, std::uint32_t n, double* ys,
                         std::uint8_t* codes, std::vector<struct TBlockFailure>* failures, TFailOutcome& last) const;

  // Records the outcome; inlined where the kind is known, since failing
  // samples are as common as good ones.
  double Fail(TPARSER& p, std::int32_t fail, TRaise kind) const;
};

}  // namespace vantrel::engine
