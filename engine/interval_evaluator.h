// Stored functions over intervals of one variable: what the searches of the
// curve engine need to prove where f and its derivatives have roots, signs
// and failures. For each interval, an enclosure per function (see
// TEnclosure); the functions of one evaluator share the values their
// programs have in common (f and its derivatives).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/interval_state.h"
#include "engine/parser_object.h"

namespace vantrel::engine {

class TIntervalEvaluator {
 public:
  // The functions `handles` of `parser` over intervals of `variable`.
  TIntervalEvaluator(TPARSER& parser, const std::vector<THandle>& handles, const std::string& variable);
  TIntervalEvaluator(const TIntervalEvaluator&) = delete;
  TIntervalEvaluator& operator=(const TIntervalEvaluator&) = delete;

  // 0, or the code of the first handle or variable that does not exist.
  std::uint8_t Error() const { return error_; }
  // A value of another variable for this evaluator; the parser's entry keeps
  // its own. 0, or kErrVarNotFound.
  std::uint8_t Fix(const std::string& name, double value);

  // Function k over [lo, hi] into out[k]. A function that does not exist, or
  // whose tree is too deep for a program, gets the enclosure that says
  // nothing (everything, may fail, may be NaN). lo > hi or a NaN bound is
  // swapped or taken as everything.
  void Evaluate(double lo, double hi, std::vector<TEnclosure>& out);

 private:
  TPARSER& parser_;
  std::vector<const TFUNCENTRY*> functions_;
  TIntervalState state_;
  std::uint8_t error_ = 0;
};

}  // namespace vantrel::engine
