// The quadrature: Boost.Math's 21-point Gauss-Kronrod rule on pieces of the
// range, the piece with the largest error halved first. Around the places
// where f fails or the pieces stop converging, the integral is taken over
// dyadic shells towards the point; how the integral of |f| over the shells
// shrinks tells an integrable singularity (1/sqrt(x), ln(x)) from a pole
// whose integral diverges (1/x, tan(x)).
#include "curves/integral.h"

#include <algorithm>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <cmath>
#include <limits>
#include <numeric>

namespace vantrel::curves {
namespace {

using Rule = boost::math::quadrature::gauss_kronrod<double, 21>;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// The rule's own error figure, |Kronrod - Gauss|, is an estimate; on a piece
// across a singular point (1/sqrt(abs(x))) it falls short of the true error
// by a few times, so the bound takes ten times it.
constexpr double kRuleSafety = 10;
// Work limits, so that every integral ends: evaluations of f in all, and
// halvings in one adaptive run.
constexpr std::uint64_t kMaxEvaluations = 3'000'000;
constexpr int kMaxSplits = 5000;
// A piece this many units in the last place wide cannot usefully be halved.
constexpr double kResolutionUlps = 16;
// Shells come no closer to a singular point than this: nearer, the rule's
// nodes fall on too few doubles for the shell integrals to hold.
constexpr double kShellResolutionUlps = 4096;
// Shells around a singular point: the ratio of the integrals of |f| over
// neighbouring shells, averaged over kRatioSpan of them, is 2^(alpha-1) for
// |f| ~ |x-p|^-alpha. From kDivergentRatio on (alpha near 1 and above) the
// integral diverges, below it the rest is a geometric tail.
constexpr int kRatioSpan = 10;
constexpr double kDivergentRatio = 0.97;
// An overflow this narrow against the range sits on a pole: f exceeds the
// largest number so close to a point only when it grows at least like 1/|x-p|.
constexpr double kPoleOverflowWidth = 1e-6;

// Thrown out of the rule where f fails or is not finite.
struct TBadPoint {
  double x;
};

// Thrown once it is clear that the integral does not exist.
struct TNoIntegral {
  TIntegralResult result;
};

double Ulp(double x) {
  const double m = std::fabs(x);
  return std::nextafter(m, kInfinity) - m;
}

class TIntegrator {
 public:
  TIntegrator(const TPointFunction& f, double a, double b) : f_(f), a_(a), b_(b) {}

  TIntegralResult Run(const std::vector<double>& suspects) {
    TIntegralResult result;
    try {
      for (double x : suspects) {
        if (x < a_ || x > b_ || !Bad(x)) continue;
        splits_.push_back(Examine(x));
      }
      std::sort(splits_.begin(), splits_.end());
      TSum whole = Adaptive(a_, b_, kIntegralTolerance);
      if (!whole.stuck.empty()) whole = AroundSingularPoints(Candidates(whole.stuck));
      result.value = whole.value;
      result.error = whole.error + 4 * kEpsilon * whole.l1;
      if (!std::isfinite(result.value) || !std::isfinite(whole.l1)) {
        result = {};
        result.kind = TIntegralKind::Overflow;
        result.from = a_;
        result.to = b_;
      }
    } catch (const TNoIntegral& no) {
      result = no.result;
    }
    result.evaluations = evaluations_;
    return result;
  }

 private:
  struct TPiece {
    double lo = 0, hi = 0, value = 0, error = 0, l1 = 0;
  };
  struct TSum {
    double value = 0, error = 0, l1 = 0;
    std::vector<TPiece> stuck;  // pieces that stopped converging at the resolution of doubles
    void Add(const TSum& other) {
      value += other.value;
      error += other.error;
      l1 += other.l1;
      stuck.insert(stuck.end(), other.stuck.begin(), other.stuck.end());
    }
  };

  TPointValue Evaluate(double x) {
    ++evaluations_;
    return f_(x);
  }
  bool Bad(double x) {
    const TPointValue v = Evaluate(x);
    return v.code != 0 || !std::isfinite(v.y);
  }
  double Value(double x) {
    const TPointValue v = Evaluate(x);
    if (v.code != 0 || !std::isfinite(v.y)) throw TBadPoint{x};
    return v.y;
  }
  bool OutOfWork() const { return evaluations_ >= kMaxEvaluations; }

