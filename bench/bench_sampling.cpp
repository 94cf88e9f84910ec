// CALCULATE over blocks beside its yardsticks, all in one run, in ns per
// sample (the counter ns_per_sample; ratios are read from pairs):
// - calc/TERM against hand/TERM: CALCULATE of a function curve (f alone) at
//   100,000 values against a hand-written C++ loop over the same running-sum
//   x that stores x, y and the result code, with the same library calls
//   (hand_exact/...: with the engine's own tan and power, whose exact
//   rounding the hand loop's std::tan and x*x*x do not have);
// - family/blocks_all_cores, family/blocks_one_thread and family/one_by_one
//   (the sampling before blocks) of sin(x)+t, t from -10 to 10 by 0.1 (201
//   members) at 100,000 values, against hand/family on one thread;
// - derivatives/f_to_f3 (f, f', f'', f''' of sin(x)*exp(-x/5)) against
//   derivatives/f_alone, both per x;
// - zoom/blocks against zoom/one_by_one: the window's zoom of that family at
//   10,000 values (sampling again plus painting into a 1200 x 900 image),
//   and zoom/paint_only, the paint alone.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "curves/curve_factory.h"
#include "curves/family_curve.h"
#include "curves/func_curve.h"
#include "curves/sampling.h"
#include "curves/sampling_workers.h"
#include "engine/guarded_math.h"
#include "engine/parser.h"
#include "platform/qt/painter_presentation_space.h"
#include "settings/app_context.h"
#include "settings/app_info.h"
#include "settings/settings.h"
#include "view/graph_view.h"
#include "view/view_host.h"

