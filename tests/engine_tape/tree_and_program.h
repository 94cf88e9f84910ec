// One evaluation of a stored function twice: by walking its tree and by
// running its compiled program, with everything a failure records. The
// tests and the term fuzzer compare the two.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/block_sampler.h"
#include "engine/parser_object.h"

namespace vantrel::engine::tapecheck {

struct Result {
  double value = 0;
  std::uint8_t code = 0;
  std::int16_t position = -1;
  std::string info;
};

// f and its derivatives in x up to the third, as far as they can be derived:
// what a curve samples and a search encloses together.
inline std::vector<THandle> WithDerivatives(TPARSER& p, THandle f) {
  std::vector<THandle> handles{f};
  while (handles.size() < 4) {
    const THandle d = p.DERIVATEFUNCTION(handles.back(), "x");
    if (d == 0) break;
    handles.push_back(d);
  }
  return handles;
}

inline bool SameBits(double a, double b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::memcmp(&a, &b, sizeof a) == 0;
}

inline Result ByTree(TPARSER& p, THandle h) {
  p.SETLASTERROR(0, -1, "");
  p.Raised = TRaise::None;
  Result r;
  r.value = p.FUNCFROMHANDLE(h)->RENDER(p);
  if (p.Raised != TRaise::None) {
    const int code = CodeOfRaise(p.Raised);
    if (code >= 0) p.LASTERROR = static_cast<std::uint8_t>(code);
    p.Raised = TRaise::None;
    r.value = 0;
  }
  r.code = p.LASTERROR;
  r.position = p.LASTERRORPOS;
  r.info = p.LASTERRORINFO;
  return r;
}

inline Result ByProgram(TPARSER& p, THandle h) {
  p.SETLASTERROR(0, -1, "");
  Result r;
  r.value = p.RENDERFUNCTION(h);
  r.code = p.LASTERROR;
  r.position = p.LASTERRORPOS;
  r.info = p.LASTERRORINFO;
  return r;
}

// The same functions over a block of x values at once, with "t" at `t` for
// the sampler alone: every sample must be what the tree gives at that x and
// t (value bits, code, position, info; 0 for any failure), and the parser must
// be left as evaluating them one by one would leave it; a sampler that runs
// programs only must leave the parser's t alone. Empty when all agree,
// else what differed first.
inline std::string BlockMismatch(TPARSER& p, const std::vector<THandle>& handles, const std::vector<double>& xs,
                                 double t) {
  TBlockSampler sampler(p, handles, "x");
  if (sampler.Error() != 0) return "no sampler";
  if (sampler.Fix("t", t) != 0) return "no t";
  sampler.KeepFailures(true);
  const std::size_t n = xs.size();
  std::vector<std::vector<double>> ys(handles.size(), std::vector<double>(n, -7.0));
  std::vector<std::vector<std::uint8_t>> codes(handles.size(), std::vector<std::uint8_t>(n, 99));
  std::vector<double*> yp;
  std::vector<std::uint8_t*> cp;
  for (std::size_t k = 0; k < handles.size(); ++k) {
    yp.push_back(ys[k].data());
    cp.push_back(codes[k].data());
  }
  double before = 0;
  p.GETVAR("t", before);
  sampler.Sample(xs.data(), static_cast<std::uint32_t>(n), yp.data(), cp.data());
  double after = 0;
  p.GETVAR("t", after);
  // Only a sampler that evaluates trees sets the parser's variables.
  if (sampler.Independent() && !SameBits(before, after)) return "the sampler changed t";
  for (std::size_t k = 0; k < handles.size(); ++k) {
    std::vector<const TBlockFailure*> failure(n, nullptr);
    for (const TBlockFailure& f : sampler.Failures(k)) {
      if (f.index >= n || failure[f.index]) return "failure index out of place";
      failure[f.index] = &f;
    }
    for (std::size_t i = 0; i < n; ++i) {
      p.SETVAR("x", xs[i]);
      p.SETVAR("t", t);
      Result tree = ByTree(p, handles[k]);
      if (tree.code != 0) tree.value = 0;
      const std::string at = "function " + std::to_string(k) + " sample " + std::to_string(i) + " of " +
                             std::to_string(n) + " (x=" + std::to_string(xs[i]) + ")";
      if (!SameBits(tree.value, ys[k][i]))
        return at + ": value " + std::to_string(tree.value) + " vs " + std::to_string(ys[k][i]);
      if (tree.code != codes[k][i])
        return at + ": code " + std::to_string(tree.code) + " vs " + std::to_string(codes[k][i]);
      if ((tree.code != 0) != (failure[i] != nullptr)) return at + ": failure listed wrongly";
      if (failure[i] && (failure[i]->outcome.code != tree.code || failure[i]->outcome.position != tree.position ||
                         failure[i]->outcome.info != tree.info))
        return at + ": outcome " + std::to_string(failure[i]->outcome.position) + " '" +
               std::string(failure[i]->outcome.info) + "' vs " + std::to_string(tree.position) + " '" + tree.info + "'";
    }
  }
  if (n > 0) {
    // The parser as the last evaluation of the last function leaves it.
    p.SETVAR("x", xs[n - 1]);
    p.SETVAR("t", t);
    const Result last = ByProgram(p, handles.back());
    p.SETVAR("x", 12345.0);
    p.SETVAR("t", 54321.0);
    p.SETLASTERROR(77, 7, "other");
    sampler.Conclude(handles.size() - 1);
    const std::uint8_t code = p.LASTERROR;
    const std::int16_t position = p.LASTERRORPOS;
    const std::string info(p.LASTERRORINFO.view());
    if (!SameBits(p.VARFROMNAME("x")->VALUE, xs[n - 1]) || !SameBits(p.VARFROMNAME("t")->VALUE, t))
      return "conclusion: variables not as the last sample left them";
    if (code != last.code || position != last.position || info != last.info)
      return "conclusion: error state " + std::to_string(code) + " vs " + std::to_string(last.code);
  }
  return {};
}

}  // namespace vantrel::engine::tapecheck
