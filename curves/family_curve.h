// A function family f(x,t): one member list per step of t, the members
// cycling through the ten curve colours.
#pragma once
#include <optional>
#include <string>

#include "curves/curve.h"
#include "engine/parser.h"

namespace vantrel::curves {

class TFAMILYCURVE : public TCURVE {
 public:
  TFAMILYCURVE(const std::string& term, TCURVEOWNER* owner, const settings::TSETTINGS& settings);
  ~TFAMILYCURVE() override;

  std::uint8_t MAKEFUNCTIONS() override;
  void FREEFUNCTIONS() override;
  bool NEEDSUPDATE(const settings::TSETTINGS& settings) override;
  void CALCULATE() override;
  std::uint16_t GETKIND() const override { return kKindFamily; }
  void SETCOMMANDS(TCURVECOMMANDS& commands) const override { ++commands.curves; }
  bool EXPORT(std::uint16_t format, TExportFile& file) override;
  void SHOWERRORS() override;
  std::vector<TFailureList> FailureLists() override;
  TFailureExplainer FailureExplainer(const TVALUELIST& list) override;
  std::optional<std::pair<double, double>> ParameterRange() const override;
  std::vector<std::string> TableColumns() const override;

  const std::string& Term() const { return TERM; }
  engine::THandle Handle() const { return FunctionHandle; }
  // The family parameters of the last calculation.

 private:
  // The settings of a calculation that ran out of memory: the same settings
  // would only fail again.
  struct TFailedCalculation {
    settings::TFAMILYRANGE family;
    std::uint32_t values;
    double xMin, xMax;
    bool Matches(const settings::TSETTINGS& settings) const;
  };
  void OutOfMemory();

  std::string TERM;
  engine::THandle FunctionHandle = 0;
  settings::TFAMILYRANGE LastRange;
  std::optional<TFailedCalculation> Failed;
};

}  // namespace vantrel::curves
