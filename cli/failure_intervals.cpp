// Grouping of failed samples into intervals.
#include "cli/failure_intervals.h"

#include "common/number_format.h"

namespace vantrel::cli {

std::vector<FailureInterval> GroupFailures(const curves::TFAILUREBLOCK& block, const curves::TVALUELIST& list) {
  std::vector<FailureInterval> intervals;
  const double* xs = list.XData();
  std::uint32_t lastIndex = 0;
  for (const curves::TFAILEDSAMPLE& sample : block.samples) {
    // A gap in the index or another explanation starts a new run. lastIndex is 0 at first, but the
    // empty check keeps it from being compared before a sample has set it.
    const bool continues =
        !intervals.empty() && sample.index == lastIndex + 1 && intervals.back().explanation == sample.explanation;
    if (!continues)
      intervals.push_back({sample.function, sample.at, sample.at, false, 0, sample.code, sample.explanation});
    FailureInterval& run = intervals.back();
    ++run.samples;
    lastIndex = sample.index;
    // With 10 values, failures at 3, 4 and 5 give a run ending at xs[6], excluded. A failure at 9
    // has no next x, so its own x closes the run, included.
    run.toIncluded = sample.index + 1 >= list.GETCOUNT();
    run.to = run.toIncluded ? sample.at : xs[sample.index + 1];
  }
  return intervals;
}

std::string IntervalLine(const FailureInterval& interval) {
  const std::string prefix = interval.function == "f" ? "" : interval.function + ": ";
  const std::vector<std::string> ends = FormatNeighbours({interval.from, interval.to}, 6, 24, 7);
  return prefix + "x in [" + ends[0] + ", " + ends[1] + (interval.toIncluded ? "]" : ")") + ": " + interval.explanation;
}

}  // namespace vantrel::cli
