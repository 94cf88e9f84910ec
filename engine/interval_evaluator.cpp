/*
 * Resolves one variable and a list of handles up front, then runs each function's tape over a
 * requested interval, all through one state so the programs can reuse common values.
 */
#include "engine/interval_evaluator.h"

#include <cmath>
#include <utility>

namespace vantrel::engine {

TIntervalEvaluator::TIntervalEvaluator(TPARSER& parser, const std::vector<THandle>& handles,
                                       const std::string& variable)
    : parser_(parser) {
  const TVARENTRY* varying = parser_.VARFROMNAME(variable);
  if (!varying) error_ = kErrVarNotFound;
  state_.SetVarying(varying);
  for (THandle h : handles) {
    const TFUNCENTRY* entry = parser_.EntryFromHandle(h);
    if (!entry || !entry->ROOT) {
      if (error_ == 0) error_ = kErrBadHandle;
      entry = nullptr;
    }
    // A null keeps its place, so out[k] still belongs to handles[k].
    functions_.push_back(entry);
  }
}

std::uint8_t TIntervalEvaluator::Fix(const std::string& name, double value) {
  const TVARENTRY* var = parser_.VARFROMNAME(name);
  if (!var) return kErrVarNotFound;
  state_.Fix(var, value);
  return 0;
}

void TIntervalEvaluator::Evaluate(double lo, double hi, std::vector<TEnclosure>& out) {
  // NaN compares false, so it must go before the swap test: (NaN, 3) becomes (-inf, 3).
  if (std::isnan(lo)) lo = -kInf;
  if (std::isnan(hi)) hi = kInf;
  if (lo > hi) std::swap(lo, hi);
  out.assign(functions_.size(), TEnclosure{});
  // Must precede the runs, or they could reuse the previous range's values.
  state_.StartRange(lo, hi);
  for (std::size_t k = 0; k < functions_.size(); ++k)
    if (functions_[k] && functions_[k]->TAPE && error_ != kErrVarNotFound)
      out[k] = functions_[k]->TAPE->RunInterval(state_);
}

}  // namespace vantrel::engine
