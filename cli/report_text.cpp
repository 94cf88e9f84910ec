// English and German texts of vantrel-cli's reports.
#include "cli/report_text.h"

namespace vantrel::cli {

namespace {

// Holds the wording of the reports in two constant tables, one English and one German, and selects
// one by the language of the run. The tables last as long as the program, so a caller may keep the
// returned reference. Their entries are positional and must follow the field order of ReportText:
// swapped strings still compile and would show up only as wrong labels.
constexpr ReportText kEnglish{"x range from",
                              "to",
                              "values",
                              "roots",
                              "turning points",
                              "saddle points",
                              "maximum",
                              "minimum",
                              "undecided (f'' = 0)",
                              "undecided (f'' cannot be evaluated)",
                              "not searched (see the message above)",
                              "at every sample of the x range",
                              "Integral from x =",
                              "to x =",
                              "failed samples",
                              "intersections",
                              "Error"};

// A new field needs its text at the same position in both tables; an entry left out at the end
// would become a null pointer.
constexpr ReportText kGerman{"x-Bereich von",
                             "bis",
                             "Werte",
                             "Nullstellen",
                             "Extrempunkte",
                             "Wendepunkte",
                             "Maximum",
                             "Minimum",
                             "unentschieden (f'' = 0)",
                             "unentschieden (f'' nicht auswertbar)",
                             "nicht gesucht (siehe die Meldung oben)",
                             "an jeder Stelle des x-Bereichs",
                             "Integral von x =",
                             "bis x =",
                             "Auswertungsfehler",
                             "Schnittpunkte",
                             "Fehler"};

}  // namespace

const ReportText& ReportTexts(const settings::APPINFO& info) {
  // A language other than German gets the English texts.
  return info.LANGUAGE == settings::kLanguageGerman ? kGerman : kEnglish;
}

}  // namespace vantrel::cli
