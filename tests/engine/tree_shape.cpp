/*
 * Turns term trees into text, so that a test can compare a whole tree with one string, and counts
 * the nodes bound to a variable. Both walk depth first from FIRSTCHILD along NEXTSISTER and use
 * GETTYPE to choose the cast to the node's real type. Stored trees are reached through the
 * parser's handles or its function list.
 */
#include "tests/engine/tree_shape.h"

#include "common/number_format.h"

namespace vantrel::engine::enginetest {
namespace {

// Compares entries by address, not by name.
unsigned CountIn(const TTERMITEM* node, const TVARENTRY* entry) {
  unsigned n = 0;
  if (node->GETTYPE() == kVar && static_cast<const TVAR*>(node)->THEVAR == entry) ++n;
  for (const TTERMITEM* c = node->FIRSTCHILD; c; c = c->NEXTSISTER) n += CountIn(c, entry);
  return n;
}

}  // namespace

std::string Shape(const TTERMITEM* node, bool withStart) {
  if (!node) return "<null>";
  std::string text;
  switch (node->GETTYPE()) {
    case kBracket: text = "B" + std::to_string(static_cast<const TBRACKET*>(node)->FUNCID); break;
    case kPlusMinus: text = "P" + std::to_string(static_cast<const TPLUSMINUS*>(node)->VORZEICHEN); break;
    case kMalGet: text = "M" + std::to_string(static_cast<const TMALGET*>(node)->DIVISION); break;
    case kZahl: text = FormatG17(static_cast<const TZAHL*>(node)->WERT); break;
    case kVar: {
      const TVARENTRY* v = static_cast<const TVAR*>(node)->THEVAR;
      text = v ? v->NAME : "<unbound>";
      break;
    }
    // An unknown type stays visible in the text.
    default: text = "?" + std::to_string(node->GETTYPE()); break;
  }
  if (withStart) text += "@" + std::to_string(node->START);
  const int type = node->GETTYPE();
  // Inner nodes print their brackets even when empty, as "P0[]"; a number or variable prints them
  // only if it wrongly has children.
  if (type == kBracket || type == kPlusMinus || type == kMalGet || node->FIRSTCHILD) {
    text += "[";
    for (const TTERMITEM* c = node->FIRSTCHILD; c; c = c->NEXTSISTER) {
      if (c != node->FIRSTCHILD) text += ",";
      // The sibling list must stay doubly linked wherever it is walked.
      if (c->NEXTSISTER && c->NEXTSISTER->PREVSISTER != c) text += "<broken link>";
      text += Shape(c, withStart);
    }
    if (node->FIRSTCHILD && node->FIRSTCHILD->PREVSISTER) text += "<first has prev>";
    text += "]";
  }
  return text;
}

std::string StoredShape(const TPARSER& parser, THandle handle, bool withStart) {
  const TTERMITEM* root = parser.FUNCFROMHANDLE(handle);
  return root ? Shape(root, withStart) : "<none>";
}

unsigned CountVarNodes(const TPARSER& parser, const TVARENTRY* entry) {
  unsigned n = 0;
  for (const TFUNCENTRY* f = parser.PFUNCLIST; f; f = f->NEXT) n += CountIn(f->ROOT.get(), entry);
  return n;
}

// The error state is reset last, so that nothing the clearing reports remains.
void ResetGlobalParser() {
  TPARSER& p = GlobalParser();
  p.CLEARALL();
  p.CLEARFREEVARS();
  p.SETLASTERROR(0, -1, "");
}

}  // namespace vantrel::engine::enginetest
