// Painting speed of the graph view: a function with f, f', f'' and f''' at
// 100,000 values each into a 1200 x 900 image, beside a bare QPainter
// polyline of the same device points, and beside its yardstick: drawing only
// the points that reach the picture plus a plain loop that maps every sample
// to a device point. The curve part should stay within 3 times the sum.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QVector>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "curves/curve.h"
#include "platform/qt/painter_presentation_space.h"
#include "platform/recording_presentation_space.h"
#include "view/graph_view.h"
#include "view/view_host.h"

namespace {

using namespace vantrel;

// Sample count of each of the four lists. It also scales the item counts: 4 * kValues gives
// 400,000 samples per iteration, however few of them are drawn.
constexpr std::uint32_t kValues = 100000;
constexpr int kWidth = 1200;
constexpr int kHeight = 900;

// sin and its three derivatives, sampled as a function curve would be.
class SampledSine : public curves::TCURVE {
 public:
  explicit SampledSine(const settings::TSETTINGS& settings) : TCURVE(nullptr, settings) {
    const auto& r = settings.RANGES.XY;
    // Both ends of the range are samples, so 100,000 values span 99,999 steps. The loop adds up
    // step, so the last x can miss XMax by a rounding error.
    const double step = (r.XMax - r.XMin) / (kValues - 1);
    const char* names[] = {"f", "f'", "f''", "f'''"};
    for (std::uint8_t k = 0; k < 4; ++k) {
      auto list = std::make_unique<curves::TVALUELIST>(names[k], kValues);
      // Curve numbers start at 1; Scene subtracts 1 again when it looks up the colour.
      list->SETCURVENUMBER(k + 1);
      double x = r.XMin;
      for (std::uint32_t i = 0; i < kValues; ++i, x += step) {
        const double y = k == 0 ? std::sin(x) : k == 1 ? std::cos(x) : k == 2 ? -std::sin(x) : -std::cos(x);
        list->Store(x, y, 0);
      }
      AppendList(std::move(list));
    }
  }
  // The constructor has already stored every sample, so CALCULATE and the other hooks have nothing
  // to prepare or release.
  std::uint8_t MAKEFUNCTIONS() override { return 0; }
  void FREEFUNCTIONS() override {}
  void CALCULATE() override {}
  std::uint16_t GETKIND() const override { return curves::kKindFunction; }
  void SETCOMMANDS(curves::TCURVECOMMANDS& commands) const override {
    ++commands.curves;
    ++commands.functions;
  }
  bool EXPORT(std::uint16_t, curves::TExportFile&) override { return true; }
  void SHOWERRORS() override {}
  std::vector<curves::TFailureList> FailureLists() override { return {}; }
  curves::TFailureExplainer FailureExplainer(const curves::TVALUELIST&) override { return {}; }
  std::optional<std::pair<double, double>> ParameterRange() const override { return std::nullopt; }
  std::vector<std::string> TableColumns() const override { return {"x"}; }
};

// Everything the benchmarks share. settings and host stand before graph because graph is built
// from them; members are destroyed in reverse order, so both also outlive it. polylines and colors
// run in parallel: entry k of each belongs to the same list.
struct Scene {
  settings::TSETTINGS settings;
  view::FixedSizeHost host{kWidth, kHeight};
  std::unique_ptr<view::TGRAPHVIEW> graph;
  QImage image{kWidth, kHeight, QImage::Format_RGB32};
  std::vector<QVector<QPoint>> polylines;  // the same samples in Qt's device points
  std::vector<QColor> colors;

