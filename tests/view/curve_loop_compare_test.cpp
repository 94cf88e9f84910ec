// The view's curve loop against the plain statement of the drawing rule
// (reference_curve_drawing.cpp): on awkward curves both must hand exactly the
// same lines to the space, pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "reference_curve_drawing.h"
#include "view/graph_view.h"
#include "view_fixture.h"

namespace vantrel::view {
namespace {

using namespace testing;
using platform::POINTL;
using platform::RECTL;
using settings::VIEWRANGE;
using Sample = std::tuple<double, double, std::uint8_t>;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double k2p30 = 1073741824.0;
// One more than the largest 32-bit signed integer; as a power of two it is exact in a double, so
// offsets of 0.5 around it are exact too.
constexpr double k2p31 = 2147483648.0;

// A sample is x, y and a return code, where non-zero marks a failed evaluation. The minimum line
// count keeps a case from passing because both sides drew nothing; cases where that is the right
// result set it to 0.
struct Case {
  std::string name;
  VIEWRANGE range;  // XMin, YMin, XMax, YMax
  RECTL target;
  std::vector<Sample> samples;
  std::size_t leastLines = 10;  // so that the case shows something
};

// Equality covers colour and direction, so the same segment drawn from b to a counts as a
// difference.
struct Line {
  POINTL a, b;
  std::int32_t color;
  friend bool operator==(const Line&, const Line&) = default;
};

// Keeps the drawing order, because the test compares the two lists index by index.
std::vector<Line> LinesOf(const platform::RecordingPresentationSpace& ps) {
  std::vector<Line> lines;
  for (const RecordedPrimitive& p : ps.Primitives())
    if (p.kind == Kind::Line) lines.push_back({p.a, p.b, p.color});
  return lines;
}

std::string Describe(const Line& l) {
  return "(" + std::to_string(l.a.x) + "," + std::to_string(l.a.y) + ")-(" + std::to_string(l.b.x) + "," +
         std::to_string(l.b.y) + ")";
}

// The range [0, w] x [0, h] on a w x h target: one world unit is one pixel,
// so world values are the device offsets themselves.
constexpr VIEWRANGE kPixelRange{0.0, 0.0, 600.0, 450.0};
// Targets are given as left, bottom, right, top, with y growing upwards.
constexpr RECTL kWindow{0, 0, 600, 450};

// Needs n of at least 2, since the step divides by n - 1. x is a running sum, so the last sample
// can miss xMax by a rounding error.
std::vector<Sample> Function(double xMin, double xMax, int n, double (*f)(double)) {
  std::vector<Sample> samples;
  const double step = (xMax - xMin) / (n - 1);
  double x = xMin;
  for (int i = 0; i < n; ++i, x += step) samples.emplace_back(x, f(x), 0);
  return samples;
}

// Offsets at and around the places where the rounding or the 32-bit rule
// changes its way: halves, 2^30, 2^31, 4e15 and far beyond.
std::vector<double> AwkwardOffsets() {
  // 0.49999999999999994 is the largest double below one half. Adding 0.5 to it rounds to 1.0, so
  // rounding by floor(v + 0.5) would give 1 where 0 is right.
  std::vector<double> v = {0.0,
                           -0.0,
                           0.5,
                           -0.5,
                           1.5,
                           -1.5,
                           2.5,
                           -2.5,
                           0.49999999999999994,
                           -0.49999999999999994,
                           100.5,
                           449.5,
                           450.5,
                           599.5,
                           -0.5000000000000001};
  // The last base is 2^52, from which doubles have no fractional part; just below it, and at 4e15,
  // they still hold exact halves.
  for (double base : {k2p30, k2p31, 4.0e15, 4.5035996273704960e15})
    for (double d : {-1.5, -1.0, -0.5, 0.0, 0.5, 1.0, 1.5}) {
      v.push_back(base + d);
      v.push_back(-base - d);
    }
  for (double far : {1e17, 1e18, 2e18, 1e300, kInf}) {
    v.push_back(far);
    v.push_back(-far);
  }
  // The direct neighbours of 2^30 catch a limit test that is off by less than the half steps
  // above.
  v.push_back(std::nextafter(k2p30, 0.0));
  v.push_back(std::nextafter(k2p30, kInf));
  return v;
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  const VIEWRANGE standard{-6.0, -4.5, 6.0, 4.5};
  // About 33 samples share each pixel column, so many steps end on the pixel they started from.
  cases.push_back({"sine, many samples per pixel", standard, kWindow,
                   Function(-6, 6, 20000, [](double x) { return std::sin(x); })});
  cases.push_back(
      {"tangent with its poles", standard, kWindow, Function(-6, 6, 5000, [](double x) { return std::tan(x); })});
  cases.push_back({"leaving and re-entering at top and bottom", standard, kWindow,
                   Function(-6, 6, 3000, [](double x) { return 10.0 * std::sin(3.0 * x); })});
  // At x = 0.004 the value is about 6e16, or 3e18 pixels, far beyond 2^31; the odd power also
  // flips the sign across zero.
  cases.push_back({"steep beyond 32 bits", standard, kWindow,
                   Function(-6, 6, 3001, [](double x) { return 1.0 / (x * x * x * x * x * x * x); })});

  Case failures{"failed samples, NaN and infinities", standard, kWindow, {}};
  // The periods 7, 11, 13 and 17 share no factor, so the faults meet in changing combinations.
  // Later assignments win: at i = 71 both y conditions hold and infinity replaces NaN.
  for (int i = 0; i < 600; ++i) {
    const double x = -6.0 + i * 0.02;
    double y = std::cos(x) * 3.0;
    std::uint8_t code = 0;
    if (i % 7 == 3) code = 107;
    if (i % 11 == 5) y = kNaN;
    if (i % 13 == 6) y = i % 2 ? kInf : -kInf;
    failures.samples.emplace_back(i % 17 == 9 ? kNaN : x, y, code);
  }
  cases.push_back(failures);

  // Every awkward offset in y after and before points inside, in x as well.
  Case limitsY{"y at the rounding and 32-bit limits", kPixelRange, kWindow, {}};
  Case limitsX{"x at the rounding and 32-bit limits", kPixelRange, kWindow, {}};
  int k = 0;
  for (double o : AwkwardOffsets()) {
    // Stays from 50 to 349, so the inside points, at most 4 further on, remain within both 600
    // columns and 450 rows.
    const double inside = 50.0 + (k++ % 300);
    // Each offset is entered from inside, left to inside, and followed by its own negative, which
    // gives a jump from one far side to the other; the next round starts inside again.
    limitsY.samples.insert(
        limitsY.samples.end(),
        {{inside, inside, 0}, {inside + 1, o, 0}, {inside + 2, inside, 0}, {inside + 3, o, 0}, {inside + 4, -o, 0}});
    limitsX.samples.insert(
        limitsX.samples.end(),
        {{inside, inside, 0}, {o, inside + 1, 0}, {inside, inside + 2, 0}, {o, o, 0}, {-o, inside, 0}});
  }
  cases.push_back(limitsY);
  cases.push_back(limitsX);

  // One unit is one pixel with world zero at column 300, row 225. For i = 0 the first sample (0.5,
  // -0.5) lies 300.5 from the left and 224.5 from the bottom, a tie in both directions.
  Case ties{"halves on both sides of zero", {-300.0, -225.0, 300.0, 225.0}, kWindow, {}};
  for (int i = -40; i <= 40; ++i) {
    ties.samples.emplace_back(i + 0.5, -i - 0.5, 0);
    ties.samples.emplace_back(i * 3 + 0.5, i * 2.0 + 0.49999999999999994, 0);
    ties.samples.emplace_back(-i * 3 - 0.5, i * 2.0 - 0.49999999999999994, 0);
  }
  cases.push_back(ties);

  // A pixel is about 1.7e-12 wide while doubles near 1 are 2.2e-16 apart, so the subtraction from
  // the range's edge loses digits that both sides must lose alike.
  cases.push_back(
      {"zoomed in to 1e-9",
       {1.0, 2.0, 1.0 + 1e-9, 2.0 + 1e-9},
       kWindow,
       Function(1.0 - 2e-10, 1.0 + 1.2e-9, 4000, [](double x) { return 2.0 + (x - 1.0) * std::sin(x * 1e10); })});
  // The product of two such world distances would overflow a double to infinity, so this exposes a
  // formula that multiplies before it divides.
  cases.push_back(
      {"zoomed out to 1e200", {-1e200, -1e200, 1e200, 1e200}, kWindow, Function(-3e200, 3e200, 2001, [](double x) {
         return 0.9 * x * std::cos(x * 1e-200);
       })});
  // World zero falls on column 0, row 25, so device coordinates change sign inside the target and
  // rounding is exercised on both sides of zero.
  cases.push_back({"target away from the origin", standard, {-300, -200, 300, 250}, Function(-7, 7, 3000, [](double x) {
                     return 5.0 * std::sin(2.0 * x);
                   })});
  cases.push_back({"printer-sized target", standard, {0, 0, 9000, 6500}, Function(-6, 6, 8000, [](double x) {
                     return std::tan(x);
                   })});
  // A minimised window: every sample lands on one pixel.
  cases.push_back(
      {"target without extent", standard, {0, 0, 0, 0}, Function(-6, 6, 500, [](double x) { return 1.0 / x; }), 0});
  // Every row counts as outside: nothing is connected.
  cases.push_back({"target upside down",
                   standard,
                   {600, 450, 0, 0},
                   Function(-6, 6, 2000, [](double x) { return std::tan(x); }),
                   0});
  // The right edge is 1047 below the largest 32-bit value and the bottom 648 above the smallest,
  // so offsets that fit 32 bits alone can overflow once the edge is added.
  cases.push_back({"target near the 32-bit edge",
                   standard,
                   {2147482000, -2147483000, 2147482600, -2147482550},
                   Function(-6.5, 6.5, 3000, [](double x) { return 6.0 * std::sin(x); })});

  // Random mixtures of everything above.
  std::mt19937 random(1234);
  const std::vector<double> offsets = AwkwardOffsets();
  // The generator lives outside the loop, so each mixture continues its sequence and the loop
  // variable only names the case. The distributions are implementation-defined, so another
  // standard library may produce other samples.
  for (int seed = 0; seed < 12; ++seed) {
    Case mix{"random mixture " + std::to_string(seed), kPixelRange, kWindow, {}};
    std::uniform_int_distribution<std::size_t> pick(0, offsets.size() - 1);
    std::uniform_real_distribution<double> inside(-50.0, 650.0);
    std::uniform_int_distribution<int> kind(0, 9);
    for (int i = 0; i < 3000; ++i) {
      const int kx = kind(random), ky = kind(random);
      // x is ordinary in 7 of 10 draws, awkward in 2 and NaN in 1; y in 6, 3 and 1. The ordinary
      // span of -50 to 650 also overshoots the window on each side.
      const double x = kx < 7 ? inside(random) : kx < 9 ? offsets[pick(random)] : kNaN;
      const double y = ky < 6 ? inside(random) : ky < 9 ? offsets[pick(random)] : kNaN;
      mix.samples.emplace_back(x, y, kind(random) == 0 ? 105 : 0);
    }
    cases.push_back(mix);
  }
  return cases;
}

TEST(CurveLoop, DrawsExactlyWhatThePlainRuleDraws) {
  for (const Case& c : Cases()) {
    settings::TSETTINGS settings;
    // Must be set before the view is built; the GETRANGE assertion confirms that the view starts
    // from it, as the reference is given c.range directly.
    settings.RANGES.XY = c.range;
    auto curve = std::make_unique<HandCurve>(settings, curves::kKindFunction);
    curve->List(1, c.samples);
    RecordingHost host(c.target.xRight - c.target.xLeft, c.target.yTop - c.target.yBottom);
    TGRAPHVIEW view(host, "Graph", settings, std::move(curve));
    ASSERT_EQ(view.GETRANGE(), c.range) << c.name;

    platform::RecordingPresentationSpace drawn({0, 0, 600, 450});
    // Called directly rather than through PAINT, so the target can differ from the window and no
    // axis or scale lines mix with the curve's.
    view.DRAWCURVE(*view.HeadCurve(), c.target, drawn);

    platform::RecordingPresentationSpace expected({0, 0, 600, 450});
    // The reference takes no colour argument, so the colour of list 1 is set on the space first;
    // otherwise the colour comparison would fail.
    expected.SetColor(settings.COLORS.CURVES[0]);
    // The curve now belongs to the view, so its list is reached through the view; both sides thus
    // read the very same arrays.
    const curves::TVALUELIST& list = *view.HeadCurve()->Lists().front();
    ReferenceDrawList(list.XData(), list.YData(), list.RCData(), list.GETCOUNT(), c.range, c.target, expected);

    const std::vector<Line> got = LinesOf(drawn), want = LinesOf(expected);
    EXPECT_GE(want.size(), c.leastLines) << c.name << ": the case must draw to show anything";
    // Must stop the test on a mismatch: the loop below indexes want by the size of got and could
    // run past its end.
    ASSERT_EQ(got.size(), want.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i)
      ASSERT_EQ(got[i], want[i]) << c.name << ", line " << i << ": " << Describe(got[i]) << " instead of "
                                 << Describe(want[i]);
  }
}

}  // namespace
}  // namespace vantrel::view
