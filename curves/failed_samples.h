// The failed samples of a curve as data: what the error list shows, with the
// numbers at full precision, for the error dialog and for batch use.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::curves {

struct TFAILEDSAMPLE {
  std::uint32_t index = 0;  // position of the sample in its list
  std::string function;     // "f", "f'", "f_2", "x" or "y" (which term of a parameter curve failed)
  std::string variable;     // "x", "t" or "phi"
  double at = 0.0;          // the variable's value, as the sampling reached it
  std::uint8_t code = 0;    // the parser's error number on evaluating again
  std::string explanation;  // the parser's error text in the current language
};

// The failures of one list: a function curve has a block per sampled list
// (f, f', ...), a family one per member, the parameter and polar curves one
// block without heading.
struct TFAILUREBLOCK {
  std::string list;         // list name; empty for the parameter and polar curves (no heading)
  std::string term;         // the list's term (function curve)
  std::optional<double> t;  // the member's parameter (family)
  std::vector<TFAILEDSAMPLE> samples;
};

class TCURVE;

// The failures the error list shows, in its order, for a curve of any kind;
// changes only the parser variables, which it sets to explain each failure.
std::vector<TFAILUREBLOCK> FailedSamples(TCURVE& curve);

}  // namespace vantrel::curves
