// Renderable: what the render queue draws. A queued item holds one counted
// reference on its object from queuing to the frame's end.
#pragma once

#include <cstdint>

namespace game {

class Renderable {
public:
    virtual ~Renderable() = default;
    virtual void DrawQueued(uint32_t drawArgA, uint32_t drawArgB) = 0;
    virtual void AddRef() = 0;
    virtual void Release() = 0;
};

struct RenderItem {
    Renderable* object = nullptr;  // counted
    uint32_t drawArgA = 0;
    uint32_t drawArgB = 0;
    int32_t layer = 0;
    float depth = 0.0f;
};

}  // namespace game
