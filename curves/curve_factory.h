// Curves by kind: the one place that knows which class each kind number
// (GETKIND) stands for, how many terms it takes and where the program keeps
// its entered terms. The function commands, vantrel-cli, the tests and the
// benchmarks make their curves here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "curves/curve.h"
#include "settings/settings.h"

namespace vantrel::curves {

// A number that is no curve kind raises std::invalid_argument in each of
// these: a kind number is a fault of the caller, not of the user's input.

// The number of terms of a kind, in the order CreateCurve takes them: f(x);
// f(x,t); x(t), y(t); r(phi).
std::size_t CurveTermCount(std::uint16_t kind);

// Entry 1 of the kind's term list(s) of `terms`, the terms the input dialog
// of the kind has just accepted.
std::vector<std::string> EnteredTerms(std::uint16_t kind, const settings::TTERMS& terms);

// The range of `ranges` the samples of a kind run over (x, t or phi), and
// whether the last sample lies on its maximum (the curves over x) or one
// step short of it.
struct TSampledRange {
  double& min;
  double& max;
  bool lastOnMaximum;
};
TSampledRange SampledRange(std::uint16_t kind, settings::TRANGES& ranges);

// Builds the curve of `kind` from `terms` with no owner view (the view sets
// itself when it adopts the curve) and samples it. When no curve can be made
// the curve shows its own message and this raises an exception of the
// ESCHAUBILDEXCEPTION family (curves/curve_errors.h); a count of terms other
// than CurveTermCount raises std::invalid_argument like an unknown kind.
std::unique_ptr<TCURVE> CreateCurve(std::uint16_t kind, const std::vector<std::string>& terms,
                                    const settings::TSETTINGS& settings);

}  // namespace vantrel::curves
