// RenderHandle: the payload of a record of the renderer's handle pool. UI
// elements and display objects keep their previous fixed step's placement in
// it and draw values interpolated from it towards the current ones.
#pragma once

#include "game/engine/math/vec2.h"
#include "game/engine/math/vec4.h"

namespace game {

struct RenderHandle {
    float depth = 0.0f;
    Vec2 position;
    float rotation = 0.0f;
    float previousPivotRotation = 0.0f;
    float previousExtraRotation = 0.0f;
    Vec2 scale;
    // The UI's size; display objects keep a second pair of their own here.
    Vec2 size;
    Vec4 color;  // r, g, b, a

    // The defaults: depth and rotations 0, position and size the default
    // position, scale the unit scale, colour the default colour.
    void Reset();
    // What a display object does to the payload it has just leased; the same
    // defaults as Reset, which UI elements call.
    void InitPayload();
};

}  // namespace game
