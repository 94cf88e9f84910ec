// The function curve: parsing, derivatives, sampling and command states.
#include "curves/func_curve.h"

#include <utility>
#include <vector>

#include "common/bounded_text.h"
#include "curves/curve_environment.h"
#include "curves/curve_errors.h"
#include "curves/curve_export.h"
#include "curves/curve_functions.h"
#include "curves/sampling.h"
#include "engine/parser.h"
#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/strings.h"
#include "platform/msgbox.h"

namespace vantrel::curves {
namespace {

// Indexed by the order of the derivative, like Handles and ValueLists.
const char* const kListNames[4] = {"f", "f'", "f''", "f'''"};

}  // namespace

TFUNCCURVE::TFUNCCURVE(const std::string& term, TCURVEOWNER* owner, const settings::TSETTINGS& settings)
    : TCURVE(owner, settings), TERM(CutText(term)) {
  // Called here and not in the base constructor, because this class's overrides can be reached
  // only once the base is built, and MAKEFUNCTIONS needs TERM already set.
  Create();
}

// Cleans up here because a virtual call from the base destructor would no longer reach this
// class's FREEFUNCTIONS.
TFUNCCURVE::~TFUNCCURVE() {
  DestroyLists();
  FREEFUNCTIONS();
}

// Parses the term into Handles[0], then derives each order from the one below it. A term that
// cannot be parsed ends the work with the parser's code. If only wanted derivatives are missing,
// the user decides: OK returns 0 and keeps the curve without them, any other answer returns the
// code of the first failure.
std::uint8_t TFUNCCURVE::MAKEFUNCTIONS() {
  CreateCurveVariables({"x"});
  const std::uint8_t code = ParseCurveTerm(TERM, Handles[0]);
  if (code != 0) return code;

  // A bit set: 1 asks for f', 2 for f'', 4 for f'''.
  const std::uint8_t D = settings::App().info.DERIVATIONSET;
  // The first failure is the one the message explains.
  std::uint8_t failCode = 0;
  std::string failText;
  auto derive = [&](int order) {
    Handles[order] = engine::ParserDerivateFunction(Handles[order - 1], "x");
    const std::uint8_t code = engine::ParserGetLastError();
    if (Handles[order] != 0 && code == 0) return;
    if (failCode == 0) {
      failText = LastParserErrorText();
      // A derivation that failed without a code must still count as failed.
      failCode = code != 0 ? code : static_cast<std::uint8_t>(engine::kErrCannotDerivate);
    }
    // Folding may store the tree together with an error: that is no derivative.
    ReleaseHandle(Handles[order]);
  };
  // The comparisons look for the highest order wanted, because the lower ones are needed on the
  // way to it. With D = 4 all three are derived, and the loop below then releases f' and f''
  // again.
  if (D >= 1) derive(1);
  if (D >= 2 && Handles[1] != 0) derive(2);
  if (D >= 4 && Handles[2] != 0) derive(3);
  for (int order = 1; order <= 3; ++order) {
    if ((D & (1 << (order - 1))) == 0) ReleaseHandle(Handles[order]);
  }

  std::string missing;
  for (int order = 1; order <= 3; ++order) {
    // Only wanted orders count as missing, whichever step failed. With D = 7 and no handle for
    // f'', f''' is not tried and the text becomes "2., 3."; with D = 4 a failure at f' is reported
    // as "3.".
    if ((D & (1 << (order - 1))) != 0 && Handles[order] == 0) {
      const std::string number = order == 1 ? "1." : (order == 2 ? "2." : "3.");
      missing += missing.empty() ? number : ", " + number;
    }
  }
  if (missing.empty()) return 0;
  const std::uint32_t answer =
      LibraryMessage(ids::kStrDeriveErrorTitle, ids::kStrDeriveError, {TERM, failText, missing},
                     (platform::kMbIconCritical | platform::kMbOkCancel));
  return answer == platform::kMbidOk ? 0 : failCode;
}

void TFUNCCURVE::FREEFUNCTIONS() {
  for (engine::THandle& h : Handles) ReleaseHandle(h);
  engine::ParserClearFreeVars();
}

void TFUNCCURVE::CALCULATE() {
  DestroyLists();
  // These are plain pointers to the lists just destroyed, so they are reset before any new list is
  // made.
  for (TVALUELIST*& l : ValueLists) l = nullptr;
  const std::uint32_t n = ValueCount();
  // Read afresh, so it can differ from the value MAKEFUNCTIONS saw: an order added since then gets
  // a list but has no handle.
  const std::uint8_t D = settings::App().info.DERIVATIONSET;

  // Owns the new lists until LinkLists takes them over; ValueLists only points to them.
  std::vector<std::unique_ptr<TVALUELIST>> made;
  try {
    for (int order = 0; order <= 3; ++order) {
      if (order > 0 && (D & (1 << (order - 1))) == 0) continue;
      auto list = std::make_unique<TVALUELIST>(kListNames[order], n);
      // Numbered at once, so that even an unsampled list has its colour.
      list->SETCURVENUMBER(static_cast<std::uint8_t>(order + 1));
      ValueLists[order] = list.get();
      made.push_back(std::move(list));
    }
  } catch (const EALLOCCURVEMEM&) {
    LibraryMessage(ids::kStrCalculateTitle, ids::kStrOutOfMemory, {}, platform::kMbIconCritical);
    // The lists made before memory ran out are linked all the same. Otherwise they would be freed
    // together with made, and ValueLists would point to freed memory.
    for (auto& list : made) list->MarkNotSampled();
    LinkLists(std::move(made));
    return;
  }

  const settings::VIEWRANGE& xy = Settings().RANGES.XY;
  const double step = FunctionStep(xy.XMin, xy.XMax, n);
  for (int order = 0; order <= 3; ++order) {
    if (ValueLists[order] != nullptr) ValueLists[order]->SETINDEX(0);
  }
  // The two vectors run in parallel: handles[i] is the function for sampled[i], so a list without
  // a function must stay out of both.
  std::vector<TVALUELIST*> sampled;
  std::vector<engine::THandle> handles;
  for (int order = 0; order <= 3; ++order) {
    if (ValueLists[order] == nullptr) continue;
    // A derivative asked for after the curve was made has no function.
    if (Handles[order] != 0) {
      sampled.push_back(ValueLists[order]);
      handles.push_back(Handles[order]);
    } else {
      ValueLists[order]->MarkNotSampled();
    }
  }
  SampleFunctionLists(sampled, handles, "x", xy.XMin, step);
  LinkLists(std::move(made));
}

bool TFUNCCURVE::EXPORT(std::uint16_t format, TExportFile& file) {
  TKindBlock kind;
  // The lambdas supply what is special to this kind of curve. They refer to this object and are
  // meant for the call below only. The range keys stay unset, as a plain function has no
  // parameter.
  kind.termLines = [&](TExportText& out) {
    out.Comment(" f: x |---> f(x)");
    out.Comment(" f(x) = " + TERM);
    out.Key("TERM", TERM);
  };
  kind.table = [&](TExportText& out) {
    ExportListTable(out, GetListHead(), [](const TVALUELIST& l) { return l.GETNAME() + "(x)"; });
  };
  return WriteExportBlock(Settings(), format, file, kind);
}

void TFUNCCURVE::SHOWERRORS() { ShowFailedSamples(*this, ids::kDlgErrors, {{ids::kCtlTerm, TERM}}); }

std::vector<TFailureList> TFUNCCURVE::FailureLists() {
  std::vector<TFailureList> lists;
  for (int order = 0; order <= 3; ++order) {
    const TVALUELIST* list = List(order);
    // Without a function nothing can be evaluated again, so such a list has no failures to
    // explain.
    if (list == nullptr || Handle(order) == 0) continue;
    TFAILUREBLOCK head;
    head.list = list->GETNAME();
    // f is shown as TERM holds it; the term of a derivative exists only in the parser and is
    // fetched through its handle.
    head.term = order == 0 ? TERM : engine::ParserGetFunctionTerm(Handle(order), 6);
    lists.push_back({std::move(head), list, std::nullopt});
  }
  return lists;
}

// Finds the order by comparing addresses, so the list must be this curve's own object and not a
// copy. For another list, or one without a function, the result is empty and must not be called.
// The explainer holds copies of the handle and the name, but works only until FREEFUNCTIONS
// releases the handle.
TFailureExplainer TFUNCCURVE::FailureExplainer(const TVALUELIST& list) {
  for (int order = 0; order <= 3; ++order) {
    if (List(order) != &list || Handle(order) == 0) continue;
    const engine::THandle h = Handle(order);
    return [h, name = list.GETNAME()](std::uint32_t i, double x) { return ExplainAgain(i, name, "x", x, h); };
  }
  return {};
}

std::optional<std::pair<double, double>> TFUNCCURVE::ParameterRange() const { return std::nullopt; }

std::vector<std::string> TFUNCCURVE::TableColumns() const {
  std::vector<std::string> columns{"x"};
  for (const TVALUELIST* list : Lists()) columns.push_back(list->GETNAME() + "(x)");
  return columns;
}

}  // namespace vantrel::curves
