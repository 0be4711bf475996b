// The image description and function table of this program, handed to the
// runtime at set-up. The table holds the entries the runtime really calls,
// sorted by guest address and ended by a pair of zeros.
#pragma once

#include "runtime/guest/image_info.h"

namespace wobblecrest {

extern const PPCFuncMapping kFunctionTable[];
extern const PPCImageInfo kImageInfo;

}  // namespace wobblecrest