  Scene() {
    graph = std::make_unique<view::TGRAPHVIEW>(host, "Bench", settings, std::make_unique<SampledSine>(settings));
    const platform::RECTL target = host.WindowRect();
    for (const curves::TVALUELIST* list : graph->HeadCurve()->Lists()) {
      QVector<QPoint> points;
      points.reserve(static_cast<qsizetype>(list->GETCOUNT()));
      for (std::uint32_t i = 0; i < list->GETCOUNT(); ++i) {
        const platform::POINTL p = graph->WORLDTOWINDOW(list->XData()[i], list->YData()[i], target);
        // The view counts y upwards from the bottom row and QImage counts rows down from the top,
        // hence the flip: y 0 becomes row 899 and y 899 becomes row 0.
        points.push_back(QPoint(p.x, kHeight - 1 - p.y));
      }
      polylines.push_back(std::move(points));
      const std::uint32_t rgb = platform::ColorRgb(settings.COLORS.CURVES[list->GETCURVENUMBER() - 1]);
      colors.push_back(QColor::fromRgb(rgb));
    }
  }
};

// Built on the first call, which comes from a benchmark and so after main has created the
// QGuiApplication. The benchmarks call it ahead of their timed loops, so sampling and mapping the
// scene are not measured. All of them paint into the same image.
Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_ViewPaint(benchmark::State& state) {
  Scene& scene = TheScene();
  for (auto _ : state) {
    QPainter painter(&scene.image);
    platform::PainterPresentationSpace ps(painter);
    scene.graph->PAINT(ps);
    // Has to come before painter.end(), because a QPainter cannot draw once it has ended.
    ps.Flush();
    painter.end();
    benchmark::DoNotOptimize(scene.image.constBits());
  }
  // Counts samples, not drawn points, so that the item rates of the benchmarks can be compared
  // directly.
  state.SetItemsProcessed(state.iterations() * 4 * kValues);
}

// The curve part alone: background and DRAWCURVE, no axes or labels.
void BM_ViewCurvesOnly(benchmark::State& state) {
  Scene& scene = TheScene();
  const platform::RECTL target = scene.host.WindowRect();
  for (auto _ : state) {
    QPainter painter(&scene.image);
    platform::PainterPresentationSpace ps(painter);
    ps.FillRect(target, platform::kColorBlack);
    scene.graph->DRAWCURVE(*scene.graph->HeadCurve(), target, ps);
    ps.Flush();
    painter.end();
    benchmark::DoNotOptimize(scene.image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * 4 * kValues);
}

void BM_BarePolyline(benchmark::State& state) {
  Scene& scene = TheScene();
  for (auto _ : state) {
    QPainter painter(&scene.image);
    painter.fillRect(scene.image.rect(), Qt::black);
    for (std::size_t k = 0; k < scene.polylines.size(); ++k) {
      QPen pen(scene.colors[k]);
      // Width 0 is Qt's cosmetic pen: one pixel wide under any transformation.
      pen.setWidth(0);
      painter.setPen(pen);
      painter.drawPolyline(scene.polylines[k].constData(), static_cast<int>(scene.polylines[k].size()));
    }
    painter.end();
    benchmark::DoNotOptimize(scene.image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * 4 * kValues);
}

// The same DRAWCURVE into a space that only counts: the sample loop alone.
class CountingSpace : public platform::PresentationSpace {
 public:
  platform::RECTL Bounds() const override { return {0, 0, kWidth, kHeight}; }
  platform::FONTMETRICS QueryFontMetrics() const override { return {}; }
  std::int32_t TextWidth(std::string_view) const override { return 0; }
  // Counts line segments. A single line adds 1 and a polyline adds the size of `to`, which leaves
  // out its start point.
  std::size_t points = 0;

 protected:
  void DoLine(platform::POINTL, platform::POINTL, const State&) override { ++points; }
  void DoPolyLine(platform::POINTL, std::span<const platform::POINTL> to, const State&) override {
    points += to.size();
  }
  void DoBox(platform::BoxStyle, platform::POINTL, platform::POINTL, std::int32_t, std::int32_t,
             const State&) override {}
  void DoFillRect(const platform::RECTL&, std::int32_t, platform::Mix) override {}
  void DoText(platform::POINTL, std::string_view, const State&) override {}
  void DoBitmap(const platform::Bitmap&, platform::POINTL, platform::Mix) override {}
};

void BM_CurveLoopOnly(benchmark::State& state) {
  Scene& scene = TheScene();
  const platform::RECTL target = scene.host.WindowRect();
  CountingSpace space;
  for (auto _ : state) {
    // Reset for each pass, so that the counter reported after the loop holds one pass and not the
    // sum over all iterations.
    space.points = 0;
    scene.graph->DRAWCURVE(*scene.graph->HeadCurve(), target, space);
    benchmark::DoNotOptimize(space.points);
  }
  state.counters["points_drawn"] = static_cast<double>(space.points);
  state.SetItemsProcessed(state.iterations() * 4 * kValues);
}

// Yardstick, part 1: every sample mapped to a device point (exact rounding
// half away from zero), nothing else.
void BM_PlainMapping(benchmark::State& state) {
  Scene& scene = TheScene();
  const platform::RECTL target = scene.host.WindowRect();
  const settings::VIEWRANGE r = scene.graph->GETRANGE();
  // Device pixels per unit of x. XMin lands on xLeft and XMax on xRight; sy does the same between
  // yBottom and yTop. The cast comes first so that the subtraction is done in double.
  const double sx = (static_cast<double>(target.xRight) - target.xLeft) / (r.XMax - r.XMin);
  const double sy = (static_cast<double>(target.yTop) - target.yBottom) / (r.YMax - r.YMin);
  // One buffer serves all lists in turn, so it must hold the longest of them; each was sampled
  // with kValues.
  std::vector<platform::POINTL> points(kValues);
  // The cast cuts towards zero, so just under one half is added with the sign of v: 2.5 becomes 3
  // and -2.5 becomes -3. A plain 0.5 would fail for v = 0.49999999999999994, where the sum rounds
  // up to 1.0 and yields 1 instead of 0.
  const auto round = [](double v) { return static_cast<std::int32_t>(v + std::copysign(0.49999999999999994, v)); };
  for (auto _ : state) {
    for (const curves::TVALUELIST* list : scene.graph->HeadCurve()->Lists()) {
      const double* xs = list->XData();
      const double* ys = list->YData();
      for (std::uint32_t i = 0; i < list->GETCOUNT(); ++i)
        points[i] = {round((xs[i] - r.XMin) * sx) + target.xLeft, round((ys[i] - r.YMin) * sy) + target.yBottom};
      // Together with ClobberMemory this makes the stores count as used. Otherwise the compiler
      // could drop them, since the next list overwrites the same buffer.
      benchmark::DoNotOptimize(points.data());
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * 4 * kValues);
}

// Yardstick, part 2: the background and only the polylines that the view
// hands to the space (the points that reach the picture), drawn straight
// with QPainter.
void BM_VisiblePointsOnly(benchmark::State& state) {
  Scene& scene = TheScene();
  const platform::RECTL target = scene.host.WindowRect();
  platform::RecordingPresentationSpace recorder(target);
  // Recorded once before the timed loop, so that choosing the visible points costs nothing in the
  // measurement.
  scene.graph->DRAWCURVE(*scene.graph->HeadCurve(), target, recorder);
  // Consecutive recorded lines that join end to start form one polyline.
  std::vector<QVector<QPoint>> polylines;
  std::vector<QColor> colors;
  for (const platform::RecordedPrimitive& line : recorder.Primitives()) {
    const QPoint a(line.a.x, kHeight - 1 - line.a.y), b(line.b.x, kHeight - 1 - line.b.y);
    const QColor color = QColor::fromRgb(platform::ColorRgb(line.color));
    // A change of colour starts a new polyline too, even where the points join. The test for empty
    // stands first because back() needs an element; each polyline is created with its start point,
    // so the inner back() has one as well. For example, (0,0)-(1,2), (1,2)-(2,3) and (5,5)-(6,6)
    // in one colour give two polylines, of 3 and 2 points.
    if (polylines.empty() || polylines.back().back() != a || colors.back() != color) {
      polylines.push_back({a});
      colors.push_back(color);
    }
    polylines.back().push_back(b);
  }
  std::size_t points = 0;
  // Start points are included here, so a polyline of 3 segments counts as 4 points, whereas
  // CountingSpace would count 3.
  for (const auto& p : polylines) points += static_cast<std::size_t>(p.size());
  for (auto _ : state) {
    QPainter painter(&scene.image);
    painter.fillRect(scene.image.rect(), Qt::black);
    for (std::size_t k = 0; k < polylines.size(); ++k) {
      QPen pen(colors[k]);
      pen.setWidth(0);
      painter.setPen(pen);
      painter.drawPolyline(polylines[k].constData(), static_cast<int>(polylines[k].size()));
    }
    painter.end();
    benchmark::DoNotOptimize(scene.image.constBits());
  }
  state.counters["points_drawn"] = static_cast<double>(points);
  state.counters["polylines"] = static_cast<double>(polylines.size());
}

BENCHMARK(BM_ViewPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewCurvesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePolyline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveLoopOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainMapping)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VisiblePointsOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt reads this variable when the QGuiApplication is constructed, so it has to be set before
  // that. A platform already chosen in the environment is kept.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);
  // Runs after Qt has taken its own options out of argc and argv, and removes those of the
  // benchmark library in turn.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
