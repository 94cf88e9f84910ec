/*
 * Fills value lists with the samples of parser functions: plain functions, families, parameter
 * curves and polar curves. In block mode whole runs of positions go to a TBlockSampler, whose
 * Conclude then sets the parser, after which the list cursor moves to the end. In the other mode,
 * or when the sampler reports an error, each position is set as a variable, evaluated and stored
 * in turn. The two ways are meant to agree on values, codes and final parser state, so a change to
 * one needs its match in the other.
 */
#include "curves/sampling.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>

#include "common/invariant.h"
#include "curves/sampling_workers.h"
#include "engine/block_sampler.h"

namespace vantrel::curves {
namespace {

// Atomic, so the mode can be set from one thread while another starts sampling.
std::atomic<TSamplingMode> gMode{TSamplingMode::Blocks};

// Rounding errors add up here on purpose, and the one-by-one loops add in the same order to get
// identical bits. From 0 by 0.1, xs[10] is 0.9999999999999999, where 10 * 0.1 would give 1.0.
void RunningSum(double* xs, std::uint32_t n, double start, double step) {
  double x = start;
  for (std::uint32_t i = 0; i < n; ++i) {
    xs[i] = x;
    x += step;
  }
}

// The cursor where storing every sample one by one leaves it.
void AfterLastSample(TVALUELIST& list) {
  // In an empty list GETCOUNT() - 1 would wrap around, so the cursor is left alone.
  if (list.GETCOUNT() > 0) list.SETINDEX(list.GETCOUNT() - 1);
}

// The functions of `lists` at the positions xs (n of them), in blocks.
// False when the sampler cannot be made (a handle or the variable is
// missing): the caller then samples one by one, which reports that.
bool SampleBlocks(const std::vector<TVALUELIST*>& lists, const std::vector<engine::THandle>& handles,
                  const std::string& variable, const double* xs, std::uint32_t n) {
  // The sampler is checked before anything is written to y or the codes, so after a false return
  // the caller can start over from index 0.
  engine::TBlockSampler sampler(handles, variable);
  if (sampler.Error() != 0) return false;
  std::vector<double*> ys;
  std::vector<std::uint8_t*> codes;
  for (TVALUELIST* list : lists) {
    ys.push_back(list->YArray());
    codes.push_back(list->RCArray());
  }
  sampler.Sample(xs, n, ys.data(), codes.data());
  // One by one, the last list is evaluated last at each x, so its outcome at the last x is what
  // the parser must show. The lists must not be empty, or the index would wrap.
  sampler.Conclude(lists.size() - 1);
  for (TVALUELIST* list : lists) AfterLastSample(*list);
  return true;
}

// Goes x by x and, within one x, list by list. Store does not advance past the last sample, so n
// stores fill each list exactly and leave the cursor on n - 1.
void SampleListsOneByOne(const std::vector<TVALUELIST*>& lists, const std::vector<engine::THandle>& handles,
                         const std::string& variable, double start, double step) {
  for (TVALUELIST* list : lists) list->SETINDEX(0);
  double x = start;
  const std::uint32_t n = lists.front()->GETCOUNT();
  for (std::uint32_t i = 0; i < n; ++i) {
    engine::ParserSetVar(variable, x);
    for (std::size_t k = 0; k < lists.size(); ++k) {
      const double y = engine::ParserRenderFunction(handles[k]);
      // The code is read before the next function is evaluated, since there is one last error for
      // all of them.
      lists[k]->Store(x, y, engine::ParserGetLastError());
    }
    x += step;
  }
}

// xs may be the list's own x array, as with family members: each value is read before Store writes
// the same value back.
void SampleAtOneByOne(TVALUELIST& list, const double* xs, std::uint32_t n, engine::THandle h,
                      const std::string& variable) {
  list.SETINDEX(0);
  for (std::uint32_t i = 0; i < n; ++i) {
    engine::ParserSetVar(variable, xs[i]);
    const double y = engine::ParserRenderFunction(h);
    list.Store(xs[i], y, engine::ParserGetLastError());
  }
}

}  // namespace

// Over 0 to 10 with n = 5 the step is 2.5, giving 0, 2.5, 5, 7.5 and 10. Needs n of at least 2,
// because n = 1 makes the divisor 0.
double FunctionStep(double minimum, double maximum, std::uint32_t n) {
  return (maximum - minimum) / (static_cast<double>(n) - 1.0);
}

// Over 0 to 10 with n = 5 the step is 2, giving 0, 2, 4, 6 and 8.
double PeriodStep(double minimum, double maximum, std::uint32_t n) {
  return (maximum - minimum) / static_cast<double>(n);
}

void SetSamplingMode(TSamplingMode mode) { gMode = mode; }
TSamplingMode SamplingMode() { return gMode; }

void SampleFunctionList(TVALUELIST& list, engine::THandle h, const std::string& variable, double start, double step) {
  SampleFunctionLists({&list}, {h}, variable, start, step);
}

void SampleFunctionLists(const std::vector<TVALUELIST*>& lists, const std::vector<engine::THandle>& handles,
                         const std::string& variable, double start, double step) {
  if (lists.empty()) return;
  const std::uint32_t n = lists.front()->GETCOUNT();
  VANTREL_ASSERT(handles.size() == lists.size());
  for (const TVALUELIST* list : lists) VANTREL_ASSERT(list->GETCOUNT() == n);  // the x values are written to all
  if (SamplingMode() == TSamplingMode::Blocks) {
    double* xs = lists.front()->XArray();
    RunningSum(xs, n, start, step);
    // The sum is made once and copied, so all lists hold the same x values to the last bit.
    for (std::size_t k = 1; k < lists.size(); ++k) std::copy_n(xs, n, lists[k]->XArray());
    if (SampleBlocks(lists, handles, variable, xs, n)) return;
  }
  SampleListsOneByOne(lists, handles, variable, start, step);
}

void SampleFunctionAt(TVALUELIST& list, const TVALUELIST& positions, engine::THandle h, const std::string& variable) {
  // The smaller count bounds both the reads from positions and the writes to list.
  const std::uint32_t n = std::min(list.GETCOUNT(), positions.GETCOUNT());
  const double* xs = positions.XData();
  if (SamplingMode() == TSamplingMode::Blocks) {
    // The list may share its x array with `positions` (family members).
    if (list.XArray() != xs) std::copy_n(xs, n, list.XArray());
    if (SampleBlocks({&list}, {h}, variable, xs, n)) return;
  }
  SampleAtOneByOne(list, xs, n, h, variable);
}

void SampleFamilyMembers(const std::vector<TVALUELIST*>& members, engine::THandle h, double start, double step) {
  if (members.empty()) return;
  TVALUELIST& first = *members.front();
  const std::uint32_t n = first.GETCOUNT();
  // Only the first member's x array is filled below, so a member with an array of its own would
  // keep unset x values.
  for (const TVALUELIST* member : members) VANTREL_ASSERT(member->XData() == first.XData() && member->GETCOUNT() == n);
  if (SamplingMode() == TSamplingMode::PerSample) {
    for (TVALUELIST* member : members) {
      engine::ParserSetVar("t", member->GETT());
      // The first member writes the shared x values as it is sampled; the later ones read them
      // back, so it has to come first.
      if (member == &first) SampleFunctionList(*member, h, "x", start, step);
      else SampleAtOneByOne(*member, first.XData(), n, h, "x");
    }
    return;
  }
  double* xs = first.XArray();
  RunningSum(xs, n, start, step);
  // One sampler per thread, made here: making one reads the parser.
  const std::size_t workers = std::min(SamplingThreads(), members.size());
  std::vector<std::unique_ptr<engine::TBlockSampler>> samplers;
  for (std::size_t w = 0; w < workers; ++w) {
    samplers.push_back(std::make_unique<engine::TBlockSampler>(std::vector<engine::THandle>{h}, "x"));
    // Fixing "t" at 0 only tests that the variable exists; each job puts its member's T in place
    // of the 0. Nothing has been sampled yet, so the fallback covers the whole family.
    if (samplers.back()->Error() != 0 || samplers.back()->Fix("t", 0.0) != 0) {
      // Sampling one by one reports what is missing.
      for (TVALUELIST* member : members) {
        engine::ParserSetVar("t", member->GETT());
        SampleAtOneByOne(*member, xs, n, h, "x");
      }
      return;
    }
    if (!samplers.back()->Independent()) break;  // trees evaluate through the parser: one thread
  }
  // Samplers that evaluate through the parser would overwrite each other's variables and errors on
  // several threads.
  const std::size_t threads = samplers.back()->Independent() ? samplers.size() : 1;
  std::atomic<std::size_t> lastWorker{0};
  RunOnWorkers(members.size(), threads, [&](std::size_t k, std::size_t worker) {
    VANTREL_ASSERT(worker < samplers.size());
    TVALUELIST& member = *members[k];
    engine::TBlockSampler& sampler = *samplers[worker];
    sampler.Fix("t", member.GETT());
    double* ys = member.YArray();
    std::uint8_t* codes = member.RCArray();
    sampler.Sample(xs, n, &ys, &codes);
    AfterLastSample(member);
    // Indices are handed out in rising order, so the worker that gets the last member gets no
    // other after it. Its sampler therefore still holds that member's T and outcome for Conclude.
    if (k + 1 == members.size()) lastWorker = worker;
  });
  samplers[lastWorker]->Conclude(0);
}

void SampleParameterList(TVALUELIST& list, engine::THandle xh, engine::THandle yh, double start, double step) {
  const std::uint32_t n = list.GETCOUNT();
  double t = start;
  // Y keeps the previous sample's value when x(t) fails; before the first
  // sample that value is 0.
  double Y = 0.0;
  if (SamplingMode() == TSamplingMode::Blocks) {
    engine::TBlockSampler sampler({xh, yh}, "t");
    if (sampler.Error() == 0) {
      double ts[engine::kBlockSize], xv[engine::kBlockSize], yv[engine::kBlockSize];
      std::uint8_t xc[engine::kBlockSize], yc[engine::kBlockSize];
      double* ys[] = {xv, yv};
      std::uint8_t* codes[] = {xc, yc};
      double* X = list.XArray();
      double* Ys = list.YArray();
      std::uint8_t* RC = list.RCArray();
      for (std::uint32_t at = 0; at < n; at += engine::kBlockSize) {
        const std::uint32_t count = std::min(engine::kBlockSize, n - at);
        // t carries on from one block to the next, so block borders do not disturb the running
        // sum.
        for (std::uint32_t i = 0; i < count; ++i, t += step) ts[i] = t;
        // y is computed at every t here, even where x fails; the loop below drops those values.
        sampler.Sample(ts, count, ys, codes);
        for (std::uint32_t i = 0; i < count; ++i) {
          std::uint8_t code = xc[i];
          // With x codes 0, 5, 0 and y values 1, 2, 3, the stored Y values are 1, 1, 3, and the
          // middle sample gets code 5.
          if (code == 0) {
            Y = yv[i];
            code = yc[i];
          }
          X[at + i] = xv[i];
          Ys[at + i] = Y;
          RC[at + i] = code;
        }
      }
      // The last evaluation one by one is y if x succeeded and x otherwise, so that function's
      // outcome is handed to the parser. xc holds the codes of the last block only: for n =
      // kBlockSize + 3 the last sample is at index 2. With n = 0 it was never filled.
      if (n > 0) sampler.Conclude(xc[(n - 1) % engine::kBlockSize] == 0 ? 1 : 0);
      AfterLastSample(list);
      return;
    }
  }
  // t still equals start here, since the block branch advances it only after the sampler has been
  // accepted.
  list.SETINDEX(0);
  for (std::uint32_t i = 0; i < n; ++i) {
    engine::ParserSetVar("t", t);
    const double X = engine::ParserRenderFunction(xh);
    std::uint8_t code = engine::ParserGetLastError();
    if (code == 0) {
      Y = engine::ParserRenderFunction(yh);
      code = engine::ParserGetLastError();
    }
    list.Store(X, Y, code);
    t += step;
  }
}

void SamplePolarList(TVALUELIST& list, engine::THandle h, double start, double step) {
  const std::uint32_t n = list.GETCOUNT();
  double phi = start;
  // A failed sample keeps the previous point; before the first one that is
  // the origin.
  double x = 0.0;
  double y = 0.0;
  if (SamplingMode() == TSamplingMode::Blocks) {
    engine::TBlockSampler sampler({h}, "phi");
    if (sampler.Error() == 0) {
      double phis[engine::kBlockSize], rv[engine::kBlockSize];
      std::uint8_t rc[engine::kBlockSize];
      double* ys[] = {rv};
      std::uint8_t* codes[] = {rc};
      double* X = list.XArray();
      double* Y = list.YArray();
      std::uint8_t* RC = list.RCArray();
      for (std::uint32_t at = 0; at < n; at += engine::kBlockSize) {
        const std::uint32_t count = std::min(engine::kBlockSize, n - at);
        for (std::uint32_t i = 0; i < count; ++i, phi += step) phis[i] = phi;
        sampler.Sample(phis, count, ys, codes);
        for (std::uint32_t i = 0; i < count; ++i) {
          // If r is 2 at phi = 0 and the next sample fails, that sample is stored as (2, 0) again,
          // with its own failure code.
          if (rc[i] == 0) {
            x = rv[i] * std::cos(phis[i]);
            y = rv[i] * std::sin(phis[i]);
          }
          X[at + i] = x;
          Y[at + i] = y;
          RC[at + i] = rc[i];
        }
      }
      // Needs no check for n = 0: without a call to Sample, Conclude does nothing.
      sampler.Conclude(0);
      AfterLastSample(list);
      return;
    }
  }
  list.SETINDEX(0);
  for (std::uint32_t i = 0; i < n; ++i) {
    engine::ParserSetVar("phi", phi);
    const double r = engine::ParserRenderFunction(h);
    const std::uint8_t code = engine::ParserGetLastError();
    if (code == 0) {
      x = r * std::cos(phi);
      y = r * std::sin(phi);
    }
    list.Store(x, y, code);
    phi += step;
  }
}

}  // namespace vantrel::curves
