// AnimationDataManager: the renderer's table of sprite frame data (frame
// sheets and frame sets), shared by name. It adds nothing to its table but
// its identity: Init makes the lock and Shutdown clears the table.
#pragma once

#include "game/render/manager_library.h"

namespace game {

class AnimationDataManager : public ManagerLibrary {
public:
    explicit AnimationDataManager(Renderer* owner) : ManagerLibrary(owner) {}
};

}  // namespace game
