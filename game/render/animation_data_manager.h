// AnimationDataManager: the renderer's table of sprite frame data (frame
// sets and atlases), shared by name. It adds nothing to its library but its
// identity: Init makes the lock and Shutdown clears the table.
#pragma once

#include "game/render/animation_data.h"
#include "game/render/manager_library.h"

namespace game {

class AnimationDataManager : public ManagerLibrary<AnimationData> {
public:
    explicit AnimationDataManager(Renderer* owner) : ManagerLibrary(owner) {}
};

}  // namespace game
