/*
 * Fills value and code arrays for several functions over the same x values. Construction resolves
 * the variable and handles to parser entries; Fix can then set other variables. Sample sends
 * functions without a tape through SampleByTree one after another, then runs the taped ones block
 * by block on the shared state_. Conclude writes the outcome kept for the last x back into the
 * parser, so it does nothing until Sample has run with at least one value.
 */
#include "engine/block_sampler.h"

#include <algorithm>

#include "engine/parser.h"

namespace vantrel::engine {

TBlockSampler::TBlockSampler(TPARSER& parser, const std::vector<THandle>& handles, const std::string& variable)
    : parser_(parser), variable_(variable) {
  varying_ = parser_.VARFROMNAME(variable);
  if (!varying_) error_ = kErrVarNotFound;
  state_.SetVarying(varying_);
  for (THandle h : handles) {
    TFUNCENTRY* entry = parser_.EntryFromHandle(h);
    if (!entry || !entry->ROOT) {
      if (error_ == 0) error_ = kErrBadHandle;
      entry = nullptr;
    }
    // A missing function is stored too, with a null entry, so that k keeps matching the position
    // in handles, ys and codes.
    functions_.push_back({entry, {}, {}});
    if (entry && !entry->TAPE) independent_ = false;
  }
}

TBlockSampler::TBlockSampler(const std::vector<THandle>& handles, const std::string& variable)
    : TBlockSampler(detail::CleanGlobalParser(), handles, variable) {}

std::uint8_t TBlockSampler::Fix(const std::string& name, double value) {
  TVARENTRY* var = parser_.VARFROMNAME(name);
  if (!var) return kErrVarNotFound;
  state_.Fix(var, value);
  for (auto& fixed : fixed_)
    if (fixed.first == var) return fixed.second = value, 0;
  fixed_.emplace_back(var, value);
  return 0;
}

void TBlockSampler::Sample(const double* xs, std::uint32_t n, double* const* ys, std::uint8_t* const* codes) {
  for (TFunction& f : functions_) f.failures.clear();
  if (n == 0) return;
  sampled_ = true;
  lastX_ = xs[n - 1];
  for (std::size_t k = 0; k < functions_.size(); ++k) {
    TFunction& f = functions_[k];
    if (!f.entry || !varying_) {
      // As evaluating a missing function gives: 0 with code 103 (or the
      // variable's 101, which setting it would leave unread).
      std::fill_n(ys[k], n, 0.0);
      std::fill_n(codes[k], n, static_cast<std::uint8_t>(kErrBadHandle));
      f.last = {kErrBadHandle, -1, ""};
      continue;
    }
    if (!f.entry->TAPE) SampleByTree(f, xs, n, ys[k], codes[k]);
  }
  // Blocks form the outer loop because values shared between tapes hold only until the next
  // StartBlock. For n = 600 the blocks take 256, 256 and 88 samples.
  for (std::uint32_t start = 0; start < n; start += kBlockSize) {
    const std::uint32_t count = std::min(kBlockSize, n - start);
    state_.StartBlock(xs + start, count);
    for (std::size_t k = 0; k < functions_.size(); ++k) {
      TFunction& f = functions_[k];
      if (!f.entry || !f.entry->TAPE || !varying_) continue;
      const std::size_t before = f.failures.size();
      f.entry->TAPE->RunBlock(state_, ys[k] + start, codes[k] + start, keepFailures_ ? &f.failures : nullptr, f.last);
      // RunBlock counts from the start of its block, so only the failures it just added are
      // shifted: 44 in the second block becomes 300.
      for (std::size_t i = before; i < f.failures.size(); ++i) f.failures[i].index += start;
    }
  }
}

void TBlockSampler::SampleByTree(TFunction& f, const double* xs, std::uint32_t n, double* ys, std::uint8_t* codes) {
  // A tree reads its variables from the parser, not from state_.
  for (const auto& [var, value] : fixed_) parser_.SETVAR(var->NAME, value);
  for (std::uint32_t i = 0; i < n; ++i) {
    ++parser_.Epoch;
    varying_->VALUE = xs[i];
    parser_.LASTERROR = 0;
    parser_.LASTERRORPOS = -1;
    parser_.LASTERRORINFO.clear();
    ys[i] = parser_.RENDERFUNCTION(f.entry->HANDLE);
    codes[i] = parser_.LASTERROR;
    if (codes[i] == 0 && i + 1 < n) continue;
    const TFailOutcome outcome{parser_.LASTERROR, parser_.LASTERRORPOS, KeepInfo(parser_.LASTERRORINFO.view())};
    if (codes[i] != 0 && keepFailures_) f.failures.push_back({i, outcome});
    if (i + 1 == n) f.last = codes[i] == 0 ? TFailOutcome{} : outcome;
  }
}

std::string_view TBlockSampler::KeepInfo(std::string_view info) {
  static const char* const kFixed[] = {"", "Tan", "ArcSin", "ArcCos", "Sqrt", "Ln", "^"};
  for (const char* text : kFixed)
    if (info == text) return text;
  // The parser's info text is cleared for the next sample, so a copy is kept. Appending to a deque
  // leaves its strings in place, and views handed out earlier stay valid.
  return infos_.emplace_back(info);
}

void TBlockSampler::Conclude(std::size_t k) {
  if (!sampled_ || !varying_ || k >= functions_.size()) return;
  for (const auto& [var, value] : fixed_) parser_.SETVAR(var->NAME, value);
  parser_.SETVAR(variable_, lastX_);
  const TFailOutcome& last = functions_[k].last;
  // Set after the SETVAR calls, so that nothing they do to the error state remains.
  parser_.Raised = TRaise::None;
  parser_.LASTERROR = last.code;
  parser_.LASTERRORPOS = last.position;
  parser_.LASTERRORINFO.assign(last.info);
}

}  // namespace vantrel::engine
