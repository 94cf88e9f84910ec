// A polar curve r(phi): one list of the points (r cos phi, r sin phi),
// n samples ending one step short of phi maximum.
#pragma once
#include <string>

#include "curves/curve.h"
#include "engine/parser.h"

namespace vantrel::curves {

class TPOLARCURVE : public TCURVE {
 public:
  TPOLARCURVE(const std::string& term, TCURVEOWNER* owner, const settings::TSETTINGS& settings);
  ~TPOLARCURVE() override;

  std::uint8_t MAKEFUNCTIONS() override;
  void FREEFUNCTIONS() override;
  bool NEEDSUPDATE(const settings::TSETTINGS& settings) override;
  void CALCULATE() override;
  std::uint16_t GETKIND() const override { return kKindPolar; }
  void SETCOMMANDS(TCURVECOMMANDS& commands) const override { ++commands.curves; }
  bool EXPORT(std::uint16_t format, TExportFile& file) override;
  void SHOWERRORS() override;
  std::vector<TFailureList> FailureLists() override;
  TFailureExplainer FailureExplainer(const TVALUELIST& list) override;
  std::optional<std::pair<double, double>> ParameterRange() const override;
  std::vector<std::string> TableColumns() const override;

  const std::string& Term() const { return TERM; }
  engine::THandle Handle() const { return FunctionHandle; }

 private:
  std::string TERM;
  engine::THandle FunctionHandle = 0;
  settings::TPOLARRANGE LastRange;
};

}  // namespace vantrel::curves
