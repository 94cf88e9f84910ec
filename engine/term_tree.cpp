// Node life cycle, child list handling, copying, packing and unpacking.
#include "engine/term_tree.h"

#include <cstdlib>

#include "common/invariant.h"
#include "engine/parser_object.h"

namespace vantrel::engine {

// Manages the nodes of a term tree. A parent points to its first child only, and the sisters form
// a doubly linked list; inside a tree the links own the nodes, outside it a TTermPtr does. PACK
// drops levels that change nothing, and UNPACK puts back the strict order of bracket, product and
// chain. DONE frees a whole subtree, REMOVE a single node, and variable nodes keep the use count
// of their entry in step through copying and freeing.
void TTermDone::operator()(TTERMITEM* node) const {
  if (node) node->DONE();
}

const char* FunctionName(std::uint8_t funcId) {
  static const char* const names[kFuncCount] = {nullptr, "sin", "cos",  "tan", "arcsin", "arccos", "arctan",
                                                "abs",   "sqr", "sqrt", "ln",  "exp",    "int",    "frac"};
  return funcId < kFuncCount ? names[funcId] : nullptr;
}

// --- TTERMITEM ------------------------------------------------------------

void TTERMITEM::DONE() {
  while (FIRSTCHILD) {
    TTERMITEM* child = FIRSTCHILD;
    // The child leaves the list before it is freed, so the list never points to a dead node.
    FIRSTCHILD = child->NEXTSISTER;
    child->DONE();
  }
  REMOVE();
}

void TTERMITEM::REMOVE() { delete this; }

std::uint8_t TTERMITEM::GETTYPE() const { return kTermItem; }

// Takes one non-null node and appends it; a sister list hanging on it would be cut off. Finding
// the end walks all children.
void TTERMITEM::ADD(TTermPtr node) {
  TTERMITEM* n = node.release();
  n->NEXTSISTER = nullptr;
  if (!FIRSTCHILD) {
    n->PREVSISTER = nullptr;
    FIRSTCHILD = n;
    return;
  }
  TTERMITEM* last = FIRSTCHILD;
  while (last->NEXTSISTER) last = last->NEXTSISTER;
  last->NEXTSISTER = n;
  n->PREVSISTER = last;
}

TTermPtr TTERMITEM::COPY() const { return CopyChildren(); }

// Returns the first node of a linked sister list. Such a list is meant for AdoptChildren, as
// InsertFirst and Replace assert a single node.
TTermPtr TTERMITEM::CopyChildren() const {
  TTermPtr head;
  TTERMITEM* tail = nullptr;
  for (const TTERMITEM* c = FIRSTCHILD; c; c = c->NEXTSISTER) {
    TTERMITEM* copy = c->COPY().release();
    copy->PREVSISTER = tail;
    copy->NEXTSISTER = nullptr;
    if (tail) tail->NEXTSISTER = copy;
    else head.reset(copy);
    tail = copy;
  }
  return head;
}

// Overwrites FIRSTCHILD, so the node must have no children yet.
void TTERMITEM::AdoptChildren(TTermPtr first) {
  FIRSTCHILD = first.release();
  if (FIRSTCHILD) FIRSTCHILD->PREVSISTER = nullptr;
}

bool TTERMITEM::CANPRERENDER() const {
  for (const TTERMITEM* c = FIRSTCHILD; c; c = c->NEXTSISTER)
    if (!c->CANPRERENDER()) return false;
  return true;
}

bool TTERMITEM::ISREMOVABLE() const { return !FIRSTCHILD || !FIRSTCHILD->NEXTSISTER; }

bool TTERMITEM::IsChild(const TTERMITEM* node) const {
  // Looks only at the neighbouring links, in both directions, so the cost does not grow with the
  // list.
  if (!node || (node->PREVSISTER ? node->PREVSISTER->NEXTSISTER != node : FIRSTCHILD != node)) return false;
  return !node->NEXTSISTER || node->NEXTSISTER->PREVSISTER == node;
}

// The caller becomes the owner, and dropping the result frees the subtree. The child's links are
// cleared, so a loop must read NEXTSISTER beforehand.
TTermPtr TTERMITEM::Unlink(TTERMITEM* child) {
  VANTREL_ASSERT(IsChild(child));
  if (child->PREVSISTER) child->PREVSISTER->NEXTSISTER = child->NEXTSISTER;
  else FIRSTCHILD = child->NEXTSISTER;
  if (child->NEXTSISTER) child->NEXTSISTER->PREVSISTER = child->PREVSISTER;
  child->PREVSISTER = child->NEXTSISTER = nullptr;
  return TTermPtr(child);
}

void TTERMITEM::InsertFirst(TTermPtr node) {
  TTERMITEM* n = node.release();
  VANTREL_ASSERT(!n->PREVSISTER && !n->NEXTSISTER);  // a single node, not a list
  n->PREVSISTER = nullptr;
  n->NEXTSISTER = FIRSTCHILD;
  if (FIRSTCHILD) FIRSTCHILD->PREVSISTER = n;
  FIRSTCHILD = n;
}

// The new node takes over the place and both neighbours; the old child comes back with its own
// subtree intact.
TTermPtr TTERMITEM::Replace(TTERMITEM* child, TTermPtr replacement) {
  VANTREL_ASSERT(IsChild(child));
  TTERMITEM* n = replacement.release();
  VANTREL_ASSERT(!n->PREVSISTER && !n->NEXTSISTER);  // a single node, not a list
  n->PREVSISTER = child->PREVSISTER;
  n->NEXTSISTER = child->NEXTSISTER;
  if (n->PREVSISTER) n->PREVSISTER->NEXTSISTER = n;
  else FIRSTCHILD = n;
  if (n->NEXTSISTER) n->NEXTSISTER->PREVSISTER = n;
  child->PREVSISTER = child->NEXTSISTER = nullptr;
  return TTermPtr(child);
}

// Packing runs from the leaves up; a neutral child gives its place to its only child.
void TTERMITEM::PACK() {
  TTERMITEM* c = FIRSTCHILD;
  while (c) {
    c->PACK();
    // The base ISREMOVABLE also accepts a node without children, so the second test keeps leaves
    // in place.
    if (c->ISREMOVABLE() && c->FIRSTCHILD) {
      TTERMITEM* only = c->FIRSTCHILD;
      // The grandchild is detached first, so that it has one owner when it moves up and is not
      // freed with c.
      c->FIRSTCHILD = nullptr;
      only->PREVSISTER = only->NEXTSISTER = nullptr;
      TTermPtr old = Replace(c, TTermPtr(only));
      old.release()->REMOVE();
      // The loop goes on from the node that moved up, since c is gone. Its own subtree was already
      // packed by the call above.
      c = only;
    }
    c = c->NEXTSISTER;
  }
}

// Wraps every child that `keep` does not accept into a new node made by `wrap`.
template <typename Keep, typename Wrap>
static void UnpackChildren(TTERMITEM& node, Keep keep, Wrap wrap) {
  for (TTERMITEM* c = node.FIRSTCHILD; c; c = c->NEXTSISTER) {
    if (!keep(c->GETTYPE())) {
      TTERMITEM* wrapper = wrap(c->START).release();
      wrapper->START = c->START;
      TTermPtr child = node.Replace(c, TTermPtr(wrapper));
      wrapper->FIRSTCHILD = child.release();
      // The recursion must enter the wrapper, which builds the remaining levels: a number under a
      // bracket gets a product, that product's UNPACK adds a chain, and there the number may stay.
      c = wrapper;
    }
    c->UNPACK();
  }
}

// --- TBRACKET ---------------------------------------------------------------

TTermPtr TBRACKET::QUICKINIT(std::int16_t start, TTermPtr firstChild, std::uint8_t funcId) {
  auto* node = new TBRACKET(start);
  node->AdoptChildren(std::move(firstChild));
  node->FUNCID = funcId;
  return TTermPtr(node);
}

TTermPtr TBRACKET::COPY() const { return QUICKINIT(START, CopyChildren(), FUNCID); }

// A function must keep its bracket even around one child, or sin(x) would become x.
bool TBRACKET::ISREMOVABLE() const { return TTERMITEM::ISREMOVABLE() && FUNCID == 0; }

void TBRACKET::UNPACK() {
  UnpackChildren(
      *this, [](std::uint8_t t) { return t == kPlusMinus; },
      [](std::int16_t start) { return TPLUSMINUS::QUICKINIT(start, nullptr, 0); });
}

// --- TPLUSMINUS -------------------------------------------------------------

TTermPtr TPLUSMINUS::QUICKINIT(std::int16_t start, TTermPtr firstChild, std::uint8_t sign) {
  auto* node = new TPLUSMINUS(start);
  node->AdoptChildren(std::move(firstChild));
  node->VORZEICHEN = sign;
  return TTermPtr(node);
}

TTermPtr TPLUSMINUS::COPY() const { return QUICKINIT(START, CopyChildren(), VORZEICHEN); }

// The sign keeps the node alive: -x stays a product with one child.
bool TPLUSMINUS::ISREMOVABLE() const { return TTERMITEM::ISREMOVABLE() && VORZEICHEN == 0; }

void TPLUSMINUS::UNPACK() {
  UnpackChildren(
      *this, [](std::uint8_t t) { return t == kMalGet; },
      [](std::int16_t start) { return TMALGET::QUICKINIT(start, nullptr, 0); });
}

// --- TMALGET ------------------------------------------------------------------

TTermPtr TMALGET::QUICKINIT(std::int16_t start, TTermPtr firstChild, std::uint8_t division) {
  auto* node = new TMALGET(start);
  node->AdoptChildren(std::move(firstChild));
  node->DIVISION = division;
  return TTermPtr(node);
}

TTermPtr TMALGET::COPY() const { return QUICKINIT(START, CopyChildren(), DIVISION); }

// Likewise 1/x stays a chain with one operand.
bool TMALGET::ISREMOVABLE() const { return TTERMITEM::ISREMOVABLE() && DIVISION == 0; }

// Products and chains inside a chain get a plain bracket: the packed exponent of x^(-2) is a
// signed product and becomes a bracket again.
void TMALGET::UNPACK() {
  UnpackChildren(
      *this, [](std::uint8_t t) { return t == kVar || t == kZahl || t == kBracket; },
      [](std::int16_t start) { return TBRACKET::QUICKINIT(start, nullptr, 0); });
}

// --- TZAHL --------------------------------------------------------------------

TTermPtr TZAHL::QUICKINIT(std::int16_t start, double value) {
  auto* node = new TZAHL(start);
  node->WERT = value;
  return TTermPtr(node);
}

TTermPtr TZAHL::COPY() const { return QUICKINIT(START, WERT); }

// --- TVAR -----------------------------------------------------------------------

TTermPtr TVAR::COPY() const {
  auto* node = new TVAR(START);
  node->THEVAR = THEVAR;
  // A copy is one more user of the same entry, not a new variable.
  if (THEVAR) ++THEVAR->USECOUNT;
  return TTermPtr(node);
}

void TVAR::Release() {
  if (THEVAR) --THEVAR->USECOUNT;
  // Clearing the pointer makes a second call do nothing, so the count drops once even when both
  // DONE and REMOVE release the node.
  THEVAR = nullptr;
}

void TVAR::DONE() {
  Release();
  TTERMITEM::DONE();
}

// Needed beside DONE because REMOVE can also be called on its own.
void TVAR::REMOVE() {
  Release();
  TTERMITEM::REMOVE();
}

}  // namespace vantrel::engine
