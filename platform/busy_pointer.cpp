/*
 * Constructor and destructor pass true and false to one process-wide handler, kept in a
 * function-local static so that it exists before its first use.
 */
#include "platform/busy_pointer.h"

#include <utility>

namespace vantrel::platform {
namespace {

std::function<void(bool)>& Handler() {
  static std::function<void(bool)> handler;
  return handler;
}

}  // namespace

BusyPointer::BusyPointer() {
  if (Handler()) Handler()(true);
}

BusyPointer::~BusyPointer() {
  if (Handler()) Handler()(false);
}

void SetBusyPointerHandler(std::function<void(bool)> handler) { Handler() = std::move(handler); }

}  // namespace vantrel::platform
