// The background-loading flag: set by the main thread before it starts a
// loader, cleared by the loader as its last step. The renderer's shared
// tables take their locks only while it is set. A flag, not a counter.
#pragma once

namespace game {

void EnterBackgroundLoading();
void LeaveBackgroundLoading();
bool IsBackgroundLoading();

}  // namespace game
