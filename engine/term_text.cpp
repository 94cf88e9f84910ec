// Term text: every bracket level written out, numbers with a fixed number of
// decimals, function names in lower case. Needs the canonical (unpacked) shape.
#include "common/number_format.h"
#include "engine/parser_object.h"

namespace vantrel::engine {
namespace {

// Turns a tree back into text by recursion: each level joins the texts of its children, and the
// parent writes the sign or slash that a child's flag asks for. A node therefore never writes its
// own flag. The flag is read without regard to the level, so in a packed tree a divided chain
// directly under a bracket would come out with a minus.
std::uint8_t FlagOf(const TTERMITEM* node) {
  switch (node->GETTYPE()) {
    case kPlusMinus: return static_cast<const TPLUSMINUS*>(node)->VORZEICHEN;
    case kMalGet: return static_cast<const TMALGET*>(node)->DIVISION;
    default: return 0;
  }
}

}  // namespace

std::string TZAHL::GETTERM(TPARSER&, std::uint8_t decimals) const { return FormatTermNumber(WERT, decimals); }

std::string TVAR::GETTERM(TPARSER&, std::uint8_t) const { return THEVAR ? THEVAR->NAME : std::string(); }

std::string TMALGET::GETTERM(TPARSER& p, std::uint8_t decimals) const {
  std::string text;
  for (const TTERMITEM* c = FIRSTCHILD; c; c = c->NEXTSISTER) {
    if (c != FIRSTCHILD) text += '^';
    text += c->GETTERM(p, decimals);
  }
  return text;
}

std::string TPLUSMINUS::GETTERM(TPARSER& p, std::uint8_t decimals) const {
  std::string text;
  for (const TTERMITEM* c = FIRSTCHILD; c; c = c->NEXTSISTER) {
    const bool divides = FlagOf(c) == 1;
    // A divided first factor has no left neighbour, so it gets a written 1: flags 1 and 0 on a and
    // b give "1/a*b".
    if (c == FIRSTCHILD) text += divides ? "1/" : "";
    else text += divides ? '/' : '*';
    text += c->GETTERM(p, decimals);
  }
  return text;
}

std::string TBRACKET::GETTERM(TPARSER& p, std::uint8_t decimals) const {
  // Without children the result is empty text, without brackets or function name.
  if (!FIRSTCHILD) return {};
  std::string text;
  for (const TTERMITEM* c = FIRSTCHILD; c; c = c->NEXTSISTER) {
    const bool negative = FlagOf(c) == 1;
    if (c == FIRSTCHILD) text += negative ? "-" : "";
    else text += negative ? '-' : '+';
    text += c->GETTERM(p, decimals);
  }
  text = "(" + text + ")";
  if (FUNCID == kFuncNone) return text;
  if (const char* name = FunctionName(FUNCID)) return name + text;
  p.SETLASTERROR(kErrRendering, START, "Unknown function ID");
  throw ERENDER();
}

}  // namespace vantrel::engine
