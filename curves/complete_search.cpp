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

// Touched: next to a touching zero, where the function cannot be told from 0.
enum class TVerdict : std::uint8_t { Free, Gap, Vanishes, Monotone, Touched, Tiny, Open };

// The functions the evaluator holds, by index.
constexpr std::size_t kG = 0, kDerivative = 1, kContinuous = 2, kSecond = 3;

// A piece of the partition of the range and what is known of it; the signs
// are those of the function at its two ends (-1, 0 for an exact zero, 1, or
// kUnknown).
struct TPIECE {
  double lo, hi;
  TVerdict verdict;
  int leftSign = kUnknown, rightSign = kUnknown;
  bool monotone = false;  // known monotone (the derivative keeps its sign), whatever its enclosure says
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
      if (Decide(p, queue, done)) continue;
      const double m = Middle(p.lo, p.hi);
      if (m <= p.lo || m >= p.hi || AtResolution(p.lo, p.hi)) {
        p.verdict = TVerdict::Tiny;
        done.push_back(p);
        continue;
      }
      queue.push_back({p.lo, m, TVerdict::Open, kUnknown, kUnknown, p.monotone});
      queue.push_back({m, p.hi, TVerdict::Open, kUnknown, kUnknown, p.monotone});
    }
    std::sort(done.begin(), done.end(), [](const TPIECE& a, const TPIECE& b) { return a.lo < b.lo; });
    Walk(done, result);
    if (result.budgetSpent) Cluster(result.undecided);
    result.evaluations = evaluations_;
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
    const engine::THandle d = p.derivative != 0 ? p.derivative : p.function;
    return {p.function, d, p.continuous != 0 ? p.continuous : p.function, p.second != 0 ? p.second : d};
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
  TEnclosure At(double x, std::size_t k = kG) { return Over(x, x)[k]; }

  bool AtResolution(double lo, double hi) const {
    return hi - lo <= std::max(4 * Ulp(std::max(std::fabs(lo), std::fabs(hi))), absolute_);
  }

  // Settles a piece where the enclosures allow, putting what it settles into
  // `done` and pieces it cuts off into `queue`; false when the piece is to
  // be halved.
  bool Decide(TPIECE& p, std::deque<TPIECE>& queue, std::vector<TPIECE>& done) {
    const std::vector<TEnclosure> e = Over(p.lo, p.hi);
    const TEnclosure& g = e[kG];
    const TEnclosure& d = e[kDerivative];
    if (g.status == TIntervalStatus::FailsEverywhere) return Settled(p, TVerdict::Gap, kUnknown, kUnknown, done);
    const int sign = SignOf(g);
    if (sign == 1 || sign == -1) return Settled(p, TVerdict::Free, sign, sign, done);
    if (sign == 0) return Settled(p, TVerdict::Vanishes, 0, 0, done);
    if (p.monotone && Continuous(g)) return Monotone(p, done);
    if (problem_.derivative == 0 || !Continuous(g) || !Continuous(d)) return false;
    if (d.lo > 0 || d.hi < 0) return Monotone(p, done);
    const TEnclosure& s = e[kSecond];
    if (problem_.second != 0 && Continuous(s) && (s.lo > 0 || s.hi < 0)) return Unimodal(p, queue, done);
    return false;
  }

  bool Settled(TPIECE& p, TVerdict verdict, int left, int right, std::vector<TPIECE>& done) {
    p.verdict = verdict;
    p.leftSign = left;
    p.rightSign = right;
    done.push_back(p);
    return true;
  }

  // The function is monotone on p: at most one zero, at a sign change of its
  // ends. An end may be lost in the rounding of the evaluation (beside a
  // zero): then the stretch where the sign is known is free, and the rest is
  // left for the resolution or belongs to the zero listed there.
  bool Monotone(TPIECE& p, std::vector<TPIECE>& done) {
    const int left = SignOf(At(p.lo));
    const int right = SignOf(At(p.hi));
    if (left == kUnknown && right != kUnknown && right != 0) return Band(p, right, false, done);
    if (right == kUnknown && left != kUnknown && left != 0) return Band(p, left, true, done);
    if (left == kUnknown || right == kUnknown) return false;
    if (left == 0) zeros_.push_back({p.lo, p.lo, p.lo, true, TZeroKind::Exact});
    if (right == 0) zeros_.push_back({p.hi, p.hi, p.hi, true, TZeroKind::Exact});
    if (left * right == -1) zeros_.push_back(Refine(p.lo, p.hi, left, kG));
    return Settled(p, TVerdict::Monotone, left, right, done);
  }

  // p is monotone with the sign `known` at one end and rounding at the end
  // `towardHigh` says which: finds where the sign stops being known.
  bool Band(TPIECE& p, int known, bool towardHigh, std::vector<TPIECE>& done) {
    double sure = towardHigh ? p.lo : p.hi, lost = towardHigh ? p.hi : p.lo;
    while (std::fabs(lost - sure) > 4 * Ulp(std::max(std::fabs(sure), std::fabs(lost)))) {
      const double m = Middle(sure, lost);
      if (m == sure || m == lost) break;
      const int s = SignOf(At(m));
      if (s == known) sure = m;
      else if (s == kUnknown) lost = m;
      else return false;  // a sign change after all: halve as usual
    }
    // The stretch lost in rounding belongs to the zero listed at its end, or,
    // where none is listed, is left for the resolution to decide.
    const bool listed = std::any_of(zeros_.begin(), zeros_.end(), [&](const TZERO& z) {
      return z.lo <= (towardHigh ? p.hi : p.lo) && (towardHigh ? p.hi : p.lo) <= z.hi;
    });
    const TVerdict band = listed ? TVerdict::Touched : TVerdict::Tiny;
    const int bandSign = listed ? 0 : kUnknown;
    TPIECE free = p, rest = p;
    if (towardHigh) {
      free.hi = rest.lo = sure;
      Settled(free, TVerdict::Free, known, known, done);
      return Settled(rest, band, bandSign, bandSign, done);
    }
    free.lo = rest.hi = sure;
    Settled(rest, band, bandSign, bandSign, done);
    return Settled(free, TVerdict::Free, known, known, done);
  }

  // The derivative is monotone on p and changes its sign: the function has
  // one extremum c, is monotone on either side, and where its enclosure
  // holds 0 at c it touches 0 there.
  bool Unimodal(TPIECE& p, std::deque<TPIECE>& queue, std::vector<TPIECE>& done) {
    const int left = SignOf(At(p.lo, kDerivative));
    const int right = SignOf(At(p.hi, kDerivative));
    if (left == kUnknown || right == kUnknown || left * right != -1) return false;
    const TZERO c = Refine(p.lo, p.hi, left, kDerivative);
    if (!(p.lo < c.lo && c.hi < p.hi)) return false;
    const int at = SignOf(Over(c.lo, c.hi)[kG]);
    TPIECE middle{c.lo, c.hi, TVerdict::Open};
    if (at == 1 || at == -1) {
      Settled(middle, TVerdict::Free, at, at, done);
    } else if (at == 0) {
      zeros_.push_back({c.x, c.lo, c.hi, true, TZeroKind::Exact});
      Settled(middle, TVerdict::Touched, 0, 0, done);
    } else if (problem_.touching) {
      zeros_.push_back({c.x, c.lo, c.hi, false, TZeroKind::Touching});
      Settled(middle, TVerdict::Touched, 0, 0, done);
    } else {
      middle.verdict = TVerdict::Tiny;
      done.push_back(middle);
    }
    // The derivative keeps its sign on either side of its zero.
    queue.push_back({p.lo, c.lo, TVerdict::Open, kUnknown, kUnknown, true});
    queue.push_back({c.hi, p.hi, TVerdict::Open, kUnknown, kUnknown, true});
    return true;
  }

  // The one zero of function k on a monotone piece whose ends have the signs
  // `left` and -left, narrowed while its sign at the middle is known.
  TZERO Refine(double lo, double hi, int left, std::size_t k) {
    while (std::nextafter(std::nextafter(lo, kInf), kInf) < hi) {
      const double m = Middle(lo, hi);
      const int s = SignOf(At(m, k));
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
        if (p.lo < p.hi) AddStretch(result.vanishing, p.lo, p.hi);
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
    // A zero at a neighbour's end is listed there already; beside a stretch
    // where the function is 0 throughout there is nothing more to list.
    if (left == 0 || right == 0) return true;
    // Exact zeros first: they hold at the edge of the domain too.
    std::vector<double> exact;
    const bool few = CountDoubles(from, to) <= kNarrowDoubles;
    const bool narrow = few || to - from <= 8 * absolute_;
    if (few) {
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
    const std::vector<TEnclosure>& e = Over(from, to);
    const TEnclosure g = e[kG], c = e[kContinuous];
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
    // Inside what is left of the whole search's time.
    const std::chrono::duration<double> used = std::chrono::steady_clock::now() - start_;
    const double left = budget_.seconds - used.count();
    if (left <= 0) return false;
    TSEARCHBUDGET small{4000, left};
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
