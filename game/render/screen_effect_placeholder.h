// Placeholder, replaced by issue 16 (draw list, fonts, text and the game's frame drawing).
//
// ScreenEffect: the full-screen pass that copies the frame into a texture and draws it back with an
// overlay scrolling over time. It stands in until its textures and shaders are loaded by name: Init
// succeeds without acquiring any (all four ids stay -1) and Draw does nothing. The overlay's scroll
// is real: Advance keeps the phase in [0, 1).
#pragma once

#include <cstdint>

#include "game/engine/memory/game_alloc.h"
#include "game/render/resources/owner_link.h"

namespace game {

class Renderer;

class ScreenEffect : public OwnerLink, public GameAllocated {
public:
    explicit ScreenEffect(Renderer* owner) : OwnerLink(owner) {}

    bool Init() {
        ready = true;
        return ready;
    }
    void Draw() {}
    // phase + seconds x scroll speed, keeping only the fraction.
    void Advance(float seconds);

    bool ready = false;
    int32_t sceneTexture = -1;
    int32_t pixelShader = -1;
    int32_t vertexShader = -1;
    int32_t overlayTexture = -1;
    bool enabled = false;
    float phase = 0.0f;
};

}  // namespace game
