// The parser object: stored functions under numeric handles, the named
// variables that terms may use, and one error state (code, position, info).
#pragma once
#include <cstdint>
#include <string>

#include "engine/error_info.h"
#include "engine/function_tape.h"
#include "engine/render_errors.h"
#include "engine/term_tree.h"

namespace vantrel::engine {

using THandle = std::uint32_t;

// Error codes recorded by the engine.
enum : std::uint8_t {
  kErrNone = 0,
  kErrVarNotFound = 101,
  kErrBadVarName = 102,
  kErrBadHandle = 103,
  kErrVarExists = 104,
  kErrOpenBracket = 105,
  kErrCloseBracket = 106,
  kErrDivByZero = 107,
  kErrValueExpected = 108,
  kErrOperatorExpected = 109,
  kErrUnknownFunction = 110,
  kErrRendering = 111,
  kErrBadFunctionCall = 112,
  kErrNumberFormat = 113,
  kErrVarNameTooLong = 114,
  kErrInitialization = 115,
  kErrBadPowerBase = 116,
  kErrOverflow = 117,
  kErrOutOfRange = 118,
  kErrVarInUse = 119,
  kErrNegTrunc = 120,
  kErrBadPower = 121,
  kErrParser = 122,
  kErrCannotDerivate = 123,
};

// Longest normalized term that parsing accepts.
inline constexpr int kMaxTermLength = 254;

struct TFUNCENTRY {
  TFUNCENTRY* NEXT = nullptr;  // older
  TFUNCENTRY* PREV = nullptr;  // newer
  THandle HANDLE = 0;
  TTermPtr ROOT;
  // ROOT flattened for evaluation; null when ROOT is too deep for it.
  std::unique_ptr<TFunctionTape> TAPE;
};

struct TVARENTRY {
  TVARENTRY* NEXT = nullptr;  // older
  TVARENTRY* PREV = nullptr;  // newer
  std::string NAME;
  double VALUE = 0.0;
  std::uint32_t USECOUNT = 0;
};

class TPARSER {
 public:
  TFUNCENTRY* PFUNCLIST = nullptr;  // newest function
  TVARENTRY* PVARLIST = nullptr;    // newest variable
  TErrorInfo LASTERRORINFO;
  std::uint8_t LASTERROR = 0;
  std::int16_t LASTERRORPOS = -1;
  // The evaluation failure on its way up the tree, if any.
  TRaise Raised = TRaise::None;
  // Changes whenever a variable may have changed: values shared between
  // programs (TMemoSlot) hold only for the epoch they were computed in.
  std::uint64_t Epoch = 1;
  // Nodes a derivative may still copy; see DERIVATEFUNCTION.
  static constexpr std::int64_t kDeriveBudget = 1000000;
  std::int64_t DeriveBudget = kDeriveBudget;

  TPARSER() = default;  // INIT
  ~TPARSER();           // DONE
  TPARSER(const TPARSER&) = delete;
  TPARSER& operator=(const TPARSER&) = delete;

  // Error state.
  void SETLASTERROR(std::uint8_t code, std::int16_t position, std::string info);
  // The same for a short fixed info text, without a temporary string.
  void SETLASTERROR(std::uint8_t code, std::int16_t position, const char* info) {
    LASTERROR = code;
    LASTERRORPOS = position;
    LASTERRORINFO.assign(info);
  }
  void SETLASTERRORID(std::uint8_t code) { LASTERROR = code; }
  void SETLASTERRORPOS(std::int16_t position) { LASTERRORPOS = position; }
  void SETLASTERRORINFO(std::string info);
  std::uint8_t GETLASTERROR() const { return LASTERROR; }
  // language: a value of resources/languages.h; an unknown one gives the fallback.
  std::string GETLASTERRORSTR(std::uint8_t language) const;

  // Marks an evaluation failure as in flight.
  void Raise(TRaise kind) { Raised = kind; }

  // Functions.
  std::uint8_t CREATEFUNCTION(const std::string& term, THandle& handle);
  THandle DERIVATEFUNCTION(THandle handle, const std::string& varName);
  double RENDERFUNCTION(THandle handle);
  std::string GETFUNCTIONTERM(THandle handle, std::uint8_t decimals);      // cut to 255 bytes
  std::string GETFULLFUNCTIONTERM(THandle handle, std::uint8_t decimals);  // uncut
  std::uint8_t CLEARFUNCTION(THandle handle);
  THandle ADDFUNC(TTermPtr root);
  std::uint8_t REMOVEFUNC(THandle handle);
  void REMOVEALLFUNCS();
  TTERMITEM* FUNCFROMHANDLE(THandle handle) const;
  // The stored function's entry, with its compiled program; null for none.
  TFUNCENTRY* EntryFromHandle(THandle handle) const;

  // Variables.
  std::uint8_t CREATEVAR(const std::string& name, double value);
  std::uint8_t SETVAR(const std::string& name, double value);
  std::uint8_t GETVAR(const std::string& name, double& value);
  std::uint8_t CLEARVAR(const std::string& name);
  void CLEARFREEVARS();
  TVARENTRY* VARFROMNAME(const std::string& name) const;
  TVARENTRY* USEVAR(const std::string& name);
  void UNUSEVAR(const std::string& name);

  void CLEARALL();

  // The text as parsing sees it: blanks removed, ")(" turned into ")*(".
  static std::string NormalizeTerm(const std::string& term);

 private:
  // Folds and packs a new tree; false (tree destroyed) when folding raised.
  bool FoldAndPack(TTermPtr& root);
  // Turns a failure in flight into its code; false when nothing was in flight.
  bool CatchRaised();
  // Unlinks and frees a variable entry.
  void FreeVar(TVARENTRY* entry);
};

// The per-sample path, inline so that the unit functions cost no extra calls.

inline TFUNCENTRY* TPARSER::EntryFromHandle(THandle handle) const {
  for (TFUNCENTRY* e = PFUNCLIST; e; e = e->NEXT)
    if (e->HANDLE == handle) return e;
  return nullptr;
}

inline TVARENTRY* TPARSER::VARFROMNAME(const std::string& name) const {
  // Names are short: a byte loop beats a call to memcmp once per sample.
  const std::size_t n = name.size();
  const char* text = name.data();
  for (TVARENTRY* e = PVARLIST; e; e = e->NEXT) {
    if (e->NAME.size() != n) continue;
    const char* other = e->NAME.data();
    std::size_t i = 0;
    while (i < n && other[i] == text[i]) ++i;
    if (i == n) return e;
  }
  return nullptr;
}

inline std::uint8_t TPARSER::SETVAR(const std::string& name, double value) {
  SETLASTERRORID(0);
  ++Epoch;
  if (TVARENTRY* e = VARFROMNAME(name)) e->VALUE = value;
  else SETLASTERROR(kErrVarNotFound, -1, name);
  return LASTERROR;
}

inline double TPARSER::RENDERFUNCTION(THandle handle) {
  SETLASTERRORID(0);
  const TFUNCENTRY* entry = EntryFromHandle(handle);
  if (!entry || !entry->ROOT) {
    SETLASTERRORID(kErrBadHandle);
    return 0.0;
  }
  Raised = TRaise::None;
  if (entry->TAPE) return entry->TAPE->Run(*this);
  const double value = entry->ROOT->RENDER(*this);
  if (Raised != TRaise::None) CatchRaised();
  return LASTERROR == 0 ? value : 0.0;
}

}  // namespace vantrel::engine
