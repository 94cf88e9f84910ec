// The variables an evaluation state reads with values of its own, apart from
// their entries in the parser (which keep theirs): shared by the evaluation
// over blocks and over intervals.
#pragma once
#include <utility>
#include <vector>

#include "engine/parser_object.h"

namespace vantrel::engine {

class TFixedValues {
 public:
  void Fix(const TVARENTRY* var, double value) {
    for (auto& fixed : values_)
      if (fixed.first == var) {
        fixed.second = value;
        return;
      }
    values_.emplace_back(var, value);
  }
  // The value fixed here for var, else its entry's (0 for none).
  double ValueOf(const TVARENTRY* var) const {
    for (const auto& fixed : values_)
      if (fixed.first == var) return fixed.second;
    return var ? var->VALUE : 0.0;
  }

 private:
  std::vector<std::pair<const TVARENTRY*, double>> values_;
};

}  // namespace vantrel::engine
