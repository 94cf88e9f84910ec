#include "curves/curve_functions.h"

#include "curves/curve_environment.h"
#include "engine/constants.h"
#include "ids/strings.h"
#include "platform/msgbox.h"

namespace vantrel::curves {

void CreateCurveVariables(std::initializer_list<const char*> ownVariables) {
  engine::ParserCreateVar("pi", engine::kPi);
  engine::ParserCreateVar("e", engine::kE);
  for (const char* name : ownVariables) engine::ParserCreateVar(name, 0.0);
}

std::uint8_t ParseCurveTerm(const std::string& term, engine::THandle& handle) {
  handle = 0;
  const std::uint8_t code = engine::ParserCreateFunction(term, handle);
  if (code == 0) return 0;
  // Read the text before releasing: every unit function clears the error state.
  const std::string text = LastParserErrorText();
  ReleaseHandle(handle);
  LibraryMessage(ids::kStrParseErrorTitle, ids::kStrPlainArgument, {text}, platform::kMbIconCritical);
  return code;
}

void ReleaseHandle(engine::THandle& handle) {
  if (handle != 0) engine::ParserClearFunction(handle);
  handle = 0;
}

engine::THandle DeriveCurveFunction(engine::THandle h, std::string* reason) {
  engine::THandle derived = engine::ParserDerivateFunction(h, "x");
  if (derived != 0 && engine::ParserGetLastError() == 0) return derived;
  // Read the text before releasing: every unit function clears the error state.
  if (reason != nullptr) *reason = LastParserErrorText();
  ReleaseHandle(derived);
  return 0;
}

}  // namespace vantrel::curves
