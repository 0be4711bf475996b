// Renderable: what the render queue draws. A RenderItem holds one counted
// reference on its object for as long as the item lives: building or
// copying an item takes one, assigning over it or destroying it gives it
// back (a null object takes and gives nothing), so a queued object stays
// alive until the frame's end even when its owner drops it meanwhile.
#pragma once

#include <cstdint>

#include "game/engine/core/ref_counted.h"

namespace game {

class Renderable {
public:
    virtual ~Renderable() = default;
    virtual void DrawQueued(uint32_t drawArgA, uint32_t drawArgB) = 0;
    virtual void AddRef() = 0;
    virtual void Release() = 0;
};

// The queue's view of a RefCounted object that draws through one of its
// member functions: a part of the object whose references are the object's
// own (both bases name AddRef and Release, with different results, so the
// object cannot be the Renderable itself).
template <class Owner, void (Owner::*Draw)(uint32_t, uint32_t)>
class RenderablePart final : public Renderable {
public:
    explicit RenderablePart(Owner& owner) : owner_(owner) {}
    void DrawQueued(uint32_t drawArgA, uint32_t drawArgB) override {
        (owner_.*Draw)(drawArgA, drawArgB);
    }
    void AddRef() override { owner_.RefCounted::AddRef(); }
    // May destroy the owner, and this part with it: nothing follows.
    void Release() override { owner_.RefCounted::Release(); }

private:
    Owner& owner_;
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
