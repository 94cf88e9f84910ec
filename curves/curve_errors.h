// The exceptions of the curve engine. Both are caught by the commands that
// create curves; their texts are carried, never shown.
#pragma once
#include <stdexcept>
#include <string>

namespace vantrel::curves {

class ESCHAUBILDEXCEPTION : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value list could not get memory for one of its arrays.
class EALLOCCURVEMEM : public ESCHAUBILDEXCEPTION {
 public:
  using ESCHAUBILDEXCEPTION::ESCHAUBILDEXCEPTION;
};

// A curve could not make its functions; no curve exists.
class ESCHAUBILDINITFAILED : public ESCHAUBILDEXCEPTION {
 public:
  ESCHAUBILDINITFAILED() : ESCHAUBILDEXCEPTION("VANTREL: Could not initialize graph") {}
};

}  // namespace vantrel::curves
