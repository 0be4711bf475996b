// Placeholder, replaced by the effects issues (not filed yet).
//
// EffectLibraryB: stands in for the library of effect sprites until effects exist. It makes no
// render target and holds no sprites: Init succeeds and the per-frame and per-call walks do
// nothing.
#pragma once

#include "game/engine/memory/game_alloc.h"
#include "game/render/resources/owner_link.h"

namespace game {

class Renderer;

class EffectLibraryB : public OwnerLink, public GameAllocated {
public:
    explicit EffectLibraryB(Renderer* owner) : OwnerLink(owner) {}

    bool Init() { return true; }
    void FrameUpdate() {}
    void Update(float /*seconds*/) {}
};

}  // namespace game
