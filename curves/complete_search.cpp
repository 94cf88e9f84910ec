#include "curves/complete_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <limits>

#include "engine/interval_evaluator.h"

namespace vantrel::curves {
namespace {

using engine::TEnclosure;
using engine::TIntervalStatus;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kUnknown = 2;  // a sign that is not known
// A stretch of at most this many doubles is as narrow as doubles resolve.
constexpr int kNarrowDoubles = 64;

enum class TVerdict : std::uint8_t { Free, Gap, Vanishes, Monotone, Tiny, Open };

// A piece of the partition of the range and what is known of it; the signs
// are those of the function at its two ends (-1, 0 for an exact zero, 1, or
// kUnknown).
struct TPIECE {
  double lo, hi;
  TVerdict verdict;
  int leftSign = kUnknown, rightSign = kUnknown;
};

bool Continuous(const TEnclosure& e) { return e.status == TIntervalStatus::Defined && !e.mayBeNaN && !e.mayJump; }

int SignOf(const TEnclosure& e) {
  if (e.status != TIntervalStatus::Defined || e.mayBeNaN) return kUnknown;
  if (e.lo > 0) return 1;
  if (e.hi < 0) return -1;
  if (e.lo == 0 && e.hi == 0) return 0;
  return kUnknown;
}

double Ulp(double v) {
  v = std::fabs(v);
  return std::nextafter(v, kInf) - v;
}

double Middle(double lo, double hi) { return lo / 2 + hi / 2; }

class TSearch {
 public:
  TSearch(const TZEROPROBLEM& problem, double from, double to, const TSEARCHBUDGET& budget)
      : problem_(problem),
        from_(from),
        to_(to),
        budget_(budget),
        start_(std::chrono::steady_clock::now()),
        evaluator_(engine::GlobalParser(), Handles(problem), "x") {
    absolute_ = std::max((to - from) * 0x1p-100, std::numeric_limits<double>::denorm_min());
  }

  TZEROSEARCH Run() {
    TZEROSEARCH result;
    if (evaluator_.Error() != 0) {
      result.undecided.push_back({from_, to_});
      return result;
    }
    std::deque<TPIECE> queue{{from_, to_, TVerdict::Open}};
    std::vector<TPIECE> done;
    while (!queue.empty()) {
      if (Spent()) {
        result.budgetSpent = true;
        for (const TPIECE& p : queue) done.push_back(p);
        break;
      }
      TPIECE p = queue.front();
      queue.pop_front();
      if (Decide(p)) {
        done.push_back(p);
        continue;
      }
      const double m = Middle(p.lo, p.hi);
      if (m <= p.lo || m >= p.hi || AtResolution(p.lo, p.hi)) {
        p.verdict = TVerdict::Tiny;
        done.push_back(p);
        continue;
      }
      queue.push_back({p.lo, m, TVerdict::Open});
      queue.push_back({m, p.hi, TVerdict::Open});
    }
    std::sort(done.begin(), done.end(), [](const TPIECE& a, const TPIECE& b) { return a.lo < b.lo; });
    Walk(done, result);
    if (result.budgetSpent) Cluster(result.undecided);
    std::sort(zeros_.begin(), zeros_.end(), [](const TZERO& a, const TZERO& b) { return a.x < b.x; });
    for (const TZERO& z : zeros_) {
      if (!result.zeros.empty() && result.zeros.back().x == z.x) continue;
      const bool inside = std::any_of(result.undecided.begin(), result.undecided.end(),
                                      [&](const TSTRETCH& s) { return s.from <= z.x && z.x <= s.to; });
      if (!inside) result.zeros.push_back(z);
    }
    return result;
  }

 private:
  static std::vector<engine::THandle> Handles(const TZEROPROBLEM& p) {
    return {p.function, p.derivative != 0 ? p.derivative : p.function, p.continuous != 0 ? p.continuous : p.function};
  }

  bool Spent() {
    if (evaluations_ >= budget_.evaluations) return true;
    if ((evaluations_ & 255) != 0) return false;
    const std::chrono::duration<double> used = std::chrono::steady_clock::now() - start_;
    return used.count() > budget_.seconds;
  }

