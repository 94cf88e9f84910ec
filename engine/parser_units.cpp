// The unit functions: the only way the rest of the program uses the engine.
#include "engine/parser.h"

namespace vantrel::engine {

// At namespace scope, so that reaching it needs no guard check. Not constinit:
// clang (the fuzz build) cannot initialize its std::string as a constant.
TPARSER gGlobalParser;

namespace {
TPARSER& Clean() { return detail::CleanGlobalParser(); }
}  // namespace

std::uint8_t ParserCreateFunction(const std::string& term, THandle& handle) {
  return Clean().CREATEFUNCTION(term, handle);
}

std::uint8_t ParserClearFunction(THandle& handle) {
  const std::uint8_t code = Clean().CLEARFUNCTION(handle);
  handle = 0;
  return code;
}

THandle ParserDerivateFunction(THandle handle, const std::string& varName) {
  return Clean().DERIVATEFUNCTION(handle, varName);
}

double ParserRenderFunction(THandle handle) { return Clean().RENDERFUNCTION(handle); }

std::string ParserGetFunctionTerm(THandle handle, std::uint8_t decimals) {
  return Clean().GETFUNCTIONTERM(handle, decimals);
}

std::string ParserGetFullFunctionTerm(THandle handle, std::uint8_t decimals) {
  return Clean().GETFULLFUNCTIONTERM(handle, decimals);
}

std::string ParserGetLastErrorStr(std::uint8_t language) { return gGlobalParser.GETLASTERRORSTR(language); }

std::uint8_t ParserCreateVar(const std::string& name, double value) { return Clean().CREATEVAR(name, value); }

void ParserClearFreeVars() { Clean().CLEARFREEVARS(); }

}  // namespace vantrel::engine
