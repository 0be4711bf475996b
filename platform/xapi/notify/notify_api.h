// The console's notification listeners as the game uses them: a listener
// covers a mask of notification areas and collects, in order, every
// notification of those areas posted after it was created. Its handle is a
// kernel handle (CloseHandle closes it) and is signalled while notifications
// wait. Notifications come from the runtime side (notify_wiring.h).
#pragma once

#include <cstdint>

#include "platform/xapi/kernel/sync_api.h"

namespace xapi {

// A new listener for the areas whose bits are set in `areas` (bit n covers
// area n; a notification's area is id >> kNotifyAreaShift); 0 when the mask
// covers no area.
Handle XNotifyCreateListener(uint64_t areas);

// Takes the oldest waiting notification (or, when `match_id` is not 0, the
// oldest with that id) into *id and *param and returns true; false when none
// waits, the handle is not a listener, or an output is null.
bool XNotifyGetNext(Handle listener, uint32_t match_id, uint32_t* id, uint32_t* param);

}  // namespace xapi
