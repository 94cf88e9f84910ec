// The failed samples of a function list grouped into x intervals: runs of
// neighbouring samples that failed for the same reason.
#pragma once
#include <string>
#include <vector>

#include "curves/failed_samples.h"
#include "curves/value_list.h"

namespace vantrel::cli {

struct FailureInterval {
  std::string function;     // the list: "f", "f'", ...
  double from = 0.0;        // x of the first failed sample of the run
  double to = 0.0;          // x of the sample after the run, or of its last sample at the end of the list
  bool toIncluded = false;  // the run reaches the end of the list: [from, to]; else [from, to)
  std::uint32_t samples = 0;
  std::uint8_t code = 0;
  std::string explanation;  // the parser's text, as the error list shows it
};

// The runs of one block; `list` is the block's value list (its x values
// give the end of each run).
std::vector<FailureInterval> GroupFailures(const curves::TFAILUREBLOCK& block, const curves::TVALUELIST& list);

// "x in [-6.000000, -1.000000): Error 120 (pos. 6): Negative truncate", the
// numbers as the error list writes them.
std::string IntervalLine(const FailureInterval& interval);

}  // namespace vantrel::cli
