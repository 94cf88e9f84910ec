// Sampling of stored functions over many values of one variable, block by
// block: what a curve needs from the engine to fill its value lists. Every
// sample gets exactly the value and the code (and, for a failure, the
// position and info) that setting the variable and evaluating the function
// would give it; the functions of one sampler share the values their
// programs have in common within each block (f and its derivatives).
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/block_state.h"
#include "engine/parser_object.h"

namespace vantrel::engine {

class TBlockSampler {
 public:
  // The functions `handles` of `parser`, sampled over values of `variable`.
  TBlockSampler(TPARSER& parser, const std::vector<THandle>& handles, const std::string& variable);
  // The same on the program's parser, with a clean error state first.
  TBlockSampler(const std::vector<THandle>& handles, const std::string& variable);
  TBlockSampler(const TBlockSampler&) = delete;
  TBlockSampler& operator=(const TBlockSampler&) = delete;

  // 0, or the code of the first handle or variable that does not exist.
  std::uint8_t Error() const { return error_; }
  // A value of another variable for this sampler's evaluations; the parser's
  // entry keeps its own. 0, or kErrVarNotFound.
  std::uint8_t Fix(const std::string& name, double value);
  // True when every function has a program: sampling then reads the parser
  // without changing it, so samplers may run on several threads at once as
  // long as nobody else changes the parser meanwhile. Otherwise it evaluates
  // trees through the parser, on the parser's thread only.
  bool Independent() const { return independent_; }

  // Function k at xs[i] for i < n into ys[k][i] and codes[k][i].
  void Sample(const double* xs, std::uint32_t n, double* const* ys, std::uint8_t* const* codes);
  // Keep the failing samples of the next Sample calls (for tests), by index
  // in that call.
  void KeepFailures(bool keep) { keepFailures_ = keep; }
  const std::vector<TBlockFailure>& Failures(std::size_t k) const { return functions_[k].failures; }

  // Leaves the parser as sampling one by one would have left it after
  // evaluating function k at the last sample of the last Sample call: the
  // varying and the fixed variables set, and that evaluation's error state.
  void Conclude(std::size_t k);

 private:
  struct TFunction {
    const TFUNCENTRY* entry = nullptr;
    std::vector<TBlockFailure> failures;
    TFailOutcome last;
  };
  // A function without a program: set the variables and walk its tree.
  void SampleByTree(TFunction& f, const double* xs, std::uint32_t n, double* ys, std::uint8_t* codes);
  std::string_view KeepInfo(std::string_view info);

  TPARSER& parser_;
  std::string variable_;
  TVARENTRY* varying_ = nullptr;
  std::vector<std::pair<TVARENTRY*, double>> fixed_;
  std::vector<TFunction> functions_;
  TBlockState state_;
  std::uint8_t error_ = 0;
  bool independent_ = true;
  bool keepFailures_ = false;
  bool sampled_ = false;
  double lastX_ = 0.0;
  std::deque<std::string> infos_;  // texts of tree failures, kept for their outcomes
};

}  // namespace vantrel::engine
