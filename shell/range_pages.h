// The range dialogs (208 x/y, 209 family t, 212 parameter t, 229 phi) and
// the pages of the Ranges notebook (214, 224, 225, 226) share one procedure
// per kind of range. It fills the fields from the live ranges and answers
// APPLYPAGE (param: a settings::TRANGES*) by reading its fields in order,
// checking them and writing them into that record: 0 when all were valid,
// else 1 after the message of the first fault, with nothing written. OK as a
// dialog applies to the live ranges and closes whether or not that worked;
// OK sent to a page applies to the live ranges and answers as APPLYPAGE.
#pragma once
#include "platform/dialog.h"

namespace vantrel::shell {

enum class RangeKind { kXY, kFamily, kParameter, kPolar };

platform::DialogProcedure MakeRangeProcedure(RangeKind kind);

}  // namespace vantrel::shell
