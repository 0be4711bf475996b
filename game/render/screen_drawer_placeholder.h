// Placeholder, replaced by issue 16 (draw list, fonts, text and the game's frame drawing).
//
// ScreenDrawer: stands in for the holder of the default font through which the renderer draws
// immediate text, until fonts exist. It holds no font (fontId stays -1) and its Init succeeds
// without one.
#pragma once

#include <cstdint>

#include "game/engine/memory/game_alloc.h"
#include "game/render/resources/owner_link.h"

namespace game {

class Renderer;

class ScreenDrawer : public OwnerLink, public GameAllocated {
public:
    explicit ScreenDrawer(Renderer* owner) : OwnerLink(owner) {}

    bool Init() { return true; }

    int32_t fontId = -1;
    bool fontValid = false;
};

}  // namespace game
