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
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render_errors.h"

namespace vantrel::engine {

class TBlockState;
class TFunctionTape;
class TPARSER;
class TTERMITEM;
struct TVARENTRY;

// Where a failure ends up once it has left the tree.
struct TFailOutcome {
  std::uint8_t code = 0;
  std::int16_t position = -1;
  std::string_view info;  // a string literal: the error state keeps it by reference
};

// The value of a subtree at one setting of the variables (TPARSER::Epoch),
// shared by every program that holds the same subtree. A curve evaluates f
// and its derivatives at each x; they repeat the same calls and products many
// times over, and each is computed once.
struct TMemoSlot {
  std::uint64_t epoch = 0;
  double value = 0.0;
  // Its number in the plan: where a block evaluation keeps its values
  // (TBlockState); -1 outside a plan.
  std::int32_t index = -1;
};

// Which subtrees of a parser's programs get a slot. The trees of all live
// programs are merged by structure (everything that decides a value, nothing
// of the positions); a subtree worth sharing gets one when, with the slots
// already given to the subtrees above it, it would still be computed more
// than once per setting of the variables. So a subtree that only ever occurs
// inside one shared subtree costs no checks of its own.
// The programs are then compiled in the order of `roots`; each may rely on
// the ones before it.
class TSharingPlan {
 public:
  explicit TSharingPlan(const std::vector<const TTERMITEM*>& roots);
  // The slot of `node` (a node of one of the planned trees), or null.
  std::shared_ptr<TMemoSlot> SlotOf(const TTERMITEM& node) const;

 private:
  friend class TFunctionTape;
  std::unordered_map<const TTERMITEM*, std::shared_ptr<TMemoSlot>> slots_;
  // What the programs compiled so far hold for the next: the slots surely
  // current once all of them completed, the slots they use at all, and where
  // each records completing.
  struct TProvision {
    std::unordered_set<const TMemoSlot*> current;
    std::unordered_set<const TMemoSlot*> seen;  // every slot they use
    std::vector<std::shared_ptr<TMemoSlot>> done;
    std::vector<TFunctionTape*> tapes;  // while they are compiled
  };
  TProvision provision_;
  std::int32_t slotCount_ = 0;  // slots numbered so far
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

  // The instructions, one a line, for tests and for reading a profile.
  std::string Listing() const;

 private:
  // An accumulator machine: the value being built is kept in a register, a
  // Load pushes the previous one, the *Top operations pop it again.
  enum class TOp : std::uint8_t {
    LoadConst, LoadVar, LoadVarPlusZero, LoadScaledVar,
    AddConst, AddVar, AddTop, AddZero, SubVar, SubTop,
    MulConst, MulVar, MulTop, AddTopPlusZero, SubTopPlusZero, MulTopPlusZero, Negate,
    PowConst, PowSmall, PowVar, PowTop, VarPowSmall,
    // One operation per function, in FUNCID order, so that dispatch picks it.
    Sin, Cos, Tan, ArcSin, ArcCos, ArcTan, Abs, Sqr, Sqrt, Ln, Exp, Int, Frac, BadFunction,
    Reciprocal,
    // A shared subtree: MemoLoad jumps past it with the stored value when it
    // is current, MemoStore stores it after computing; SlotLoad reads a value
    // this run has surely made current before (MulSlot and AddSlot combine
    // it with the accumulator at once).
    MemoLoad, SlotLoad, SlotLoadNegated, MulSlot, MulNegSlot, AddSlot, MulAddTop, MulAddTopPlusZero, MemoStore,
    End,
  };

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

  // Records the outcome; inlined where the kind is known, since failing
  // samples are as common as good ones.
  double Fail(TPARSER& p, std::int32_t fail, TRaise kind) const;
};

}  // namespace vantrel::engine
