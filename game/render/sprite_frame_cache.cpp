#include "game/render/sprite_frame_cache.h"

#include <new>

#include "game/render/render_constants.h"
#include "game/render/renderer.h"

namespace game {

void FrameCacheSlot::Reset() {
    textureId = -1;
    frame = -1;
    size[0] = kFrameCacheSlotSize[0];
    size[1] = kFrameCacheSlotSize[1];
    origin[0] = kSpriteFramePoint[0];
    origin[1] = kSpriteFramePoint[1];
}

void FrameCache::Reset() {
    slots[0].Reset();
    slots[1].Reset();
    nextSlot = 0;
    drawSlot = 0;
    lastFillFrame = -1;
}

FrameCache* AllocFrameCacheBlock(Renderer* renderer, const void* owner) {
    if (renderer == nullptr || renderer->spriteBlockPool == nullptr) return nullptr;
    void* payload = renderer->spriteBlockPool->Allocate(owner, renderer->frameNumber);
    return payload != nullptr ? new (payload) FrameCache : nullptr;
}

void TouchFrameCacheBlock(Renderer* renderer, FrameCache* block) {
    if (renderer != nullptr && renderer->spriteBlockPool != nullptr)
        renderer->spriteBlockPool->Touch(block, renderer->frameNumber);
}

void FreeFrameCacheBlock(Renderer* renderer, FrameCache* block, const void* owner) {
    if (renderer != nullptr && renderer->spriteBlockPool != nullptr)
        renderer->spriteBlockPool->Release(block, owner);
}

}  // namespace game