  // One Gauss-Kronrod estimate over [lo, hi]; the rule runs on [-1, 1] so
  // that its error and L1 figures need only our scaling.
  TPiece Estimate(double lo, double hi) {
    const double half = (hi - lo) / 2;
    const double mid = lo + half;
    double error = 0, l1 = 0;
    const double r = Rule::integrate([&](double t) { return Value(mid + half * t); }, -1.0, 1.0, 0, 0.0, &error, &l1);
    return {lo, hi, r * half, kRuleSafety * error * half, l1 * half};
  }

  // The outermost point of the bad stretch from x (bad) towards dir, within
  // the range: gallop outwards to a good point, then bisect to the edge.
  double OuterBad(double x, int dir) {
    const double end = dir < 0 ? a_ : b_;
    double bad = x;
    double good = end;
    double step = std::max(std::fabs(x) * kEpsilon, std::numeric_limits<double>::denorm_min());
    for (;;) {
      const double y = x + dir * step;
      if (dir < 0 ? y <= end : y >= end) {
        if (Bad(end)) return end;
        break;
      }
      if (!Bad(y)) {
        good = y;
        break;
      }
      bad = y;
      step *= 2;
    }
    for (;;) {
      const double m = std::midpoint(bad, good);
      if (m == bad || m == good) return bad;
      (Bad(m) ? bad : good) = m;
    }
  }

  // f is bad at x. Returns x when f fails there alone (a point to split at);
  // throws TNoIntegral when it fails on a stretch: not defined there, or an
  // overflow (a narrow one is a pole).
  double Examine(double x) {
    const bool badLeft = x > a_ && Bad(std::nextafter(x, -kInfinity));
    const bool badRight = x < b_ && Bad(std::nextafter(x, kInfinity));
    if (!badLeft && !badRight) return x;
    const double from = badLeft ? OuterBad(x, -1) : x;
    const double to = badRight ? OuterBad(x, 1) : x;
    // Inside the stretch, away from x itself (1/x^2 fails at 0 and overflows
    // around it): does the engine refuse f there, or is the value too large?
    TIntegralResult no;
    for (double share : {1.0 / 3, 2.0 / 3}) {
      const TPointValue v = Evaluate(from + (to - from) * share);
      if (v.code != 0) no.code = v.code;
    }
    if (no.code != 0) {
      no.kind = TIntegralKind::Undefined;
      no.from = from;
      no.to = to;
    } else if (to - from <= kPoleOverflowWidth * (b_ - a_)) {
      // A pole, or only a step on the way that overflows (sin(x)/x near 0
      // takes 1/x): the shells around it tell.
      singular_.push_back({from, to});
      const double p = std::midpoint(from, to);
      splits_.insert(std::upper_bound(splits_.begin(), splits_.end(), p), p);
      return p;
    } else {
      no.kind = TIntegralKind::Overflow;
      no.from = from;
      no.to = to;
    }
    throw TNoIntegral{no};
  }

  // Estimates [lo, hi] into `pieces`, split at every point where f fails
  // alone. A piece whose own ends are hit after rounding is stuck.
  void Add(double lo, double hi, std::vector<TPiece>& pieces, TSum& sum) {
    try {
      pieces.push_back(Estimate(lo, hi));
    } catch (const TBadPoint& bad) {
      const bool known = std::any_of(singular_.begin(), singular_.end(), [&](const std::pair<double, double>& r) {
        return bad.x >= r.first && bad.x <= r.second;
      });
      if (known || !(bad.x > lo && bad.x < hi)) {
        sum.stuck.push_back({lo, hi, 0.0, kInfinity, 0.0});
        return;
      }
      const double p = Examine(bad.x);
      Add(lo, p, pieces, sum);
      Add(p, hi, pieces, sum);
    }
  }

