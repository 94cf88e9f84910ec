// What the drawing subcommands (plot, print) share besides their CURVE
// options: the --size of the view, and the graph view that holds the curves,
// built as the window's commands build it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cli/cmd_curves_shared.h"
#include "cli/command_line.h"
#include "view/graph_view.h"
#include "view/view_host.h"

namespace vantrel::cli {

// The size of the view in pixels: whole numbers from 1 to kMaxViewSide each.
inline constexpr std::int32_t kMaxViewSide = 16384;
struct ViewSize {
  std::int32_t width = 600;
  std::int32_t height = 450;
};

// --size WxH.
class ViewSizeOption {
 public:
  // Declares --size on the line.
  explicit ViewSizeOption(CommandLine& line);
  // The size given, or the default when --size was not given. Returns "" or
  // the usage problem.
  std::string Read(const CommandLine& line, ViewSize& size) const;

 private:
  std::string text_;
};

// A graph view of a fixed size that nobody sees, holding the curves.
class DrawingGraph {
 public:
  explicit DrawingGraph(const ViewSize& size) : host_(size.width, size.height) {}

  // Makes the curves (one at least) in order: the first is set, the others
  // are added; then the view is rescaled. False when a curve could not be made (the program
  // has shown why).
  bool Build(CurveRun& run, const std::vector<CurveArgument>& curves);

  view::TGRAPHVIEW& View() { return *graph_; }

 private:
  view::FixedSizeHost host_;
  std::unique_ptr<view::TGRAPHVIEW> graph_;
};

}  // namespace vantrel::cli
