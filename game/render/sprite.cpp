// The sprite's life, queries, second texture, playback and attachment.
#include "game/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/engine/memory/game_alloc.h"
#include "game/render/animation_data.h"
#include "game/render/renderer.h"
#include "game/render/sprite_def.h"
#include "game/render/sprite_frame_cache.h"
#include "game/render/sprite_library.h"
#include "game/render/sprite_lookup.h"
#include "game/render/textures/texture_manager.h"

namespace game {

namespace {

// How many sprites hang below s, itself included; stops counting past the limit.
uint32_t ChainBelow(const Sprite* s, uint32_t depth) {
    uint32_t height = 1;
    if (s->link == nullptr || depth > kSpriteAttachChainLimit) return height;
    for (const Sprite* child : s->link->children) {
        const uint32_t below = ChainBelow(child, depth + 1) + 1;
        if (below > height) height = below;
    }
    return height;
}

}  // namespace

Sprite::Sprite(Renderer* renderer, SpriteLibrary* library)
    : ResourceSlot(library), DisplayObject(renderer), library(library) {
    CreateFrameCache();
}

Sprite::~Sprite() {
    if (library != nullptr) library->RemoveSprite(this);
    ReleaseFrameCache();
    ReleaseResources();
}

void Sprite::ReleaseResources() {
    ReleaseTexture();
    if (link != nullptr) {
        if (link->parent != nullptr) DetachChild(link->parent, this);
        for (Sprite* child : link->children) {
            if (child->link == nullptr) continue;
            child->link->parent = nullptr;
            child->link->attachPointName[0] = '\0';
        }
        GameDeleteObject(link);
        link = nullptr;
    }
    definition = nullptr;
    animationQueue.clear();
    ReleaseSlot();
}

bool Sprite::Load(int32_t symbolId) {
    bool ok = Assign(symbolId);
    if (ok) {
        definition = library != nullptr ? static_cast<SpriteDef*>(library->Get(symbolId)) : nullptr;
        ok = definition != nullptr && definition->loaded();
    }
    if (ok) {
        animationId = 0;
        frame = 0;
        absoluteFrame = -1;
        frameTime = 0.0f;
        currentFrameValue = previousFrameValue = drawFrameTime = 0.0f;
        InvalidateFrameCache();
        ResetMotion();
    }
    loaded = ok;
    if (!ok) {
        definition = nullptr;
        ReleaseSlot();
    }
    return loaded;
}

bool Sprite::IsPlaying(const char* name) const {
    const AnimationRecord* record = AnimationOf(animationId);
    return record != nullptr && name != nullptr && std::strcmp(record->name, name) == 0;
}

bool Sprite::IsAnimationFinished() const {
    const AnimationRecord* record = AnimationOf(animationId);
    return record != nullptr && animationQueue.empty() && !record->loop &&
           frameTime >= static_cast<float>(record->frameCount);
}

uint32_t Sprite::GetFrameCount() const {
    const AnimationRecord* record = AnimationOf(animationId);
    return record != nullptr ? record->frameCount : 0;
}

uint32_t Sprite::GetAnimationFrameCount(const char* name) const {
    const AnimationRecord* record = AnimationOf(AnimationIdOf(name));
    return record != nullptr ? record->frameCount : 0;
}

float Sprite::GetAnimationDuration() const {
    const AnimationRecord* record = AnimationOf(animationId);
    const AnimationData* data = FrameDataOf(animationId);
    if (record == nullptr || data == nullptr) return 0.0f;
    const float rate = record->speed * data->frameRate;
    // A standing clock never finishes: no duration rather than a division by zero.
    if (!(std::fabs(rate) > kSpriteEpsilon)) return 0.0f;
    return static_cast<float>(record->frameCount) / rate;
}

bool Sprite::HasAttachPoint(const char* name) const {
    const AnimationData* data = FrameDataOf(animationId);
    return data != nullptr && data->HasAttachPoint(name);
}

bool Sprite::SetTexture(const char* name) {
    ReleaseTexture();
    if (name == nullptr || std::strcmp(name, kNoTextureName) == 0) return false;
    TextureManager* textures = renderer != nullptr ? renderer->textureManager : nullptr;
    if (textures == nullptr) return false;
    textureId = textures->Acquire(name, false, kTextureAcquireTag);
    return textureId != -1;
}

bool Sprite::SetTextureId(int32_t id) {
    ReleaseTexture();
    TextureManager* textures = renderer != nullptr ? renderer->textureManager : nullptr;
    if (id == -1 || textures == nullptr) return false;
    textureId = id;
    textures->AddRef(id);
    return true;
}

void Sprite::ReleaseTexture() {
    if (textureId == -1) return;
    TextureManager* textures = renderer != nullptr ? renderer->textureManager : nullptr;
    if (textures != nullptr) textures->Release(textureId);
    textureId = -1;
}

AnimationRecord* Sprite::AnimationOf(int32_t id) const {
    return definition != nullptr ? definition->GetAnimation(id) : nullptr;
}

AnimationData* Sprite::FrameDataOf(int32_t id) const {
    return definition != nullptr ? definition->GetFrameData(id) : nullptr;
}

int32_t Sprite::AnimationIdOf(const char* name) const {
    return definition != nullptr ? definition->FindAnimationId(name) : -1;
}

void Sprite::InvalidateFrameCache() {
    if (frameCache == nullptr) return;
    frameCache->slots[0].frame = -1;
    frameCache->slots[1].frame = -1;
}

void Sprite::ApplyFrame(bool force) {
    const AnimationRecord* record = AnimationOf(animationId);
    const AnimationData* data = FrameDataOf(animationId);
    if (record != nullptr && data != nullptr && !animationQueue.empty() &&
        FrameIndexOf(frameTime) >= FrameCountOf(*record, *data)) {
        // A queued animation takes over once the current one has run through,
        // looping or not; the part of the step past its end is dropped.
        animationId = animationQueue.front();
        animationQueue.pop_front();
        frameTime = 0.0f;
        previousFrameValue = currentFrameValue = drawFrameTime = 0.0f;
        frame = 0;
        absoluteFrame = -1;
        InvalidateFrameCache();
        ResetMotion();
        record = AnimationOf(animationId);
        data = FrameDataOf(animationId);
        force = true;
    }
    if (record == nullptr || data == nullptr) return;
    uint32_t index = FrameIndexOf(frameTime);
    const uint32_t count = FrameCountOf(*record, *data);
    if (index >= count && count != 0) index = record->loop ? index % count : count - 1;
    if (record->reverse && count != 0) index = count - 1 - index;
    const uint32_t previous = force ? index : frame;
    frame = index;
    previousFrameValue = static_cast<float>(previous);
    currentFrameValue = static_cast<float>(index);
}

void Sprite::StartAnimation(int32_t id, float time) {
    frameTime = time;
    animationId = id;
    absoluteFrame = -1;
    InvalidateFrameCache();
    ResetMotion();
    ApplyFrame(true);
    // Emptied after the frame is applied: an animation without frames may
    // still hand over to a queued one above.
    animationQueue.clear();
}

bool Sprite::PlayAnimation(const char* name, bool restart) {
    const int32_t id = AnimationIdOf(name);
    if (id != animationId || restart) StartAnimation(id, 0.0f);
    return animationId >= 0;
}

bool Sprite::PlayAnimationKeepFrame(const char* name, bool restart) {
    const int32_t id = AnimationIdOf(name);
    if (id == animationId && !restart) return animationId >= 0;
    float time = 0.0f;
    if (const AnimationRecord* old = AnimationOf(animationId)) {
        if (absoluteFrame == -1) absoluteFrame = static_cast<int32_t>(old->firstFrame);
        time = static_cast<float>(absoluteFrame - static_cast<int32_t>(old->firstFrame)) +
               (frameTime - std::floor(frameTime));
    }
    StartAnimation(id, time);
    return animationId >= 0;
}

bool Sprite::QueueAnimation(const char* name) {
    const int32_t id = AnimationIdOf(name);
    if (id != animationId && (animationQueue.empty() || animationQueue.back() != id))
        animationQueue.push_back(id);
    return id >= 0;
}

void Sprite::GotoFrame(uint32_t target, bool force) {
    frameTime = static_cast<float>(target);
    ApplyFrame(force);
}

bool Sprite::AttachChild(Sprite* parent, Sprite* child, const char* attachPointName,
                         bool linkFlag) {
    if (child == nullptr || parent == nullptr) return false;
    // The child may be neither the parent nor one of its ancestors, and the
    // longest chain through the new link stays within the limit.
    uint32_t chain = ChainBelow(child, 1);
    for (const Sprite* s = parent; s != nullptr;
         s = s->link != nullptr ? s->link->parent : nullptr) {
        if (s == child || ++chain > kSpriteAttachChainLimit) return false;
    }
    if (parent->link == nullptr) {
        parent->link = GameNewObject<SpriteLink>(kMemoryTagGameObject);
        if (parent->link == nullptr) return false;
    }
    if (child->link == nullptr) {
        child->link = GameNewObject<SpriteLink>(kMemoryTagGameObject);
        if (child->link == nullptr) return false;
    }
    if (child->link->parent != nullptr) DetachChild(child->link->parent, child);
    parent->link->children.push_back(child);
    SpriteLink& l = *child->link;
    l.parent = parent;
    l.linkFlag = linkFlag;
    if (attachPointName != nullptr) {
        std::strncpy(l.attachPointName, attachPointName, kAttachPointNameChars);
        l.attachPointName[kAttachPointNameChars - 1] = '\0';
    } else {
        l.attachPointName[0] = '\0';
    }
    return true;
}

bool Sprite::DetachChild(Sprite* parent, Sprite* child) {
    if (child == nullptr || parent == nullptr || parent->link == nullptr) return false;
    auto& children = parent->link->children;
    const auto found = std::find(children.begin(), children.end(), child);
    if (found == children.end()) return false;
    if (child->link != nullptr) {
        child->link->parent = nullptr;
        child->link->attachPointName[0] = '\0';
        child->link->linkFlag = false;
    }
    children.erase(found);
    return true;
}

}  // namespace game
