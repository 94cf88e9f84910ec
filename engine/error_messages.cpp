// The error text in the language asked for: "Error 101 (pos. 5): Variable not found: "y"".
#include <string>

#include "common/bounded_text.h"
#include "engine/parser_object.h"
#include "resources/languages.h"

namespace vantrel::engine {
namespace {

// The text is a pointer to a member of ErrorTexts, so one table serves every language: the
// language's object is chosen only when the message is built.
struct Message {
  std::uint8_t code;
  const char* lang::ErrorTexts::*text;
  bool withInfo;
};

// Messages of the info codes end with the opening quotation mark.
constexpr Message kMessages[] = {
    {0, &lang::ErrorTexts::noError, false},           {101, &lang::ErrorTexts::varNotFound, true},
    {102, &lang::ErrorTexts::badVarName, true},       {103, &lang::ErrorTexts::badHandle, false},
    {104, &lang::ErrorTexts::varExists, true},        {105, &lang::ErrorTexts::openBracket, false},
    {106, &lang::ErrorTexts::closeBracket, false},    {107, &lang::ErrorTexts::divByZero, false},
    {108, &lang::ErrorTexts::valueExpected, false},   {109, &lang::ErrorTexts::operatorExpected, false},
    {110, &lang::ErrorTexts::unknownFunction, true},  {111, &lang::ErrorTexts::rendering, false},
    {112, &lang::ErrorTexts::badFunctionCall, false}, {113, &lang::ErrorTexts::numberFormat, false},
    {114, &lang::ErrorTexts::varNameTooLong, false},  {115, &lang::ErrorTexts::initialization, false},
    {116, &lang::ErrorTexts::badPowerBase, false},    {117, &lang::ErrorTexts::overflow, false},
    {118, &lang::ErrorTexts::outOfRange, false},      {119, &lang::ErrorTexts::varInUse, false},
    {120, &lang::ErrorTexts::negTrunc, false},        {121, &lang::ErrorTexts::badPower, false},
    {122, &lang::ErrorTexts::parser, true},           {123, &lang::ErrorTexts::cannotDerivate, true},
};
// Its code is never compared or printed: for a code missing from the table, such as 124, the
// message still shows 124, followed by this text.
constexpr Message kUnknown = {255, &lang::ErrorTexts::unknown, false};

const Message& MessageOf(std::uint8_t code) {
  for (const Message& m : kMessages)
    if (m.code == code) return m;
  return kUnknown;
}

}  // namespace

// Joins the error word, the code, an optional position and the message text. Code 107 without a
// position gives the error word, "107" and the divByZero text, with nothing between.
std::string TPARSER::GETLASTERRORSTR(std::uint8_t language) const {
  const lang::ErrorTexts& texts = lang::LanguageOf(language).texts->errors;
  std::string text = texts.error;
  text += std::to_string(LASTERROR);
  // -1 means that no position is known. The closing bracket is added here, so texts.position has
  // to bring the opening one.
  if (LASTERRORPOS != -1) {
    text += texts.position;
    text += std::to_string(LASTERRORPOS) + ")";
  }
  const Message& m = MessageOf(LASTERROR);
  text += texts.*m.text;
  // Closes the quotation the message text opened; an empty info leaves an empty pair of marks.
  if (m.withInfo) {
    text += LASTERRORINFO.view();
    text += '"';
  }
  return CutText(text);
}

}  // namespace vantrel::engine
