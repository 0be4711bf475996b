// RenderQueue: the frame's draw requests. Display objects submit items while
// the current mode draws; BeginDraw orders them (larger layer first, then
// larger view depth) and Draw draws them in that order with depth testing
// off, so the order alone decides what covers what. The renderer's frame end
// empties the queue, and every item gives back the reference it holds on its
// object. The storage stays from frame to frame. Main thread only.
#pragma once

#include <vector>

#include "game/engine/memory/game_alloc.h"
#include "game/engine/memory/game_allocator_adaptor.h"
#include "game/render/renderable.h"
#include "game/render/resources/owner_link.h"

namespace game {

class Renderer;

class RenderQueue : public OwnerLink, public GameAllocated {
public:
    explicit RenderQueue(Renderer* owner) : OwnerLink(owner) {}
    ~RenderQueue() override;

    // Empties the queue and opens it.
    bool Init();
    // Appends a copy (with its own reference; the caller keeps its own). A
    // depth that is not a number is queued as minus infinity, so the order
    // stays strict and such items draw last within their layer.
    void Submit(const RenderItem& item);
    // Sorts the items into drawing order (unstable among equal items).
    void BeginDraw();
    // Draws the items in their present order with depth test and writes off,
    // then restores the depth state; the items stay queued.
    void Draw();
    // Releases every item's object once and erases the items; the storage
    // and `open` stay.
    void Reset();
    // Reset, and the queue closes.
    void Clear();

    std::vector<RenderItem, GameAllocatorAdaptor<RenderItem>> items;
    bool open = false;
};

}  // namespace game
