// RenderQueue: the frame's queue of render items, sorted and drawn by the
// draw pass and emptied at the frame's end, when every item gives back the
// reference it holds on its object. Queuing, sorting and drawing come with
// the draw passes.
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
    // Releases every item's object once and erases the items; the storage
    // stays for the next frame.
    void Reset();
    // Reset, and the queue closes.
    void Clear();

    std::vector<RenderItem, GameAllocatorAdaptor<RenderItem>> items;
    bool open = false;
};

}  // namespace game
