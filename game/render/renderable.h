// Renderable: what the render queue draws. A RenderItem holds one counted
// reference on its object for as long as the item lives: building or
// copying an item takes one, assigning over it or destroying it gives it
// back (a null object takes and gives nothing), so a queued object stays
// alive until the frame's end even when its owner drops it meanwhile.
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
    RenderItem() = default;
    // Takes a reference on `object`.
    explicit RenderItem(Renderable* object, uint32_t drawArgA = 0, uint32_t drawArgB = 0,
                        int32_t layer = 0, float depth = 0.0f);
    RenderItem(const RenderItem& other);
    // Hands the reference over: the sort moves items without touching counts.
    RenderItem(RenderItem&& other) noexcept;
    RenderItem& operator=(RenderItem other) noexcept;
    ~RenderItem();

    friend void swap(RenderItem& a, RenderItem& b) noexcept;

    // Larger layers first, then larger depths; a NaN depth is never before.
    static bool DrawsBefore(const RenderItem& a, const RenderItem& b);

    Renderable* object = nullptr;  // counted
    uint32_t drawArgA = 0;
    uint32_t drawArgB = 0;
    int32_t layer = 0;
    float depth = 0.0f;
};

}  // namespace game
