// The subcommands that draw (plot, print) need Qt; the others must start
// without loading it. So vantrel-cli holds only their names and usage and
// hands them to vantrel-cli-draw, a program beside it built with the Qt
// backends, which runs them with the same arguments.
#pragma once
#include <string>

namespace vantrel::cli {

// The program that runs the drawing subcommands, beside vantrel-cli.
inline constexpr const char* kDrawingProgram = "vantrel-cli-draw";

std::string PlotUsage();
std::string PlotSummary();
std::string PrintUsage();
std::string PrintSummary();

}  // namespace vantrel::cli
