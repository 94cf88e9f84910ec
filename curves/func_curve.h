// An ordinary function f(x), with f', f'' and f''' as DERIVATIONSET asks, and
// the analyses that only this kind offers: roots, turning and saddle points,
// the integral.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "curves/curve.h"
#include "curves/point_list.h"
#include "engine/parser.h"

namespace vantrel::curves {

class TFUNCCURVE : public TCURVE {
 public:
  // Parses the term, builds the derivatives and samples; throws
  // ESCHAUBILDINITFAILED (after its message) when no curve can be made.
  TFUNCCURVE(const std::string& term, TCURVEOWNER* owner, const settings::TSETTINGS& settings);
  ~TFUNCCURVE() override;

  std::uint8_t MAKEFUNCTIONS() override;
  void FREEFUNCTIONS() override;
  void CALCULATE() override;
  std::uint16_t GETKIND() const override { return kKindFunction; }
  void SETCOMMANDS(TCURVECOMMANDS& commands) const override {
    ++commands.curves;
    ++commands.functions;
  }
  bool EXPORT(std::uint16_t format, TExportFile& file) override;
  void SHOWERRORS() override;
  std::vector<TFailureList> FailureLists() override;
  TFailureExplainer FailureExplainer(const TVALUELIST& list) override;
  std::optional<std::pair<double, double>> ParameterRange() const override;
  std::vector<std::string> TableColumns() const override;

  // Sign changes of L (samples of h), bisected; with TOUCHINGZEROS also the
  // zeros that touch the axis. Null when L is null or empty.
  virtual std::unique_ptr<TPOINTLIST> FINDZEROS(std::uint16_t mode, TVALUELIST* L, engine::THandle h);
  virtual void SHOWROOTS();
  virtual void SHOWTURNINGPOINTS();
  virtual void SHOWSADDLEPOINTS();
  virtual void SHOWINTEGRAL();

  const std::string& Term() const { return TERM; }
  engine::THandle Handle(int order) const { return Handles[order]; }
  // The list of f (0), f' (1), f'' (2) or f''' (3), or null.
  TVALUELIST* List(int order) const { return ValueLists[order]; }

 private:
  // The result dialog of a point search (dialog 204); `after` gives a note
  // that follows a point's line (none when it is empty).
  void ShowPointResult(const TPOINTLIST* P, std::uint32_t titleTextId,
                       const std::function<std::string(double)>& after = {});
  // Scans a derivative for sign changes (turning and saddle points): uses the
  // curve's own list of that order or a temporary "Temp fd1" list of g.
  void ShowDerivativeZeros(int order, std::uint32_t titleTextId);

  std::string TERM;
  engine::THandle Handles[4] = {0, 0, 0, 0};  // f, f', f'', f'''
  TVALUELIST* ValueLists[4] = {nullptr, nullptr, nullptr, nullptr};
};

}  // namespace vantrel::curves