namespace {

using namespace vantrel;

constexpr std::uint32_t kValues = 100000;

void PerSample(benchmark::State& state, double samples) {
  state.counters["ns_per_sample"] = benchmark::Counter(samples * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The settings and application record a curve needs, in one of the modes.
struct Environment {
  settings::TSETTINGS settings;
  settings::APPINFO appInfo;
  settings::TAppScope app{appInfo, settings};
  Environment(curves::TSamplingMode mode, std::size_t threads) {
    settings.OPTIONS.VALUES = kValues;
    curves::SetSamplingMode(mode);
    curves::SetSamplingThreads(threads);
  }
  ~Environment() {
    curves::SetSamplingMode(curves::TSamplingMode::Blocks);
    curves::SetSamplingThreads(0);
  }
};

struct Term {
  const char* name;
  const char* term;
  double xMin, xMax;
  // y and the result code of one sample, as plain C++ would compute them.
  std::uint8_t (*hand)(double x, double& y);
  // The same with the engine's exactly rounded tan and power.
  std::uint8_t (*exact)(double x, double& y);
};

std::uint8_t SinExp(double x, double& y) {
  y = std::sin(x) * std::exp(-x / 5);
  return 0;
}
std::uint8_t Cubic(double x, double& y) {
  y = x * x * x - 2 * x;
  return 0;
}
std::uint8_t CubicExact(double x, double& y) {
  double cube;
  engine::TryPower(x, 3, cube);
  y = cube - 2 * x;
  return 0;
}
std::uint8_t HalfCircle(double x, double& y) {
  const double a = 1 - x * x;
  if (a < 0) return y = 0, 120;
  y = std::sqrt(a);
  return 0;
}
std::uint8_t Pole(double x, double& y) {
  const double d = x - 1;
  if (d == 0) return y = 0, 107;
  y = 1 / d;
  return 0;
}
std::uint8_t Trig(double x, double& y) {
  y = std::sin(x) + std::cos(x) + std::tan(x) + std::atan(x);
  return 0;
}
std::uint8_t TrigExact(double x, double& y) {
  double tan;
  if (engine::TryTan(x, tan) != engine::TRaise::None) return y = 0, 112;
  y = std::sin(x) + std::cos(x) + tan + std::atan(x);
  return 0;
}

const Term kTerms[] = {
    {"sin_exp", "sin(x)*exp(-x/5)", -6, 6, SinExp, nullptr},
    {"cubic", "x^3-2*x", -6, 6, Cubic, CubicExact},
    {"half_circle", "sqrt(1-x*x)", -6, 6, HalfCircle, nullptr},
    {"pole", "1/(x-1)", -6, 6, Pole, nullptr},
    {"trig", "sin(x)+cos(x)+tan(x)+arctan(x)", -6, 6, Trig, TrigExact},
};

void BM_Calculate(benchmark::State& state, const Term* t) {
  Environment env(curves::TSamplingMode::Blocks, 0);
  env.settings.RANGES.XY.XMin = t->xMin;
  env.settings.RANGES.XY.XMax = t->xMax;
  curves::TFUNCCURVE curve(t->term, nullptr, env.settings);
  for (auto _ : state) {
    curve.CALCULATE();
    benchmark::DoNotOptimize(curve.GetListHead()->YData());
  }
  PerSample(state, kValues);
}

void HandLoop(benchmark::State& state, double xMin, double xMax, std::uint8_t (*f)(double, double&)) {
  std::vector<double> xs(kValues), ys(kValues);
  std::vector<std::uint8_t> codes(kValues);
  const double step = (xMax - xMin) / (kValues - 1.0);
  for (auto _ : state) {
    double x = xMin;
    for (std::uint32_t i = 0; i < kValues; ++i) {
      xs[i] = x;
      codes[i] = f(x, ys[i]);
      x += step;
    }
    benchmark::DoNotOptimize(ys.data());
    benchmark::DoNotOptimize(codes.data());
    benchmark::ClobberMemory();
  }
  PerSample(state, kValues);
}

void BM_Hand(benchmark::State& state, const Term* t) { HandLoop(state, t->xMin, t->xMax, t->hand); }
void BM_HandExact(benchmark::State& state, const Term* t) { HandLoop(state, t->xMin, t->xMax, t->exact); }

// The family sin(x)+t, t from -10 to 10 by 0.1.
constexpr settings::TFAMILYRANGE kFamily{-10, 10, 0.1};
constexpr double kMembers = 201;

void BM_Family(benchmark::State& state, curves::TSamplingMode mode, std::size_t threads) {
  Environment env(mode, threads);
  env.settings.RANGES.FAMILY = kFamily;
  curves::TFAMILYCURVE family("sin(x)+t", nullptr, env.settings);
  if (family.Lists().size() != kMembers) state.SkipWithError("not 201 members");
  for (auto _ : state) {
    family.CALCULATE();
    benchmark::DoNotOptimize(family.GetListHead()->YData());
  }
  PerSample(state, kMembers * kValues);
}

void BM_HandFamily(benchmark::State& state) {
  std::vector<double> xs(kValues);
  std::vector<std::vector<double>> ys(static_cast<std::size_t>(kMembers), std::vector<double>(kValues));
  std::vector<std::vector<std::uint8_t>> codes(ys.size(), std::vector<std::uint8_t>(kValues));
  const settings::VIEWRANGE range = settings::TSETTINGS().RANGES.XY;
  const double step = (range.XMax - range.XMin) / (kValues - 1.0);
  for (auto _ : state) {
    double x = range.XMin;
    for (std::uint32_t i = 0; i < kValues; ++i, x += step) xs[i] = x;
    double t = kFamily.TMIN;
    for (std::size_t k = 0; k < ys.size(); ++k, t += kFamily.TSTEP) {
      double* y = ys[k].data();
      std::uint8_t* code = codes[k].data();
      for (std::uint32_t i = 0; i < kValues; ++i) {
        y[i] = std::sin(xs[i]) + t;
        code[i] = 0;
      }
    }
    benchmark::DoNotOptimize(ys.back().data());
    benchmark::ClobberMemory();
  }
  PerSample(state, kMembers * kValues);
}

void BM_Derivatives(benchmark::State& state, std::uint8_t set, curves::TSamplingMode mode) {
  Environment env(mode, 0);
  env.appInfo.DERIVATIONSET = set;
  curves::TFUNCCURVE curve("sin(x)*exp(-x/5)", nullptr, env.settings);
  for (auto _ : state) {
    curve.CALCULATE();
    benchmark::DoNotOptimize(curve.GetListHead()->YData());
  }
  PerSample(state, kValues);  // per x
}

// The window's zoom: in and out in turn, each sampling the family again,
// then the paint.
void BM_Zoom(benchmark::State& state, curves::TSamplingMode mode, std::size_t threads) {
  Environment env(mode, threads);
  env.settings.OPTIONS.VALUES = 10000;
  env.settings.RANGES.FAMILY = kFamily;
  view::FixedSizeHost host(1200, 900);
  view::TGRAPHVIEW graph(host, "Bench", env.settings,
                         curves::CreateCurve(curves::kKindFamily, {"sin(x)+t"}, env.settings));
  graph.RESCALE();
  QImage image(1200, 900, QImage::Format_RGB32);
  bool in = true;
  for (auto _ : state) {
    if (in) graph.ZOOMIN();
    else graph.ZOOMOUT();
    in = !in;
    QPainter painter(&image);
    platform::PainterPresentationSpace ps(painter);
    graph.PAINT(ps);
    ps.Flush();
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  PerSample(state, kMembers * 10000);
}

// The paint of that view alone, without sampling: what a zoom costs at least.
void BM_PaintOnly(benchmark::State& state) {
  Environment env(curves::TSamplingMode::Blocks, 0);
  env.settings.OPTIONS.VALUES = 10000;
  env.settings.RANGES.FAMILY = kFamily;
  view::FixedSizeHost host(1200, 900);
  view::TGRAPHVIEW graph(host, "Bench", env.settings,
                         curves::CreateCurve(curves::kKindFamily, {"sin(x)+t"}, env.settings));
  graph.RESCALE();
  QImage image(1200, 900, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    platform::PainterPresentationSpace ps(painter);
    graph.PAINT(ps);
    ps.Flush();
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  PerSample(state, kMembers * 10000);
}

int Register() {
  for (const Term& t : kTerms) {
    benchmark::RegisterBenchmark((std::string("calc/") + t.name).c_str(), BM_Calculate, &t)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("hand/") + t.name).c_str(), BM_Hand, &t)->Unit(benchmark::kMillisecond);
    if (t.exact)
      benchmark::RegisterBenchmark((std::string("hand_exact/") + t.name).c_str(), BM_HandExact, &t)
          ->Unit(benchmark::kMillisecond);
  }
  using curves::TSamplingMode;
  benchmark::RegisterBenchmark("family/blocks_all_cores", BM_Family, TSamplingMode::Blocks, 0)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("family/blocks_one_thread", BM_Family, TSamplingMode::Blocks, 1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("family/one_by_one", BM_Family, TSamplingMode::PerSample, 1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("hand/family", BM_HandFamily)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("derivatives/f_alone", BM_Derivatives, 0, TSamplingMode::Blocks)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("derivatives/f_to_f3", BM_Derivatives, 7, TSamplingMode::Blocks)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("derivatives/f_alone_one_by_one", BM_Derivatives, 0, TSamplingMode::PerSample)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("derivatives/f_to_f3_one_by_one", BM_Derivatives, 7, TSamplingMode::PerSample)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("zoom/blocks", BM_Zoom, TSamplingMode::Blocks, 0)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("zoom/one_by_one", BM_Zoom, TSamplingMode::PerSample, 1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("zoom/paint_only", BM_PaintOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
  return 0;
}
const int kRegistered = Register();

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