  const std::vector<TEnclosure>& Over(double lo, double hi) {
    ++evaluations_;
    evaluator_.Evaluate(lo, hi, enclosures_);
    return enclosures_;
  }
  TEnclosure At(double x) { return Over(x, x)[0]; }

  bool AtResolution(double lo, double hi) const {
    return hi - lo <= std::max(4 * Ulp(std::max(std::fabs(lo), std::fabs(hi))), absolute_);
  }

  // Settles a piece where the enclosures allow: true when it needs no split.
  bool Decide(TPIECE& p) {
    const std::vector<TEnclosure>& e = Over(p.lo, p.hi);
    const TEnclosure g = e[0];
    const TEnclosure d = e[1];
    if (g.status == TIntervalStatus::FailsEverywhere) {
      p.verdict = TVerdict::Gap;
      return true;
    }
    const int sign = SignOf(g);
    if (sign == 1 || sign == -1) {
      p.verdict = TVerdict::Free;
      p.leftSign = p.rightSign = sign;
      return true;
    }
    if (sign == 0) {
      p.verdict = TVerdict::Vanishes;
      p.leftSign = p.rightSign = 0;
      return true;
    }
    const bool monotone = problem_.derivative != 0 && Continuous(g) && d.status == TIntervalStatus::Defined &&
                          !d.mayBeNaN && (d.lo > 0 || d.hi < 0);
    if (!monotone) return false;
    const int left = SignOf(At(p.lo));
    const int right = SignOf(At(p.hi));
    if (left == kUnknown || right == kUnknown) return false;
    p.verdict = TVerdict::Monotone;
    p.leftSign = left;
    p.rightSign = right;
    if (left == 0) zeros_.push_back({p.lo, p.lo, p.lo, true, TZeroKind::Exact});
    if (right == 0) zeros_.push_back({p.hi, p.hi, p.hi, true, TZeroKind::Exact});
    if (left * right == -1) zeros_.push_back(Refine(p.lo, p.hi, left));
    return true;
  }

  // The one zero of a monotone piece whose ends have the signs `left` and
  // -left, narrowed while the function's sign at the middle is known.
  TZERO Refine(double lo, double hi, int left) {
    while (std::nextafter(std::nextafter(lo, kInf), kInf) < hi) {
      const double m = Middle(lo, hi);
      const int s = SignOf(At(m));
      if (s == 0) return {m, m, m, true, TZeroKind::Exact};
      if (s == kUnknown) break;  // the evaluation's own rounding: the zero is within [lo, hi]
      (s == left ? lo : hi) = m;
    }
    return {Middle(lo, hi), lo, hi, true, TZeroKind::Crossing};
  }

  void Walk(const std::vector<TPIECE>& pieces, TZEROSEARCH& result) {
    std::size_t i = 0;
    while (i < pieces.size()) {
      const TPIECE& p = pieces[i];
      if (p.verdict == TVerdict::Vanishes) {
        AddStretch(result.vanishing, p.lo, p.hi);
        ++i;
        continue;
      }
      if (p.verdict != TVerdict::Tiny && p.verdict != TVerdict::Open) {
        ++i;
        continue;
      }
      // A run of pieces that nothing settled.
      std::size_t j = i;
      bool open = false;
      while (j < pieces.size() && (pieces[j].verdict == TVerdict::Tiny || pieces[j].verdict == TVerdict::Open)) {
        open = open || pieces[j].verdict == TVerdict::Open;
        ++j;
      }
      const int left = i > 0 ? pieces[i - 1].rightSign : kUnknown;
      const int right = j < pieces.size() ? pieces[j].leftSign : kUnknown;
      const double from = p.lo, to = pieces[j - 1].hi;
      if (open || !Settle(from, to, left, right)) AddStretch(result.undecided, from, to);
      i = j;
    }
  }

  // Where the budget ran out the open pieces lie scattered between zeros
  // found (sin(1/x) near 0): stretches closer than a thousandth of the range
  // become one, and the zeros in it are part of what is undecided.
  void Cluster(std::vector<TSTRETCH>& stretches) const {
    const double gap = (to_ - from_) / 1000;
    std::vector<TSTRETCH> merged;
    for (const TSTRETCH& s : stretches) {
      if (!merged.empty() && s.from - merged.back().to <= gap) merged.back().to = s.to;
      else merged.push_back(s);
    }
    stretches = std::move(merged);
  }

