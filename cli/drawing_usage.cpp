// Usage of the drawing subcommands, known to both programs.
#include "cli/cmd_curves_shared.h"
#include "cli/drawing_subcommands.h"

namespace vantrel::cli {

std::string PlotUsage() {
  return std::string("plot ") + kCommonOptionsUsage +
         " CURVE... -o FILE [--size WxH] [--zoom in|out]... [--center X Y]\n"
         "  CURVE is " + kCurveUsage +
         "; the first curve is set, the others are added.\n"
         "  Paints the graph view (default 600x450) into FILE: .png, .svg or .pdf.\n"
         "  --zoom and --center (the double-click rule at world point X Y) apply in the order given.";
}

std::string PrintUsage() {
  return std::string("print ") + kCommonOptionsUsage +
         " [--queue NAME] [--size WxH] CURVE...\n"
         "  CURVE is " + kCurveUsage +
         "; the first curve is set, the others are added.\n"
         "  Prints the graph view (default 600x450) as one page on the queue NAME or the\n"
         "  default queue, fitted to the queue's current form and centred.";
}

}  // namespace vantrel::cli
