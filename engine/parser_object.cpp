// The parser object: function and variable lists, the error state, and the
// operations that create, derive, evaluate, print and clear functions.
#include "engine/parser_object.h"

#include "common/bounded_text.h"
#include "engine/names.h"

namespace vantrel::engine {

// Keeps functions and variables in two doubly linked lists, newest first, behind one shared error
// state. A new term is normalized, parsed into a tree, folded and packed, then stored under a
// handle; a derivative is built from a stored tree and takes the same last steps. Public
// operations clear the error code first and then read LASTERROR to see whether a step failed.
// Failures raised while folding travel in Raised until they are turned into codes here. Use counts
// tie the lists together: a variable with a nonzero count is not cleared by name or in bulk.
int CodeOfRaise(TRaise kind) {
  switch (kind) {
    case TRaise::Overflow: return kErrOverflow;
    case TRaise::RangeCheck: return kErrOutOfRange;
    case TRaise::BadFunctionCall: return kErrBadFunctionCall;
    case TRaise::BadBasis: return kErrBadPowerBase;
    case TRaise::BadPower: return kErrBadPower;
    case TRaise::NegTrunc: return kErrNegTrunc;
    case TRaise::Render: return kErrRendering;
    case TRaise::FpDivByZero:
    case TRaise::DivByZero: return kErrDivByZero;
    case TRaise::BadInitError: return kErrInitialization;
    case TRaise::SpecificRenderVar:
    case TRaise::None: break;
  }
  return -1;
}

// CLEARALL spares variables whose use count is above zero, so the loop afterwards frees what is
// left regardless of the count.
TPARSER::~TPARSER() {
  CLEARALL();
  // Without stored trees no variable is in use any more.
  while (PVARLIST) FreeVar(PVARLIST);
}

void TPARSER::SETLASTERROR(std::uint8_t code, std::int16_t position, std::string info) {
  SETLASTERRORID(code);
  SETLASTERRORPOS(position);
  SETLASTERRORINFO(std::move(info));
}

void TPARSER::SETLASTERRORINFO(std::string info) {
  LASTERRORINFO = info.size() > kMaxText ? CutText(info) : std::move(info);
}

// Returns true even for a kind without a code of its own: SpecificRenderVar maps to -1, so the
// code already in LASTERROR stays. Position and info are left as recorded.
bool TPARSER::CatchRaised() {
  if (Raised == TRaise::None) return false;
  const int code = CodeOfRaise(Raised);
  if (code >= 0) LASTERROR = static_cast<std::uint8_t>(code);
  Raised = TRaise::None;
  return true;
}

// --- functions ----------------------------------------------------------------

std::string TPARSER::NormalizeTerm(const std::string& term) {
  std::string text;
  text.reserve(term.size() + 8);
  for (char c : term) {
    if (c == ' ') continue;
    // Blanks are dropped before this test, so "(a) (b)" also becomes "(a)*(b)".
    if (c == '(' && !text.empty() && text.back() == ')') text += '*';
    text += c;
  }
  return text;
}

// Raised is reset first because a leftover failure would be taken for one from this tree.
bool TPARSER::FoldAndPack(TTermPtr& root) {
  Raised = TRaise::None;
  root->PRERENDER(*this);
  if (CatchRaised()) {
    root.reset();
    return false;
  }
  root->PACK();
  return true;
}

std::uint8_t TPARSER::CREATEFUNCTION(const std::string& term, THandle& handle) {
  SETLASTERRORID(0);
  handle = 0;
  const std::string text = NormalizeTerm(term);
  if (text.empty()) {
    SETLASTERROR(kErrValueExpected, 1, "");
    return LASTERROR;
  }
  // The length counts after normalizing. A 300-character text is reported at position 255, with
  // characters 255 to 274 as info.
  if (static_cast<int>(text.size()) > kMaxTermLength) {
    // Positions are 8-bit: longer terms cannot be scanned.
    SETLASTERROR(kErrParser, kMaxTermLength + 1, text.substr(kMaxTermLength, 20));
    return LASTERROR;
  }
  // Positions are 1-based and the last one is included. Parsing reports failure through LASTERROR,
  // which is why it was cleared on entry.
  TTermPtr root = TBRACKET::INIT(*this, text, 1, static_cast<int>(text.size()));
  if (LASTERROR != 0) return LASTERROR;
  if (!FoldAndPack(root)) return LASTERROR;
  handle = ADDFUNC(std::move(root));
  return LASTERROR;
}

THandle TPARSER::DERIVATEFUNCTION(THandle handle, const std::string& varName) {
  SETLASTERRORID(0);
  const TTERMITEM* root = FUNCFROMHANDLE(handle);
  if (!root) {
    SETLASTERRORID(kErrBadHandle);
    return 0;
  }
  TTermPtr derived;
  // The budget is refilled for each call, so one large derivative does not shorten the next.
  DeriveBudget = kDeriveBudget;
  try {
    derived = root->DERIVATE(*this, varName);
  } catch (const ERENDER&) {
    SETLASTERRORID(kErrRendering);
    return 0;
  }
  if (LASTERROR != 0) return 0;
  if (!FoldAndPack(derived)) return 0;
  return ADDFUNC(std::move(derived));
}

std::string TPARSER::GETFUNCTIONTERM(THandle handle, std::uint8_t decimals) {
  return CutText(GETFULLFUNCTIONTERM(handle, decimals));
}

std::string TPARSER::GETFULLFUNCTIONTERM(THandle handle, std::uint8_t decimals) {
  SETLASTERRORID(0);
  TTERMITEM* root = FUNCFROMHANDLE(handle);
  if (!root) {
    SETLASTERRORID(kErrBadHandle);
    return {};
  }
  // The tree is stored packed, so it is unpacked for printing and packed again below, also after a
  // rendering error.
  root->UNPACK();
  std::string text;
  try {
    text = root->GETTERM(*this, decimals);
  } catch (const ERENDER&) {
    SETLASTERRORID(kErrRendering);
    text.clear();
  }
  root->PACK();
  return text;
}

std::uint8_t TPARSER::CLEARFUNCTION(THandle handle) {
  SETLASTERRORID(0);
  // The code is saved because the next call overwrites the whole error state, position and info
  // included.
  const std::uint8_t code = REMOVEFUNC(handle);
  SETLASTERROR(code, -1, "");
  return code;
}

THandle TPARSER::ADDFUNC(TTermPtr root) {
  auto* entry = new TFUNCENTRY;
  entry->ROOT = std::move(root);
  // Handles count up from the newest entry: with 1, 2 and 3 stored, clearing 1 makes the next
  // handle 4, but clearing 3 gives 3 out again. An empty list restarts at 1.
  entry->HANDLE = PFUNCLIST ? PFUNCLIST->HANDLE + 1 : 1;
  entry->NEXT = PFUNCLIST;
  if (PFUNCLIST) PFUNCLIST->PREV = entry;
  PFUNCLIST = entry;
  // What is worth sharing depends on all programs: each is compiled again,
  // the oldest first (a derivative relies on what its function computed).
  std::vector<TFUNCENTRY*> entries;
  for (TFUNCENTRY* e = PFUNCLIST; e; e = e->NEXT) entries.insert(entries.begin(), e);
  std::vector<const TTERMITEM*> roots;
  for (TFUNCENTRY* e : entries) roots.push_back(e->ROOT.get());
  TSharingPlan plan(roots);
  for (TFUNCENTRY* e : entries) e->TAPE = TFunctionTape::Compile(*e->ROOT, &plan);
  return entry->HANDLE;
}

TTERMITEM* TPARSER::FUNCFROMHANDLE(THandle handle) const {
  const TFUNCENTRY* e = EntryFromHandle(handle);
  return e ? e->ROOT.get() : nullptr;
}

// Does not reset LASTERROR, so CLEARFUNCTION and REMOVEALLFUNCS' caller CLEARALL do that
// beforehand.
std::uint8_t TPARSER::REMOVEFUNC(THandle handle) {
  TFUNCENTRY* entry = PFUNCLIST;
  while (entry && entry->HANDLE != handle) entry = entry->NEXT;
  if (!entry || !entry->ROOT) {
    SETLASTERRORID(kErrBadHandle);
    return LASTERROR;
  }
  entry->ROOT.reset();
  if (entry->PREV) entry->PREV->NEXT = entry->NEXT;
  if (entry->NEXT) entry->NEXT->PREV = entry->PREV;
  if (PFUNCLIST == entry) PFUNCLIST = entry->NEXT;
  delete entry;
  return LASTERROR;
}

void TPARSER::REMOVEALLFUNCS() {
  while (PFUNCLIST) REMOVEFUNC(PFUNCLIST->HANDLE);
}

// --- variables ------------------------------------------------------------------

TVARENTRY* TPARSER::USEVAR(const std::string& name) {
  TVARENTRY* e = VARFROMNAME(name);
  if (!e) {
    SETLASTERRORID(kErrVarNotFound);
    SETLASTERRORINFO(name);
    return nullptr;
  }
  ++e->USECOUNT;
  return e;
}

void TPARSER::UNUSEVAR(const std::string& name) {
  TVARENTRY* e = VARFROMNAME(name);
  if (!e) {
    SETLASTERRORID(kErrVarNotFound);
    SETLASTERRORINFO(name);
    return;
  }
  // The count is unsigned: decrementing 0 would wrap to 4294967295 and leave the variable looking
  // in use.
  if (e->USECOUNT > 0) --e->USECOUNT;
}

std::uint8_t TPARSER::CREATEVAR(const std::string& name, double value) {
  SETLASTERRORID(0);
  if (name.size() > kMaxText) {
    // Longer names could not be told apart in their 255-byte slot.
    SETLASTERROR(kErrVarNameTooLong, -1, name);
  } else if (VARFROMNAME(name)) {
    SETLASTERROR(kErrVarExists, -1, name);
  } else if (!name.empty() && IsNameStart(name[0])) {
    for (char c : name)
      if (!IsNameChar(c)) SETLASTERROR(kErrBadVarName, -1, name);
  }
  if (LASTERROR == 0) {
    // A new epoch invalidates values that programs share, since the set of variables changes.
    ++Epoch;
    auto* e = new TVARENTRY;
    e->NAME = name;
    e->VALUE = value;
    e->NEXT = PVARLIST;
    if (PVARLIST) PVARLIST->PREV = e;
    PVARLIST = e;
  }
  return LASTERROR;
}

std::uint8_t TPARSER::GETVAR(const std::string& name, double& value) {
  SETLASTERRORID(0);
  // When the name is not found, value keeps what the caller put there.
  if (TVARENTRY* e = VARFROMNAME(name)) value = e->VALUE;
  else SETLASTERROR(kErrVarNotFound, -1, name);
  return LASTERROR;
}

// Ignores USECOUNT; callers other than the destructor check it first.
void TPARSER::FreeVar(TVARENTRY* e) {
  ++Epoch;
  if (e->PREV) e->PREV->NEXT = e->NEXT;
  if (e->NEXT) e->NEXT->PREV = e->PREV;
  if (PVARLIST == e) PVARLIST = e->NEXT;
  delete e;
}

void TPARSER::CLEARFREEVARS() {
  SETLASTERRORID(0);
  for (TVARENTRY* e = PVARLIST; e;) {
    // Read before FreeVar, which deletes e.
    TVARENTRY* next = e->NEXT;
    if (e->USECOUNT == 0) FreeVar(e);
    e = next;
  }
}

std::uint8_t TPARSER::CLEARVAR(const std::string& name) {
  SETLASTERRORID(0);
  TVARENTRY* e = VARFROMNAME(name);
  if (!e) {
    SETLASTERROR(kErrVarNotFound, -1, name);
  } else if (e->USECOUNT > 0) {
    SETLASTERROR(kErrVarInUse, -1, name);
  } else {
    FreeVar(e);
  }
  return LASTERROR;
}

void TPARSER::CLEARALL() {
  SETLASTERRORID(0);
  // Functions go first, so that variables only their trees used are free by the next step.
  REMOVEALLFUNCS();
  CLEARFREEVARS();
}

}  // namespace vantrel::engine
