// The wait pointer while a long computation runs on the window thread (the
// point searches): shown for the lifetime of a BusyPointer, where a window
// system has said how; without one (vantrel-cli) nothing happens.
#pragma once
#include <functional>

namespace vantrel::platform {

class BusyPointer {
 public:
  BusyPointer();
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

// How the window system shows (true) and takes back (false) the wait
// pointer; an empty function for none.
void SetBusyPointerHandler(std::function<void(bool)> handler);

}  // namespace vantrel::platform
