// The pages of the Options notebook: Scale (217), Grid (215), Scale text
// (216), Quantity (227) and Printing (231). Each fills itself from the live options and
// answers APPLYPAGE (param: a settings::TOPTIONS*) by checking its fields
// and writing them into that record: 0 when valid, else 1 after the message
// of the first fault, with nothing written. OK sent to a page applies to the
// live options.
#pragma once
#include "platform/dialog.h"

namespace vantrel::shell {

platform::DialogProcedure MakeScalePageProcedure();
platform::DialogProcedure MakeGridPageProcedure();
platform::DialogProcedure MakeScaleTextPageProcedure();
platform::DialogProcedure MakeQuantityPageProcedure();
platform::DialogProcedure MakePrintingPageProcedure();

}  // namespace vantrel::shell
