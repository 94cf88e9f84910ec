// A parameter curve x(t), y(t): one list of points sampled over the
// parameter t range, n samples ending one step short of t maximum.
#pragma once
#include <string>

#include "curves/curve.h"
#include "engine/parser.h"

namespace vantrel::curves {

// Each point needs both terms at the same t, so the two functions are made together and released
// together. The samples live in the base class's list; this class adds the terms, their handles
// and the range last sampled.
class TPARAMCURVE : public TCURVE {
 public:
  TPARAMCURVE(const std::string& termX, const std::string& termY, TCURVEOWNER* owner,
              const settings::TSETTINGS& settings);
  ~TPARAMCURVE() override;

  std::uint8_t MAKEFUNCTIONS() override;
  void FREEFUNCTIONS() override;
  bool NEEDSUPDATE(const settings::TSETTINGS& settings) override;
  void CALCULATE() override;
  std::uint16_t GETKIND() const override { return kKindParameter; }
  // Adds to the caller's count instead of setting it, so several curves can be counted in turn.
  void SETCOMMANDS(TCURVECOMMANDS& commands) const override { ++commands.curves; }
  bool EXPORT(std::uint16_t format, TExportFile& file) override;
  void SHOWERRORS() override;
  std::vector<TFailureList> FailureLists() override;
  TFailureExplainer FailureExplainer(const TVALUELIST& list) override;
  std::optional<std::pair<double, double>> ParameterRange() const override;
  std::vector<std::string> TableColumns() const override;

  // The terms as cut by the constructor, which may be shorter than the text passed in.
  const std::string& TermX() const { return TERMX; }
  const std::string& TermY() const { return TERMY; }
  // The curve keeps ownership of both handles; FREEFUNCTIONS releases them.
  engine::THandle HandleX() const { return XHandle; }
  engine::THandle HandleY() const { return YHandle; }

 private:
  std::string TERMX;
  std::string TERMY;
  engine::THandle XHandle = 0;
  engine::THandle YHandle = 0;
  // The t range of the last completed CALCULATE, which NEEDSUPDATE compares with the new settings.
  settings::TPARAMRANGE LastRange;
};

}  // namespace vantrel::curves
