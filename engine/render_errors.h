// Evaluation failures. The tree raises them cheaply: a guard records code,
// position and info in the parser, then marks the failure kind as in flight
// (TPARSER::Raised) and every node on the way up returns at once. A thrown C++
// exception would cost a hundred evaluations, and failing samples are common.
// The exception classes exist for the paths that really throw (a fault in a
// tree shape that no parse can produce) and to name the kinds.
#pragma once
#include <cstdint>
#include <stdexcept>

namespace vantrel::engine {

enum class TRaise : std::uint8_t {
  None,
  Overflow,           // floating-point overflow
  RangeCheck,         // a value that does not fit the integer it must become
  BadFunctionCall,    // EBADFUNCTIONCALL
  BadBasis,           // EBADBASIS
  BadPower,           // EBADPOWER
  NegTrunc,           // ENEGTRUNC
  Render,             // ERENDER
  FpDivByZero,        // floating-point division by zero
  DivByZero,          // division by zero
  BadInitError,       // EBADINITERROR
  SpecificRenderVar,  // ESPECIFICRENDERVARERROR
};

// Code that the parser records for a failure kind; -1: keep the recorded code.
int CodeOfRaise(TRaise kind);

class EPARSERERRORS : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  virtual TRaise Kind() const = 0;
};
class ERENDERERRORS : public EPARSERERRORS {
 public:
  using EPARSERERRORS::EPARSERERRORS;
};
class ERENDER : public ERENDERERRORS {
 public:
  ERENDER() : ERENDERERRORS("Parser: Rendering error") {}
  TRaise Kind() const override { return TRaise::Render; }
};

}  // namespace vantrel::engine
