// Sprite: the animated display object that game objects own. Made only by
// SpriteLibrary::CreateSprite, it shares its symbol's definition (animations
// and frame data) with every sprite of that symbol and keeps its own clock,
// queue of animations to follow, root motion, draw-interpolation values and
// attach links.
//
// Each fixed step the owner calls Update (follow the parent, advance the
// clock, apply root motion); once per drawn frame SyncFrame interpolates the
// draw values (UpdateRenderState) and Draw prepares the frame image and
// queues the sprite; the render queue then draws it through DrawQueued.
// A queued sprite holds a reference, so it lives until the queue empties.
//
// Attachment: a child follows its parent's placement each step and its
// named attach point each frame. Attachments never form a cycle and chains
// are at most kSpriteAttachChainLimit sprites long. Game thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "game/engine/files/resource_slot.h"
#include "game/engine/math/vec2.h"
#include "game/engine/memory/game_allocator_adaptor.h"
#include "game/render/display_object.h"
#include "game/render/render_constants.h"
#include "game/render/sprite_renderable.h"

namespace game {

class Renderer;
class SpriteDef;
class AnimationData;
struct AnimationRecord;
class SpriteLibrary;
class Sprite;
struct FrameCache;

// The attach record of a sprite that has a parent or children.
struct SpriteLink {
    Sprite* parent = nullptr;
    char attachPointName[kAttachPointNameChars] = {};  // always terminated
    bool linkFlag = false;                             // the child shows its parent's frame time
    std::vector<Sprite*, GameAllocatorAdaptor<Sprite*>> children;  // in attachment order
};

class Sprite : public ResourceSlot, public CountedRenderable, public DisplayObject {
public:
    Sprite(Renderer* renderer, SpriteLibrary* library);
    // Leaves the library's list, gives back the frame-cache block, detaches
    // from the parent, orphans the children and gives back the symbol.
    ~Sprite() override;

    // The sprite's own count (the queue's side is CountedRenderable's).
    using RefCounted::AddRef;
    using RefCounted::Release;

    // Holds symbolId and its definition and shows animation 0 from its
    // first frame; false (nothing held) for an id without a loaded definition.
    bool Load(int32_t symbolId);
    void ReleaseResources();

    // Queries on the current animation; each answers false or 0 without one.
    bool IsPlaying(const char* name) const;
    bool IsAnimationFinished() const;
    uint32_t GetFrameCount() const;
    uint32_t GetAnimationFrameCount(const char* name) const;
    // Seconds; 0 without frame data or at a rate of zero.
    float GetAnimationDuration() const;
    bool HasAttachPoint(const char* name) const;

    // Second texture, bound to stage 1 when drawing; each set gives the old
    // one back first.
    bool SetTexture(const char* name);
    bool SetTextureId(int32_t id);
    void ReleaseTexture();

    // True when the name was found; an unknown name leaves no animation.
    bool PlayAnimation(const char* name, bool restart);
    // As PlayAnimation, at the frame position the current one has reached.
    bool PlayAnimationKeepFrame(const char* name, bool restart);
    // Plays name after the current animation (never twice in a row).
    bool QueueAnimation(const char* name);
    void GotoFrame(uint32_t frame, bool force);
    // The frame from the clock: queue advance, loop or hold, reversal.
    void ApplyFrame(bool force);
    void ResetMotion();

    // False (nothing changes) for a null child, a child that is the parent
    // or one of its ancestors, or a chain that would grow past the limit.
    static bool AttachChild(Sprite* parent, Sprite* child, const char* attachPointName,
                            bool linkFlag);
    static bool DetachChild(Sprite* parent, Sprite* child);

    // One fixed step of dt seconds.
    void Update(float dt);

    // The frame hook: the draw values, then the parent's attach point.
    void UpdateRenderState(bool interpolate) override;
    void ResetInterpolation() override;
    // The named point of the current frame in the sprite's local space;
    // false (outputs untouched) when the frame has none. Outputs may be null.
    bool GetAttachPointTransform(const char* name, Vec2* outPosition, float* outRotation,
                                 Vec2* outScale) const;
    // The same relative to the root of the attachment chain, from the draw
    // values.
    bool GetAttachPointOffset(const char* name, Vec2* outPosition, float* outRotation,
                              Vec2* outScale);

    // Queues the sprite when it is visible in the current view.
    void Draw();
    void PrepareFrameImage();
    void OnStepBegin() override;
    void ComputeWorldTransform() override;
    void CreateFrameCache();
    void ReleaseFrameCache();

    // The frame quad; with applyState the blend pair, shader set, world
    // matrix and vertex format are set and put back around it.
    void DrawFrame(bool applyState);
    // The render queue's call; the item's two words are not used.
    void DrawQueued(uint32_t drawArgA, uint32_t drawArgB) override;
    // For a pass that has set the state itself: sync, prepare and draw.
    void RenderImmediate();

    bool loaded = false;
    SpriteLibrary* library;
    SpriteDef* definition = nullptr;
    FrameCache* frameCache = nullptr;
    int32_t textureId = -1;
    bool animationEnabled = true;
    int32_t animationId = 0;
    std::deque<int32_t, GameAllocatorAdaptor<int32_t>> animationQueue;
    float frameTime = 0.0f;
    uint32_t frame = 0;
    int32_t absoluteFrame = -1;
    uint32_t frameSize[2] = {kSpriteInitialFrameSize.width, kSpriteInitialFrameSize.height};
    int32_t rootPoint[2] = {kSpriteFramePoint[0], kSpriteFramePoint[1]};
    Vec2 rootDelta = kSpriteZero;
    Vec2 rootOffset = kSpriteZero;
    Vec2 previousRootOffset = kSpriteZero;
    Vec2 drawRootOffset = kSpriteZero;
    bool motionReset = false;
    int32_t sortKey = 0;
    float pivotRotation = 0.0f;
    float drawPivotRotation = 0.0f;
    float extraRotation = 0.0f;
    float drawExtraRotation = 0.0f;
    float currentFrameValue = 0.0f;
    float previousFrameValue = 0.0f;
    float drawFrameTime = 0.0f;
    float playbackSpeed = 1.0f;
    SpriteLink* link = nullptr;

protected:
    void AddQueueReference() override { RefCounted::AddRef(); }
    void ReleaseQueueReference() override { RefCounted::Release(); }

private:
    // The definition's look-ups, for a sprite that may have none.
    AnimationRecord* AnimationOf(int32_t id) const;
    AnimationData* FrameDataOf(int32_t id) const;
    int32_t AnimationIdOf(const char* name) const;
    // Forgets both slots' frames, so the next preparation decodes again.
    void InvalidateFrameCache();
    // The draw values and the handle's previous rotations take the current
    // values: the frame shows them without blending.
    void SnapDrawValues();
    // Starts animation id with the clock at time (the play operations).
    void StartAnimation(int32_t id, float time);
    float MaxFrame() const;
    // GetAttachPointOffset of sprite, depth levels below the asking sprite.
    static bool AttachPointOffset(Sprite* sprite, const char* name, Vec2* outPosition,
                                  float* outRotation, Vec2* outScale, uint32_t depth);
};

}  // namespace game
