// The failed samples of a curve as data: what the error list shows, with the
// numbers at full precision, for the error dialog and for batch use.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <utility>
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
class TVALUELIST;

// One list of a curve whose failures the error list shows, with its heading.
struct TFailureList {
  TFAILUREBLOCK head;
  const TVALUELIST* list = nullptr;
  // Parameter and polar curves: the range the parameter ran over. The
  // place of a failure is then the same running sum the sampling took,
  // because start + k * step can differ from it in the last bit and would
  // then explain a failure with "No error".
  std::optional<std::pair<double, double>> period;
};

// Explains failed sample `index` of one list, at the variable's value `at`.
using TFailureExplainer = std::function<TFAILEDSAMPLE(std::uint32_t index, double at)>;

// Evaluates the parser function `handle` at variable = at again and records
// why it failed; `function` names the list ("f", "f'", "x").
TFAILEDSAMPLE ExplainAgain(std::uint32_t index, std::string function, const std::string& variable, double at,
                           std::uint32_t handle);

// Receives the failures of a curve one at a time, in the error list's order,
// so that a list of any length is never held whole.
class TFAILUREVISITOR {
 public:
  virtual ~TFAILUREVISITOR() = default;
  // A new list of the curve (its samples empty); places holds the variable
  // at each of its failed samples, in order.
  virtual void Block(const TFAILUREBLOCK& block, const std::vector<double>& places) = 0;
  virtual void Sample(const TFAILEDSAMPLE& sample) = 0;
};

// Walks the failures of a curve of any kind, explaining (evaluating again)
// only the first explainAtMost of them and handing those and their blocks to
// the visitor; the rest are only counted. Returns the number of failed
// samples in all. Changes only the parser variables.
std::uint64_t VisitFailedSamples(TCURVE& curve, TFAILUREVISITOR& visitor,
                                 std::uint64_t explainAtMost = std::numeric_limits<std::uint64_t>::max());

// Why sample `index` of `list`, a list of `curve`, failed; `at` is the
// variable there as the sampling reached it.
TFAILEDSAMPLE ExplainFailedSample(TCURVE& curve, const TVALUELIST& list, std::uint32_t index, double at);

// Loads the error dialog `dialogId` (kDlgErrors, or kDlgParamErrors for two
// terms), sets each term field, fills the list with the curve's failures and
// runs it; nothing when the library lacks the dialog.
void ShowFailedSamples(TCURVE& curve, std::uint32_t dialogId,
                       std::initializer_list<std::pair<std::uint16_t, std::string>> terms);

// The whole list at once, for curves whose failures are few (tests, the
// analysis of one function).
std::vector<TFAILUREBLOCK> FailedSamples(TCURVE& curve);

// The texts of the error list, shared by the window and vantrel-cli:
// the title ("2 errors"), the heading lines of a block (none for the
// parameter and polar curves), the decimals that tell a block's places
// apart, the two lines of a failed sample, and the line that stands for the
// errors a list leaves out.
std::string ErrorListTitle(std::uint64_t failed);
std::vector<std::string> ErrorListHeading(const TFAILUREBLOCK& block);
int ErrorListDecimals(const std::vector<double>& places);
std::vector<std::string> ErrorListLines(std::uint64_t number, const TFAILEDSAMPLE& sample, int decimals);
std::string ErrorListNotListed(std::uint64_t rest);

}  // namespace vantrel::curves
