#include "game/render/render_queue.h"

namespace game {

RenderQueue::~RenderQueue() { Clear(); }

bool RenderQueue::Init() {
    Clear();
    open = true;
    return true;
}

void RenderQueue::Reset() {
    // Indexed, and the items erased only after the walk: a release may run
    // an object's destructor, which must not find the vector half erased.
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].object != nullptr) items[i].object->Release();
    }
    items.clear();
}

void RenderQueue::Clear() {
    Reset();
    open = false;
}

}  // namespace game
