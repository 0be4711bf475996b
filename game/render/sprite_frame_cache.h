// FrameCache: a sprite's cache of its current frame image, one block of the
// renderer's sprite-block pool per sprite. Decoded frames go into one of two
// slots in turn, each holding a render target of the texture manager's pool,
// so the image drawn in one frame is not rewritten in the next while the
// device may still read it. Sheet frames only need the cell's rectangle.
//
// A sprite keeps its block by touching it every game step; when every block
// is leased the pool hands the one touched longest ago to a new sprite.
#pragma once

#include <cstdint>

#include "game/render/animation_data.h"
#include "game/render/resources/resources_constants.h"

namespace game {

class Renderer;

struct FrameCacheSlot {
    int32_t textureId;  // pool render target with the decoded image; -1 none
    int32_t frame;      // absolute frame the image shows; -1 none
    uint32_t size[2];   // the decoded frame's size in pixels
    int32_t origin[2];  // the frame's origin, as its frame record gives it

    void Reset();
};

struct FrameCache {
    FrameRect region;  // the sheet cell of a sheet frame
    FrameCacheSlot slots[2];
    int32_t nextSlot;       // filled by the next preparation
    int32_t drawSlot;       // filled last; drawn from
    int32_t lastFillFrame;  // renderer frame of the last preparation; -1 none

    void Reset();
};
static_assert(sizeof(FrameCache) <= kSpriteHandlePayloadBytes, "a frame cache fits its block");

// A block leased to owner and stamped with the frame, or null when the
// renderer has no pool. The block is not reset.
FrameCache* AllocFrameCacheBlock(Renderer* renderer, const void* owner);
void TouchFrameCacheBlock(Renderer* renderer, FrameCache* block);
// Frees the block only while owner still leases it.
void FreeFrameCacheBlock(Renderer* renderer, FrameCache* block, const void* owner);

}  // namespace game
