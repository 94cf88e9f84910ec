// Evaluation of compiled programs over a block of values of one variable at
// once: each instruction runs over the whole block, so dispatch, variable
// lookup and bookkeeping are paid once per block, not once per sample. Every
// sample gets exactly the value, code, position and info that the program
// gives it on its own. One state per thread: the programs are only read.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "common/invariant.h"
#include "engine/fixed_values.h"
#include "engine/function_tape.h"

namespace vantrel::engine {

struct TVARENTRY;

// Samples per block: the registers of a program stay in the first-level cache.
inline constexpr std::uint32_t kBlockSize = 256;

// A sample that failed: its index in the block and where its failure ended.
struct TBlockFailure {
  std::uint32_t index = 0;
  TFailOutcome outcome;
};

class TBlockState {
 public:
  TBlockState() = default;
  TBlockState(const TBlockState&) = delete;
  TBlockState& operator=(const TBlockState&) = delete;

  // The variable that takes the block's values; every other variable is read
  // from its entry, unless a value of its own is fixed here for this state.
  void SetVarying(const TVARENTRY* var) { varying_ = var; }
  void Fix(const TVARENTRY* var, double value) { fixed_.Fix(var, value); }
  // The value a variable has for this state's evaluations.
  double ValueOf(const TVARENTRY* var) const { return fixed_.ValueOf(var); }

  // The next block: n values (1 to kBlockSize) that stay readable while the
  // block's programs run. Values shared between programs (TMemoSlot) hold
  // from here until the next block.
  void StartBlock(const double* xs, std::uint32_t n);

 private:
  friend class TFunctionTape;

  // Room for a program with `depth` registers and `slots` slot numbers.
  void Reserve(int depth, std::int32_t slots);
  double* Register(int i) {
    VANTREL_ASSERT(i >= 0 && i < registerCount_);
    return registers_.get() + static_cast<std::size_t>(i) * kBlockSize;
  }
  double* Slot(std::int32_t i) {
    VANTREL_ASSERT(i >= 0 && i < slotCount_);
    return slots_.get() + static_cast<std::size_t>(i) * kBlockSize;
  }

  const TVARENTRY* varying_ = nullptr;
  TFixedValues fixed_;
  const double* xs_ = nullptr;
  std::uint32_t n_ = 0;
  std::uint64_t block_ = 0;

  int registerCount_ = 0;
  std::unique_ptr<double[]> registers_;
  std::int32_t slotCount_ = 0;
  std::unique_ptr<double[]> slots_;
  // The block whose values a slot holds (0: none): set only where the program
  // that stored them had no failing sample before, so that every sample holds
  // the slot's true value.
  std::vector<std::uint64_t> slotBlock_;

  // Per sample: the first failure's outcome (index into the program's
  // outcomes), or -1.
  std::int32_t fail_[kBlockSize];
  TRaise kinds_[kBlockSize];
};

}  // namespace vantrel::engine
