#include "curves/sampling.h"

namespace vantrel::curves {

double FunctionStep(double minimum, double maximum, std::uint32_t n) {
  return (maximum - minimum) / (static_cast<double>(n) - 1.0);
}

double PeriodStep(double minimum, double maximum, std::uint32_t n) {
  return (maximum - minimum) / static_cast<double>(n);
}

void SampleFunctionList(TVALUELIST& list, engine::THandle h, const std::string& variable, double start, double step) {
  list.SETINDEX(0);
  double x = start;
  const std::uint32_t n = list.GETCOUNT();
  for (std::uint32_t i = 0; i < n; ++i) {
    engine::ParserSetVar(variable, x);
    const double y = engine::ParserRenderFunction(h);
    list.Store(x, y, engine::ParserGetLastError());
    x += step;
  }
}

void SampleFunctionLists(const std::vector<TVALUELIST*>& lists, const std::vector<engine::THandle>& handles,
                         const std::string& variable, double start, double step) {
  for (TVALUELIST* list : lists) list->SETINDEX(0);
  if (lists.empty()) return;
  double x = start;
  const std::uint32_t n = lists.front()->GETCOUNT();
  for (std::uint32_t i = 0; i < n; ++i) {
    engine::ParserSetVar(variable, x);
    for (std::size_t k = 0; k < lists.size(); ++k) {
      const double y = engine::ParserRenderFunction(handles[k]);
      lists[k]->Store(x, y, engine::ParserGetLastError());
    }
    x += step;
  }
}

void SampleFunctionAt(TVALUELIST& list, const TVALUELIST& positions, engine::THandle h, const std::string& variable) {
  list.SETINDEX(0);
  const double* xs = positions.XData();
  const std::uint32_t n = list.GETCOUNT() < positions.GETCOUNT() ? list.GETCOUNT() : positions.GETCOUNT();
  for (std::uint32_t i = 0; i < n; ++i) {
    engine::ParserSetVar(variable, xs[i]);
    const double y = engine::ParserRenderFunction(h);
    list.Store(xs[i], y, engine::ParserGetLastError());
  }
}

}  // namespace vantrel::curves