  // Global adaptive quadrature of [lo, hi] down to `tolerance`, or to what
  // rounding allows, or until the work runs out.
  // `first` pieces to start with: a symmetric rule on a piece centred on a
  // pole of an odd function (tan on [-6, 6]) sees 0 and no error at all, so
  // a range starts out cut at uneven places.
  TSum Adaptive(double lo, double hi, double tolerance, bool uneven = true) {
    static constexpr double kUnevenCuts[] = {0.1231, 0.2507, 0.3749, 0.5013, 0.6262, 0.7497, 0.8771};
    const auto lessError = [](const TPiece& x, const TPiece& y) { return x.error < y.error; };
    TSum sum;
    std::vector<TPiece> heap;
    std::vector<double> cuts;
    for (double p : splits_)
      if (p > lo && p < hi) cuts.push_back(p);
    if (uneven)
      for (double share : kUnevenCuts) cuts.push_back(lo + (hi - lo) * share);
    std::sort(cuts.begin(), cuts.end());
    double start = lo;
    for (double p : cuts) {
      if (p <= start || p >= hi) continue;
      Add(start, p, heap, sum);
      start = p;
    }
    Add(start, hi, heap, sum);
    std::make_heap(heap.begin(), heap.end(), lessError);
    const auto total = [&](double TPiece::*field) {
      return std::accumulate(heap.begin(), heap.end(), 0.0, [&](double s, const TPiece& q) { return s + q.*field; });
    };
    for (int splits = 0; !heap.empty() && splits < kMaxSplits && !OutOfWork(); ++splits) {
      if (total(&TPiece::error) <= std::max(tolerance, 10 * kEpsilon * total(&TPiece::l1))) break;
      std::pop_heap(heap.begin(), heap.end(), lessError);
      const TPiece worst = heap.back();
      heap.pop_back();
      const double mid = worst.lo + (worst.hi - worst.lo) / 2;
      if (mid <= worst.lo || mid >= worst.hi ||
          worst.hi - worst.lo <= kResolutionUlps * Ulp(std::max(std::fabs(worst.lo), std::fabs(worst.hi)))) {
        sum.stuck.push_back(worst);
        continue;
      }
      const std::size_t before = heap.size();
      Add(worst.lo, mid, heap, sum);
      Add(mid, worst.hi, heap, sum);
      // Where the halves disagree with the whole by more than their own
      // estimates say (a piece across a singular point), that disagreement
      // is the better measure of the error of each (which of them is off,
      // the rule cannot tell).
      double halves = 0, halvesError = 0;
      for (std::size_t i = before; i < heap.size(); ++i) {
        halves += heap[i].value;
        halvesError += heap[i].error;
      }
      const double disagreement = std::fabs(worst.value - halves);
      if (disagreement > halvesError)
        for (std::size_t i = before; i < heap.size(); ++i) heap[i].error = std::max(heap[i].error, disagreement);
      for (std::size_t i = before; i < heap.size(); ++i) std::push_heap(heap.begin(), heap.begin() + i + 1, lessError);
    }
    for (const TPiece& q : heap) {
      sum.value += q.value;
      sum.error += q.error;
      sum.l1 += q.l1;
    }
    return sum;
  }

  // The singular points behind the stuck pieces: touching pieces form one
  // point, a known failure point among them, else their middle.
  std::vector<double> Candidates(std::vector<TPiece> stuck) const {
    std::sort(stuck.begin(), stuck.end(), [](const TPiece& x, const TPiece& y) { return x.lo < y.lo; });
    std::vector<double> points;
    for (std::size_t i = 0; i < stuck.size();) {
      double lo = stuck[i].lo, hi = stuck[i].hi;
      std::size_t j = i + 1;
      while (j < stuck.size() && stuck[j].lo <= hi) hi = std::max(hi, stuck[j++].hi);
      double p = std::midpoint(lo, hi);
      for (double s : splits_)
        if (s >= lo && s <= hi) p = s;
      if (lo <= a_) p = a_;
      if (hi >= b_) p = b_;
      if (points.empty() || p > points.back()) points.push_back(p);
      i = j;
    }
    return points;
  }

  // The integral again, with shells towards each singular point and the
  // adaptive rule on the rest; the leftmost pole ends it.
  TSum AroundSingularPoints(const std::vector<double>& singular) {
    std::vector<double> bounds;
    if (singular.front() > a_) bounds.push_back(a_);
    bounds.insert(bounds.end(), singular.begin(), singular.end());
    if (singular.back() < b_) bounds.push_back(b_);
    const auto isSingular = [&](double x) { return std::binary_search(singular.begin(), singular.end(), x); };
    const double tolerance = kIntegralTolerance / static_cast<double>(2 * (bounds.size() - 1));
    TSum sum;
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
      const double u = bounds[i], v = bounds[i + 1];
      const double m = u + (v - u) / 2;
      sum.Add(isSingular(u) ? Shells(u, 1, m - u, tolerance) : Adaptive(u, m, tolerance));
      sum.Add(isSingular(v) ? Shells(v, -1, v - m, tolerance) : Adaptive(m, v, tolerance));
    }
    // Pieces that got stuck once more cannot be told apart any better.
    for (const TPiece& q : sum.stuck) sum.error += q.error;
    sum.stuck.clear();
    return sum;
  }

