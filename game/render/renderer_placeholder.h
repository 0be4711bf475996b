// Renderer: stands in for the renderer until it is built. It keeps no state
// beyond the step fraction, begins every frame and draws nothing; Present
// sleeps briefly so that the unpaced frame loop spares a core.
#pragma once

#include <cstdint>

#include "game/engine/memory/game_alloc.h"

namespace game {

struct StartupSettings;

class Renderer : public GameAllocated {
public:
    static Renderer* Get();
    // Destroys an old renderer, makes and initialises a new one.
    static bool Create(const StartupSettings& settings);

    bool Init(const StartupSettings& settings);
    bool BeginFrame();
    void EndFrame();
    void Present();
    // Frame start, before the pause decision.
    void Update();
    // The game's time, once per unpaused frame.
    void AdvanceTime(float seconds);
    void BeginPass();
    void EndPass();
    int32_t GetScaledRenderWidth() const;
    int32_t GetRenderHeight() const;

    // The fraction of a step between the last fixed step and the frame.
    float interpolationFraction = 0.0f;
};

void DestroyRenderer();

}  // namespace game
