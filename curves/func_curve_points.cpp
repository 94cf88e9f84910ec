// Roots, turning points and saddle points of a function curve: sign changes
// of sampled lists narrowed by bisection, shown in the result dialog; the
// Integral command.
#include <algorithm>
#include <memory>
#include <vector>

#include "common/number_format.h"
#include "curves/curve_environment.h"
#include "curves/curve_errors.h"
#include "curves/curve_functions.h"
#include "curves/func_curve.h"
#include "curves/function_analysis.h"
#include "curves/integral_dialog.h"
#include "curves/sampling.h"
#include "curves/turning_kinds.h"
#include "curves/zero_search.h"
#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/strings.h"
#include "platform/busy_pointer.h"
#include "platform/msgbox.h"

namespace vantrel::curves {

namespace {

// "undecided: a … b" and the like: the ends told apart, as the points show x.
std::string StretchLine(std::uint32_t textId, const TSTRETCH& stretch) {
  const std::vector<std::string> ends = FormatNeighbours({stretch.from, stretch.to}, 7, 24, 8);
  return FilledLibraryString(textId, {ends[0], ends[1]});
}

}  // namespace

std::string UndecidedLine(const TSTRETCH& stretch) { return StretchLine(ids::kStrUndecided, stretch); }

std::vector<std::string> ResultLines(const TPOINTLIST& P, engine::THandle f,
                                     const std::function<std::string(double)>& after) {
  struct TLine {
    double at;
    std::string text;
  };
  std::vector<TLine> lines;
  for (std::uint32_t j = 0; j < P.COUNT(); ++j) {
    const TZERO& zero = P.ZEROS()[j];
    engine::ParserSetVar("x", zero.x);
    const double y = engine::ParserRenderFunction(f);
    const std::string note = after ? after(zero.x) : std::string();
    lines.push_back({zero.x, PointLine(j + 1, zero.x, y) + PointMark(zero) + (note.empty() ? "" : " " + note)});
  }
  for (const TSTRETCH& s : P.UNDECIDED) lines.push_back({s.from, UndecidedLine(s)});
  for (const TSTRETCH& s : P.VANISHING) lines.push_back({s.from, StretchLine(ids::kStrZeroThroughout, s)});
  std::stable_sort(lines.begin(), lines.end(), [](const TLine& a, const TLine& b) { return a.at < b.at; });
  std::vector<std::string> texts;
  texts.reserve(lines.size());
  for (TLine& line : lines) texts.push_back(std::move(line.text));
  return texts;
}

std::string PointMark(const TZERO& zero) {
  if (zero.kind == TZeroKind::Kink) return LibraryString(ids::kStrPointKink);
  if (zero.kind == TZeroKind::Touching) return LibraryString(ids::kStrPointTouching);
  return {};
}

std::string PointLine(std::uint32_t number, double x, double y) {
  // Right-aligned in 15 characters; up to 24 before a number turns scientific.
  return "P_" + FormatFixed(number, 0) + "(" + AlignRight(FormatAtMost(x, 7, 24), 15) + "|" +
         AlignRight(FormatAtMost(y, 7, 24), 15) + ")";
}

std::unique_ptr<TPOINTLIST> TFUNCCURVE::FINDZEROS(std::uint16_t mode, TVALUELIST* L, engine::THandle h) {
  if (L == nullptr || L->GETCOUNT() == 0) return nullptr;
  const bool touching = (mode & TOUCHINGZEROS) != 0;

  engine::THandle dh = 0;
  bool ownDerivative = false;
  if (touching) {
    if (Handles[1] != 0) {
      dh = Handles[1];
    } else {
      std::string reason;
      dh = DeriveCurveFunction(h, &reason);
      ownDerivative = true;
      if (dh == 0) {
        LibraryMessage(ids::kStrDeriveErrorTitle, ids::kStrTouchingZerosLost,
                       {engine::ParserGetFunctionTerm(h, 4), reason}, platform::kMbIconCritical);
      }
    }
  }

  auto P = std::make_unique<TPOINTLIST>();
  ScanSignChanges(mode, *L, h, *P);

  if (touching && dh != 0) {
    try {
      TVALUELIST D("f'", L->GETCOUNT());
      SampleFunctionAt(D, *L, dh, "x");
      std::unique_ptr<TPOINTLIST> Z = FINDZEROS(0, &D, dh);
      if (Z != nullptr && Z->COUNT() > 0) {
        Z->FIRST();
        do {
          const double c = Z->CURRENT();
          if (IsTouchingZero(h, dh, c)) P->INSERT(c);
        } while (Z->NEXT());
      }
    } catch (const EALLOCCURVEMEM&) {
      // Without the derivative's samples only the sign changes are found.
      LibraryMessage(ids::kStrCalculateTitle, ids::kStrOutOfMemory, {}, platform::kMbIconCritical);
    }
  }
  if (ownDerivative) ReleaseHandle(dh);
  return P;
}

namespace {

// Derivatives made for a search only, released on every way out.
struct TTemporaryHandles {
  std::vector<engine::THandle> handles;
  ~TTemporaryHandles() {
    for (engine::THandle& h : handles) ReleaseHandle(h);
  }
  // The derivative of h, or 0 with the parser's error text in `reason`.
  engine::THandle Derive(engine::THandle h, std::string* reason = nullptr) {
    if (h == 0) return 0;
    const engine::THandle derived = DeriveCurveFunction(h, reason);
    if (derived != 0) handles.push_back(derived);
    return derived;
  }
};

// The curve's own derivative of `order`, or one made from the order below.
engine::THandle DerivativeOf(TFUNCCURVE& f, int order, engine::THandle below, TTemporaryHandles& made,
                             std::string* reason = nullptr) {
  if (order <= 3 && f.Handle(order) != 0) return f.Handle(order);
  return made.Derive(below, reason);
}

std::unique_ptr<TPOINTLIST> Listed(const TZEROSEARCH& found) {
  auto P = std::make_unique<TPOINTLIST>();
  for (const TZERO& zero : found.zeros) P->INSERT(zero);
  P->UNDECIDED = found.undecided;
  P->VANISHING = found.vanishing;
  return P;
}

}  // namespace

std::unique_ptr<TPOINTLIST> FindRoots(TFUNCCURVE& f) {
  f.UPDATE();
  if (f.List(0) == nullptr) return nullptr;
  TTemporaryHandles made;
  std::string reason;
  const engine::THandle d1 = DerivativeOf(f, 1, f.Handle(0), made, &reason);
  if (d1 == 0) {
    LibraryMessage(ids::kStrDeriveErrorTitle, ids::kStrTouchingZerosLost,
                   {engine::ParserGetFunctionTerm(f.Handle(0), 4), reason}, platform::kMbIconCritical);
  }
  const engine::THandle d2 = DerivativeOf(f, 2, d1, made);
  const settings::VIEWRANGE& xy = f.Settings().RANGES.XY;
  return Listed(SearchZeros({f.Handle(0), d1, d2, 0, true}, xy.XMin, xy.XMax));
}

// The searches take up to their budget of a second; the result list shows
// after the wait pointer has gone.
void TFUNCCURVE::SHOWROOTS() {
  std::unique_ptr<TPOINTLIST> P;
  {
    platform::BusyPointer busy;
    P = FindRoots(*this);
  }
  ShowPointResult(P.get(), ids::kStrRoots);
}

void TFUNCCURVE::SHOWTURNINGPOINTS() { ShowDerivativeZeros(1, ids::kStrTurningPoints); }

void TFUNCCURVE::SHOWSADDLEPOINTS() { ShowDerivativeZeros(2, ids::kStrSaddlePoints); }

void TFUNCCURVE::ShowDerivativeZeros(int order, std::uint32_t titleTextId) {
  std::unique_ptr<TPOINTLIST> P;
  {
    platform::BusyPointer busy;
    P = FindDerivativeZeros(*this, order);
  }
  if (order != 1 || P == nullptr) {
    ShowPointResult(P.get(), titleTextId);
    return;
  }
  // Each turning point says after its line whether it is a maximum or a minimum.
  const TDerivatives derivatives(*this);
  ShowPointResult(P.get(), titleTextId, [&](double x) { return TurningKindText(derivatives.KindAt(x)); });
}

std::unique_ptr<TPOINTLIST> FindDerivativeZeros(TFUNCCURVE& f, int order) {
  f.UPDATE();
  if (f.List(0) == nullptr) return nullptr;
  TTemporaryHandles made;
  // f, f', ... up to the order searched and one beyond it.
  engine::THandle chain[5] = {f.Handle(0), 0, 0, 0, 0};
  for (int step = 1; step <= order; ++step) {
    std::string reason;
    chain[step] = DerivativeOf(f, step, chain[step - 1], made, &reason);
    if (chain[step] == 0) {
      LibraryMessage(ids::kStrDeriveErrorTitle, ids::kStrDeriveError, {f.Term(), reason, step == 1 ? "1." : "2."},
                     (platform::kMbIconCritical | platform::kMbCancel));
      return nullptr;
    }
  }
  // Without the next derivative the search still finds every sign change,
  // only without proving pieces monotone.
  chain[order + 1] = DerivativeOf(f, order + 1, chain[order], made);
  chain[order + 2] = DerivativeOf(f, order + 2, chain[order + 1], made);
  const settings::VIEWRANGE& xy = f.Settings().RANGES.XY;
  return Listed(
      SearchZeros({chain[order], chain[order + 1], chain[order + 2], chain[order - 1], false}, xy.XMin, xy.XMax));
}

void TFUNCCURVE::ShowPointResult(const TPOINTLIST* P, std::uint32_t titleTextId,
                                 const std::function<std::string(double)>& after) {
  if (P == nullptr) return;
  std::unique_ptr<platform::Dialog> dialog = LoadLibraryDialog(ids::kDlgPointResult);
  if (dialog == nullptr) return;
  for (const std::string& line : ResultLines(*P, Handles[0], after)) dialog->InsertItem(ids::kCtlResultList, line);
  dialog->SetTitle(FormatFixed(P->COUNT(), 0) + " " + LibraryString(titleTextId));
  dialog->SetText(ids::kCtlTerm, TERM);
  RunLibraryDialog(*dialog);
}

void TFUNCCURVE::SHOWINTEGRAL() { RunIntegralDialog(*this); }

}  // namespace vantrel::curves
