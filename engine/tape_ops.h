// The operation codes of a compiled program, listed once. The enum, the
// names of the listing and the per-sample interpreter's jump table are made
// from this list, so they cannot drift apart. To add an operation: add a
// line here, a label in TFunctionTape::Run (tape_interpreter.cpp; the build
// fails without it), a case in RunBlock (function_block.cpp) and, in
// tape_compiler.cpp, in StackEffect, WellFormed, MayBeNegativeZero and
// Listing. These switches have no default, so -Wswitch (an error in the
// scripts' builds) names every one that lacks the new operation.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/term_tree.h"

// An accumulator machine: the value being built is kept in a register, a
// Load pushes the previous one, the *Top operations pop it again.
// clang-format off
#define VANTREL_TAPE_OPS(X)                                                                  \
  X(LoadConst) X(LoadVar) X(LoadVarPlusZero) X(LoadScaledVar)                                \
  X(AddConst) X(AddVar) X(AddTop) X(AddZero) X(SubVar) X(SubTop)                             \
  X(MulConst) X(MulVar) X(MulTop) X(AddTopPlusZero) X(SubTopPlusZero) X(MulTopPlusZero)      \
  X(Negate)                                                                                  \
  X(PowConst) X(PowSmall) X(PowVar) X(PowTop) X(VarPowSmall)                                 \
  /* One operation per function, in FUNCID order, so that dispatch picks it. */              \
  X(Sin) X(Cos) X(Tan) X(ArcSin) X(ArcCos) X(ArcTan) X(Abs) X(Sqr) X(Sqrt) X(Ln) X(Exp)      \
  X(Int) X(Frac) X(BadFunction)                                                              \
  X(Reciprocal)                                                                              \
  /* A shared subtree: MemoLoad jumps past it with the stored value when it */               \
  /* is current, MemoStore stores it after computing; SlotLoad reads a value */              \
  /* this run has surely made current before (MulSlot and AddSlot combine */                 \
  /* it with the accumulator at once). */                                                    \
  X(MemoLoad) X(SlotLoad) X(SlotLoadNegated) X(MulSlot) X(MulNegSlot) X(AddSlot)             \
  X(MulAddTop) X(MulAddTopPlusZero) X(MemoStore)                                             \
  X(End)
// clang-format on

namespace vantrel::engine {

#define VANTREL_TAPE_OP_ENUM(name) name,
enum class TTapeOp : std::uint8_t { VANTREL_TAPE_OPS(VANTREL_TAPE_OP_ENUM) };
#undef VANTREL_TAPE_OP_ENUM

#define VANTREL_TAPE_OP_NAME(name) #name,
inline constexpr std::string_view kTapeOpNames[] = {VANTREL_TAPE_OPS(VANTREL_TAPE_OP_NAME)};
#undef VANTREL_TAPE_OP_NAME

inline constexpr std::size_t kTapeOpCount = std::size(kTapeOpNames);
static_assert(kTapeOpCount == static_cast<std::size_t>(TTapeOp::End) + 1, "End closes the list");

// The compiler picks a function's operation as Sin + FUNCID - 1.
constexpr bool FunctionOpsInFuncIdOrder() {
  constexpr TTapeOp kOps[] = {TTapeOp::Sin,    TTapeOp::Cos, TTapeOp::Tan, TTapeOp::ArcSin, TTapeOp::ArcCos,
                              TTapeOp::ArcTan, TTapeOp::Abs, TTapeOp::Sqr, TTapeOp::Sqrt,   TTapeOp::Ln,
                              TTapeOp::Exp,    TTapeOp::Int, TTapeOp::Frac};
  constexpr std::uint8_t kIds[] = {kFuncSin, kFuncCos,  kFuncTan, kFuncArcSin, kFuncArcCos, kFuncArcTan, kFuncAbs,
                                   kFuncSqr, kFuncSqrt, kFuncLn,  kFuncExp,    kFuncInt,    kFuncFrac};
  static_assert(std::size(kOps) == kFuncCount - 1 && std::size(kIds) == kFuncCount - 1);
  for (std::size_t i = 0; i < std::size(kOps); ++i)
    if (static_cast<int>(kOps[i]) != static_cast<int>(TTapeOp::Sin) + kIds[i] - 1) return false;
  return static_cast<int>(TTapeOp::BadFunction) == static_cast<int>(TTapeOp::Sin) + kFuncCount - 1;
}
static_assert(FunctionOpsInFuncIdOrder(), "one operation per function, in FUNCID order, then BadFunction");

}  // namespace vantrel::engine