  // The integral over [p, p + width] (dir 1) or [p - width, p] (dir -1) as
  // a sum over shells halving towards p, until the geometric rest is below
  // `tolerance` or doubles cannot come closer to p; throws for a pole.
  TSum Shells(double p, int dir, double width, double tolerance) {
    TSum sum;
    std::vector<double> l1s;
    const auto ratio = [&](std::size_t span) {
      const double older = l1s[l1s.size() - 1 - span];
      if (older == 0) return l1s.back() == 0 ? 0.0 : kInfinity;
      return std::pow(l1s.back() / older, 1.0 / static_cast<double>(span));
    };
    const auto pole = [&] {
      TIntegralResult no;
      no.kind = TIntegralKind::Pole;
      no.at = p;
      return TNoIntegral{no};
    };
    double outer = width;
    double lastValue = 0;
    while (!OutOfWork()) {
      const double inner = outer / 2;
      const double near = p + dir * inner, far = p + dir * outer;
      if (std::fabs(near - p) < kShellResolutionUlps * Ulp(p) || near == p) break;
      TSum shell;
      try {
        shell = Adaptive(std::min(near, far), std::max(near, far), tolerance / 128, false);
      } catch (const TNoIntegral& no) {
        // So close to p, f overflows only on a pole; anything else ends it as found.
        if (no.result.kind == TIntegralKind::Overflow) throw pole();
        throw;
      }
      for (const TPiece& q : shell.stuck) shell.error += q.error;
      lastValue = shell.value;
      sum.value += shell.value;
      sum.error += shell.error;
      sum.l1 += shell.l1;
      l1s.push_back(shell.l1);
      outer = inner;
      if (l1s.size() <= kRatioSpan || l1s[l1s.size() - 1 - kRatioSpan] == 0) continue;
      const double r = ratio(kRatioSpan);
      if (r >= kDivergentRatio) throw pole();
      const double rest = l1s.back() * r / (1 - r);
      if (rest <= tolerance / 2) {
        sum.value += lastValue * r / (1 - r);
        sum.error += rest;
        return sum;
      }
    }
    // Doubles come no closer to p: decide on the shells there are.
    if (l1s.size() < 3) {
      sum.error = kInfinity;
      return sum;
    }
    const double r = ratio(std::min<std::size_t>(kRatioSpan, l1s.size() - 1));
    if (r >= kDivergentRatio) throw pole();
    // The rest is a guess from the shells' ratio: taken into the value, and
    // all of it into the error bound.
    sum.value += lastValue * r / (1 - r);
    sum.error += l1s.back() * r / (1 - r);
    return sum;
  }

  const TPointFunction& f_;
  const double a_, b_;
  std::vector<double> splits_;                       // points where f fails alone, ascending
  std::vector<std::pair<double, double>> singular_;  // narrow stretches of overflow
  std::uint64_t evaluations_ = 0;
};

}  // namespace

bool TIntegralResult::DigitsCertain(int decimals) const { return Exists() && error < 0.5 * std::pow(10.0, -decimals); }

TIntegralResult IntegrateFunction(const TPointFunction& f, double a, double b, const std::vector<double>& suspects) {
  return TIntegrator(f, a, b).Run(suspects);
}

std::optional<double> TrapezoidIntegral(TVALUELIST& L) {
  if (L.GETCOUNT() < 2) return std::nullopt;
  L.SETINDEX(0);
  while (L.GETRC() != 0 && L.GETINDEX() < L.GETCOUNT() - 1) L.NEXT();
  double S = L.GETY() / 2;
  const std::uint32_t first = L.GETINDEX();
  if (first == L.GETCOUNT() - 1) return 0.0;
  double nextX = 0;
  L.GETXAT(first + 1, nextX);
  const double h = nextX - L.GETX();
  std::uint32_t last = 0;
  while (L.NEXT()) {
    if (L.GETRC() == 0) {
      S += L.GETY();
      last = L.GETINDEX();
    }
  }
  // 0 can mean "none", as a later valid sample has index 1 or more.
  if (last == 0) {
    S = 0;
  } else {
    double lastY = 0;
    L.GETYAT(last, lastY);
    // For y = 1, 3, 5 and h = 0.5, S goes from 8.5 to 6, giving 3.
    S -= lastY / 2;
  }
  return S * h;
}

}  // namespace vantrel::curves