  static void AddStretch(std::vector<TSTRETCH>& stretches, double from, double to) {
    if (!stretches.empty() && stretches.back().to == from) stretches.back().to = to;
    else stretches.push_back({from, to});
  }

  // A stretch at the resolution of doubles between pieces whose end signs are
  // `left` and `right`: adds its zero, or says there is none; false when it
  // cannot tell.
  bool Settle(double from, double to, int left, int right) {
    // Exact zeros first: they hold at the edge of the domain too.
    std::vector<double> exact;
    const bool narrow = CountDoubles(from, to) <= kNarrowDoubles;
    if (narrow) {
      for (double x = from; x <= to; x = std::nextafter(x, kInf))
        if (SignOf(At(x)) == 0) exact.push_back(x);
    } else {
      for (double x : {from, Middle(from, to), to})
        if (SignOf(At(x)) == 0) exact.push_back(x);
    }
    if (!exact.empty()) {
      zeros_.push_back({exact[exact.size() / 2], exact.front(), exact.back(), true, TZeroKind::Exact});
      return true;
    }
    // A zero at a neighbour's end is listed there already.
    if (left == 0 || right == 0) return true;
    const std::vector<TEnclosure>& e = Over(from, to);
    const TEnclosure g = e[0], c = e[2];
    const bool crossing = left * right == -1;
    if (!Continuous(g)) {
      // A pole, a gap or a jump is never a zero; a sign change across one
      // failing place where the function of the curve is continuous is a kink.
      if (crossing && problem_.continuous != 0 && Continuous(c) && narrow) {
        zeros_.push_back({Middle(from, to), from, to, true, TZeroKind::Kink});
        return true;
      }
      return narrow;
    }
    if (crossing) {
      zeros_.push_back({Middle(from, to), from, to, true, TZeroKind::Crossing});
      return true;
    }
    if (left == kUnknown || right == kUnknown) return false;
    if (problem_.touching && problem_.derivative != 0 && Touching(from, to)) return true;
    // The same sign on both sides: no sign change that doubles could show.
    return narrow && !problem_.touching;
  }

  // A zero that touches 0: a proven simple zero of the derivative close by
  // (or a kink of the function) at which the function's enclosure holds 0.
  bool Touching(double from, double to) {
    const double w = std::max(to - from, absolute_);
    // The derivative may change its sign across a kink of the function (abs).
    TZEROPROBLEM local{problem_.derivative, problem_.second, 0, problem_.function, false};
    TSEARCHBUDGET small{4000, budget_.seconds};
    const TZEROSEARCH found = TSearch(local, from - w, to + w, small).Run();
    for (const TZERO& z : found.zeros) {
      if (!z.proven) continue;
      const TEnclosure g = Over(z.lo, z.hi)[0];
      if (g.status == TIntervalStatus::Defined && g.lo <= 0 && 0 <= g.hi) {
        zeros_.push_back({z.x, z.lo, z.hi, false, TZeroKind::Touching});
        return true;
      }
    }
    return false;
  }

  static int CountDoubles(double from, double to) {
    int n = 0;
    for (double x = from; x <= to && n <= kNarrowDoubles; x = std::nextafter(x, kInf)) ++n;
    return n;
  }

  TZEROPROBLEM problem_;
  double from_, to_;
  TSEARCHBUDGET budget_;
  std::chrono::steady_clock::time_point start_;
  engine::TIntervalEvaluator evaluator_;
  std::vector<TEnclosure> enclosures_;
  std::vector<TZERO> zeros_;
  std::uint64_t evaluations_ = 0;
  double absolute_ = 0.0;
};

}  // namespace

TZEROSEARCH SearchZeros(const TZEROPROBLEM& problem, double from, double to, const TSEARCHBUDGET& budget) {
  return TSearch(problem, from, to, budget).Run();
}

}  // namespace vantrel::curves
