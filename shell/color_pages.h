// The pages of the Colors notebook: curve colours (219) and graph-part
// colours (218). Each keeps working copies of its colours while it is open;
// OK sent to the page writes them into the live colours, Cancel drops them.
#pragma once
#include "platform/dialog.h"

namespace vantrel::shell {

platform::DialogProcedure MakeCurveColorPageProcedure();
platform::DialogProcedure MakePartColorPageProcedure();

}  // namespace vantrel::shell
