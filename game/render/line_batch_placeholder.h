// LineBatch: stands in for the frame's batch of debug lines until it is
// built. It holds no lines: Init succeeds and the frame-end reset does nothing.
#pragma once

#include "game/engine/memory/game_alloc.h"
#include "game/render/resources/owner_link.h"

namespace game {

class Renderer;

class LineBatch : public OwnerLink, public GameAllocated {
public:
    explicit LineBatch(Renderer* owner) : OwnerLink(owner) {}

    bool Init() { return true; }
    void Reset() {}
};

}  // namespace game
