// Usage of the drawing subcommands, known to both programs.
#include "cli/cmd_curves_shared.h"
#include "cli/drawing_subcommands.h"

namespace vantrel::cli {

// UsageError() puts "usage: vantrel-cli " in front of a usage text, which is why this one starts
// with the bare subcommand name.
std::string PlotUsage() {
  return std::string("plot ") + CommonOptionsUsage() +
         " CURVE... -o FILE [--size WxH] [--zoom in|out]... [--center X Y] [--paper]";
}

// The 600x450 is written out here and in PrintSummary(), while the default itself lives in
// ViewSize; a change there has to be repeated in both texts.
std::string PlotSummary() {
  return std::string(
             "paints the graph view (default 600x450) into FILE: .png, .svg or .pdf.\n"
             "CURVE is ") +
         CurveUsage() +
         "; the first curve is set, the others are added.\n"
         "--zoom and --center (the double-click rule at world point X Y) apply in the order given.\n"
         "The picture has the screen's colours; --paper gives the colours of a printed page.";
}

std::string PrintUsage() {
  return std::string("print ") + CommonOptionsUsage() + " [--queue NAME] [--size WxH] CURVE...";
}

// The line breaks are part of the text: a summary listed by main() gets 14 blanks after each of
// them, so no indentation belongs in here.
std::string PrintSummary() {
  return std::string(
             "prints the graph view (default 600x450) as one page on the queue NAME or the\n"
             "default queue, fitted to the queue's current form and centred, the terms above it,\n"
             "on white paper unless the settings ask for the screen's colours.\nCURVE is ") +
         CurveUsage() + "; the first curve is set, the others are added.";
}

}  // namespace vantrel::cli
