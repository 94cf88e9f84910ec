// The plotter: starts the application object and runs it. --help and
// --version answer on stdout before anything of the window system starts, so
// that they work without a display (the manual page is made from them).
#include <cstring>
#include <iostream>

#include "shell/graph_app.h"

namespace {

constexpr const char* kUsage =
    "usage: vantrel [--help | --version]\n"
    "Vantrel plots functions of one real variable: functions f(x) with their\n"
    "derivatives, function families f(x,t), parameter curves x(t), y(t) and polar\n"
    "curves r(phi). It finds roots, turning points and saddle points, computes the\n"
    "integral over the x range, lists the samples where evaluation failed, prints\n"
    "the graph and writes its samples to a text file.\n"
    "\n"
    "Type F5 for a function term, F1 for help. The options are used only alone:\n"
    "  --help     print this text and end\n"
    "  --version  print the program's version and end\n"
    "Any other argument is left to the window system (Qt), for example\n"
    "-platform offscreen.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::cout << kUsage;
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << "vantrel " VANTREL_VERSION "\n";
    return 0;
  }
  return vantrel::shell::RunProgram(argc, argv);
}
