// The texts of vantrel-cli's own reports (analyze, intersect, table) in the
// run's language, German with the glossary's terms; the results' lines keep
// the program's number formats in both languages.
#pragma once
#include <string>

#include "settings/app_info.h"

namespace vantrel::cli {

struct ReportText {
  const char* xRange;  // "x range from"
  const char* to;
  const char* values;
  const char* roots;
  const char* turningPoints;
  const char* saddlePoints;
  const char* maximum;
  const char* minimum;
  const char* undecided;  // f'' is 0 at the point
  const char* noSecondDerivative;
  const char* notSearched;   // a search the program could not run
  const char* everywhere;    // "f'(x) = 0 at every sample of the x range"
  const char* integralFrom;  // "Integral from x ="
  const char* integralTo;    // "to x ="
  const char* failedSamples;
  const char* intersections;
  const char* error;  // a failed table cell: "Error 120"
};

const ReportText& ReportTexts(const settings::APPINFO& info);

}  // namespace vantrel::cli
