// Roots, turning points and saddle points of a function curve: sign changes
// of sampled lists narrowed by bisection, shown in the result dialog; the
// integral over the x range.
#include <algorithm>
#include <memory>
#include <vector>

#include "common/number_format.h"
#include "curves/curve_environment.h"
#include "curves/curve_errors.h"
#include "curves/curve_functions.h"
#include "curves/curve_strings.h"
#include "curves/func_curve.h"
#include "curves/function_analysis.h"
#include "curves/integral.h"
#include "curves/integral_dialog.h"
#include "curves/integral_text.h"
#include "curves/sampling.h"
#include "curves/turning_kinds.h"
#include "curves/zero_search.h"

namespace vantrel::curves {
namespace {

// "Temp fd1": g sampled from x minimum by (x maximum - x minimum) / n, so its
// last sample lies one step short of x maximum. Throws EALLOCCURVEMEM.
std::unique_ptr<TVALUELIST> TemporaryList(engine::THandle g, const settings::TSETTINGS& settings) {
  const std::uint32_t n = settings.OPTIONS.VALUES;
  auto list = std::make_unique<TVALUELIST>("Temp fd1", n);
  const settings::VIEWRANGE& xy = settings.RANGES.XY;
  SampleFunctionList(*list, g, "x", xy.XMin, PeriodStep(xy.XMin, xy.XMax, n));
  return list;
}

}  // namespace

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
      dh = engine::ParserDerivateFunction(h, "x");
      ownDerivative = true;
      if (dh == 0 || engine::ParserGetLastError() != 0) {
        const std::string reason = LastParserErrorText();
        ReleaseHandle(dh);
        CurveMessage(kStrDeriveErrorTitle, kStrTouchingZerosLost, {engine::ParserGetFunctionTerm(h, 4), reason},
                     kStyleError);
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
      CurveMessage(kStrCalculateTitle, kStrOutOfMemory, {}, kStyleError);
    }
  }
  if (ownDerivative) ReleaseHandle(dh);
  return P;
}

std::unique_ptr<TPOINTLIST> FindRoots(TFUNCCURVE& f) {
  f.UPDATE();
  TVALUELIST* L = f.List(0);
  if (L == nullptr) return nullptr;
  return f.FINDZEROS(TOUCHINGZEROS, L, f.Handle(0));
}

void TFUNCCURVE::SHOWROOTS() { ShowPointResult(FindRoots(*this).get(), kStrRoots); }

void TFUNCCURVE::SHOWTURNINGPOINTS() { ShowDerivativeZeros(1, kStrTurningPoints); }

void TFUNCCURVE::SHOWSADDLEPOINTS() { ShowDerivativeZeros(2, kStrSaddlePoints); }

void TFUNCCURVE::ShowDerivativeZeros(int order, std::uint32_t titleTextId) {
  const std::unique_ptr<TPOINTLIST> P = FindDerivativeZeros(*this, order);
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
  // Derivatives made for this search only, released on every way out.
  struct Temporary {
    engine::THandle handles[3] = {0, 0, 0};
    ~Temporary() {
      for (engine::THandle& h : handles) ReleaseHandle(h);
    }
  } made;

  engine::THandle g = f.Handle(order);
  if (g == 0) {
    engine::THandle previous = f.Handle(0);
    for (int step = 1; step <= order; ++step) {
      if (f.Handle(step) != 0) {
        previous = f.Handle(step);
        continue;
      }
      engine::THandle derived = engine::ParserDerivateFunction(previous, "x");
      if (derived == 0 || engine::ParserGetLastError() != 0) {
        const std::string reason = LastParserErrorText();
        ReleaseHandle(derived);
        CurveMessage(kStrDeriveErrorTitle, kStrDeriveError, {f.Term(), reason, step == 1 ? "1." : "2."},
                     kStyleErrorCancel);
        return nullptr;
      }
      made.handles[step] = derived;
      previous = derived;
    }
    g = previous;
  }

  TVALUELIST* L = f.List(order);
  std::unique_ptr<TVALUELIST> temporary;
  if (L == nullptr) {
    try {
      temporary = TemporaryList(g, f.Settings());
    } catch (const EALLOCCURVEMEM&) {
      CurveMessage(kStrCalculateTitle, kStrOutOfMemory, {}, kStyleError);
      return nullptr;
    }
    L = temporary.get();
  }
  return f.FINDZEROS(0, L, g);
}

void TFUNCCURVE::ShowPointResult(const TPOINTLIST* P, std::uint32_t titleTextId,
                                 const std::function<std::string(double)>& after) {
  if (P == nullptr) return;
  std::unique_ptr<platform::Dialog> dialog = LoadCurveDialog(kDlgPointResult);
  if (dialog == nullptr) return;
  std::uint32_t j = 0;
  for (double x : P->VALUES()) {
    ++j;
    engine::ParserSetVar("x", x);
    const double y = engine::ParserRenderFunction(Handles[0]);
    const std::string note = after ? after(x) : std::string();
    dialog->InsertItem(kCtlListBox, note.empty() ? PointLine(j, x, y) : PointLine(j, x, y) + " " + note);
  }
  dialog->SetTitle(FormatFixed(P->COUNT(), 0) + " " + CurveString(titleTextId));
  dialog->SetText(kCtlTerm, TERM);
  RunCurveDialog(*dialog);
}

std::optional<TIntegralResult> Integral(TFUNCCURVE& f) {
  f.UPDATE();
  const TVALUELIST* L = f.GetListHead();
  if (L == nullptr || L->GETCOUNT() < 2) return std::nullopt;
  // Where a sample failed, f is examined first: a gap narrower than the
  // quadrature's pieces would otherwise go unseen.
  std::vector<double> failed;
  for (std::uint32_t i = 0; i < L->GETCOUNT(); ++i)
    if (L->RCData()[i] != 0) failed.push_back(L->XData()[i]);
  const engine::THandle h = f.Handle(0);
  const TPointFunction value = [h](double x) {
    engine::ParserSetVar("x", x);
    const double y = engine::ParserRenderFunction(h);
    return TPointValue{y, engine::ParserGetLastError()};
  };
  const settings::VIEWRANGE& xy = f.Settings().RANGES.XY;
  return IntegrateFunction(value, std::min(xy.XMin, xy.XMax), std::max(xy.XMin, xy.XMax), failed);
}

void TFUNCCURVE::SHOWINTEGRAL() { RunIntegralDialog(*this); }

}  // namespace vantrel::curves
