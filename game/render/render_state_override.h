// Render-state overrides: drawing code that needs another blend pair or depth
// state for a few draws fills one in, applies it, draws and restores it, and
// leaves the renderer as it found it. Apply saves what the renderer's caches
// hold at that moment, so overrides nest when restored in reverse order. Both
// go through the caching setters: an override that asks for the current
// state costs no device call. Restore without Apply writes whatever the
// saved fields hold, so callers always pair the two. Drawing thread only.
#pragma once

#include <cstdint>

#include "game/engine/memory/game_alloc.h"

namespace game {

class Renderer;

class DeviceStateOverride : public GameAllocated {
public:
    DeviceStateOverride(Renderer* renderer, int32_t sourceFactor, int32_t destinationFactor)
        : renderer(renderer), sourceFactor(sourceFactor), destinationFactor(destinationFactor) {}
    virtual ~DeviceStateOverride() = default;

    void Apply();
    void Restore();
    // An inactive copy with the requested factors for `renderer`, without
    // saved ones; null when memory runs out.
    virtual DeviceStateOverride* Clone(Renderer* renderer) const;

    Renderer* renderer;
    bool active = false;
    int32_t sourceFactor;
    int32_t destinationFactor;
    int32_t savedSourceFactor = 0;
    int32_t savedDestinationFactor = 0;
};

class DepthStateOverride : public GameAllocated {
public:
    DepthStateOverride(Renderer* renderer, bool test, bool write, int32_t compare)
        : renderer(renderer), test(test), write(write), compare(compare) {}
    virtual ~DepthStateOverride() = default;

    void Apply();
    void Restore();
    // An inactive copy with the requested state for `renderer`, without
    // saved state; null when memory runs out.
    virtual DepthStateOverride* Clone(Renderer* renderer) const;

    Renderer* renderer;
    bool active = false;
    bool test;
    bool write;
    int32_t compare;
    bool savedTest = false;
    bool savedWrite = false;
    int32_t savedCompare = 0;
};

}  // namespace game
