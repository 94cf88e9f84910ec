// The expression engine as the rest of the program uses it: the one parser
// object and the unit functions that forward to it. Every unit function except
// the two error getters starts with a clean error state (0, -1, "").
#pragma once
#include <cstdint>
#include <string>

#include "engine/parser_object.h"

namespace vantrel::engine {

// The program's parser object, alive for the whole run.
extern TPARSER gGlobalParser;
inline TPARSER& GlobalParser() { return gGlobalParser; }

namespace detail {
inline TPARSER& CleanGlobalParser() {
  TPARSER& p = gGlobalParser;
  p.LASTERROR = 0;
  p.LASTERRORPOS = -1;
  if (!p.LASTERRORINFO.empty()) p.LASTERRORINFO.clear();
  return p;
}
}  // namespace detail

std::uint8_t ParserCreateFunction(const std::string& term, THandle& handle);
std::uint8_t ParserClearFunction(THandle& handle);  // zeroes handle in every case
THandle ParserDerivateFunction(THandle handle, const std::string& varName);
double ParserRenderFunction(THandle handle);
std::string ParserGetFunctionTerm(THandle handle, std::uint8_t decimals);
// The same text without the cut at 255 bytes (for vantrel-cli).
std::string ParserGetFullFunctionTerm(THandle handle, std::uint8_t decimals);
inline std::uint8_t ParserGetLastError() { return gGlobalParser.GETLASTERROR(); }
std::string ParserGetLastErrorStr(std::uint8_t language);
std::uint8_t ParserCreateVar(const std::string& name, double value);
// Setting a variable and reading the error run once per sample: inline.
inline std::uint8_t ParserSetVar(const std::string& name, double value) {
  return detail::CleanGlobalParser().SETVAR(name, value);
}
void ParserClearFreeVars();

}  // namespace vantrel::engine
