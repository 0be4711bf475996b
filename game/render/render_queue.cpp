#include "game/render/render_queue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "game/render/render_constants.h"
#include "game/render/render_state_override.h"
#include "game/render/renderer.h"

namespace game {

RenderItem::RenderItem(Renderable* object, uint32_t drawArgA, uint32_t drawArgB, int32_t layer,
                       float depth)
    : object(object), drawArgA(drawArgA), drawArgB(drawArgB), layer(layer), depth(depth) {
    if (object != nullptr) object->AddRef();
}

RenderItem::RenderItem(const RenderItem& other)
    : object(other.object),
      drawArgA(other.drawArgA),
      drawArgB(other.drawArgB),
      layer(other.layer),
      depth(other.depth) {
    if (object != nullptr) object->AddRef();
}

RenderItem::RenderItem(RenderItem&& other) noexcept
    : object(std::exchange(other.object, nullptr)),
      drawArgA(other.drawArgA),
      drawArgB(other.drawArgB),
      layer(other.layer),
      depth(other.depth) {}

RenderItem& RenderItem::operator=(RenderItem other) noexcept {
    // The old object is released when `other` dies, after the new one holds.
    swap(*this, other);
    return *this;
}

RenderItem::~RenderItem() {
    if (object != nullptr) object->Release();
}

void swap(RenderItem& a, RenderItem& b) noexcept {
    std::swap(a.object, b.object);
    std::swap(a.drawArgA, b.drawArgA);
    std::swap(a.drawArgB, b.drawArgB);
    std::swap(a.layer, b.layer);
    std::swap(a.depth, b.depth);
}

bool RenderItem::DrawsBefore(const RenderItem& a, const RenderItem& b) {
    if (a.layer != b.layer) return a.layer > b.layer;
    return a.depth > b.depth;
}

RenderQueue::~RenderQueue() { Clear(); }

bool RenderQueue::Init() {
    Clear();
    open = true;
    return true;
}

void RenderQueue::Submit(const RenderItem& item) {
    // Copied before the append: `item` may lie in the storage that grows.
    RenderItem copy(item);
    if (std::isnan(copy.depth)) copy.depth = -std::numeric_limits<float>::infinity();
    items.push_back(std::move(copy));
}

void RenderQueue::BeginDraw() {
    // The effect library B's draw joins here with the effects.
    std::sort(items.begin(), items.end(), RenderItem::DrawsBefore);
}

void RenderQueue::Draw() {
    DepthStateOverride depthOff(static_cast<Renderer*>(owner()), kQueueDepthTest, kQueueDepthWrite,
                                kQueueDepthCompare);
    depthOff.Apply();
    // By index over the items present at the start: a draw that submits
    // (and so may move the storage) neither breaks the walk nor draws the
    // new item in this pass.
    const size_t count = items.size();
    for (size_t i = 0; i < count && i < items.size(); ++i) {
        const RenderItem& item = items[i];
        if (item.object != nullptr) item.object->DrawQueued(item.drawArgA, item.drawArgB);
    }
    depthOff.Restore();
}

void RenderQueue::Reset() {
    // Moved out before any release: a release may run an object's
    // destructor, which must not find the vector half erased. The storage
    // is kept for the next frame.
    for (size_t i = 0; i < items.size(); ++i) {
        RenderItem dropped(std::move(items[i]));
    }
    items.clear();
}

void RenderQueue::Clear() {
    Reset();
    open = false;
}

}  // namespace game
