// What the value field of the integral dialog says: the value with six
// decimals, or why the integral does not exist, in the language of the
// library.
#pragma once
#include <string>
#include <vector>

#include "curves/integral.h"

namespace vantrel::curves {

// Decimals of the value, and of the places named when there is none.
inline constexpr int kIntegralDecimals = 6;
inline constexpr int kIntegralPlaceDecimals = 7;

std::string IntegralValueText(const TIntegralResult& result);

// The bounds as the dialog's fields show them at first: told apart at any
// scale, each fitting its field.
std::vector<std::string> IntegralBoundTexts(double lower, double upper);

}  // namespace vantrel::curves
