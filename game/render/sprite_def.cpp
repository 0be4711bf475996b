#include "game/render/sprite_def.h"

#include <cstring>

#include "game/render/animation_data_manager.h"

namespace game {

AnimationRecord::AnimationRecord(const AnimationRecord& other) { *this = other; }

AnimationRecord& AnimationRecord::operator=(const AnimationRecord& other) {
    if (this == &other) return *this;
    // The incoming reference first: both may name the same frame data.
    if (other.frameDataId != -1 && other.manager != nullptr)
        other.manager->AddRef(other.frameDataId);
    ReleaseFrameData();
    manager = other.manager;
    std::memcpy(name, other.name, sizeof(name));
    name[sizeof(name) - 1] = '\0';
    std::memcpy(frameDataName, other.frameDataName, sizeof(frameDataName));
    frameDataName[sizeof(frameDataName) - 1] = '\0';
    frameDataId = other.frameDataId;
    firstFrame = other.firstFrame;
    frameCount = other.frameCount;
    offsetX = other.offsetX;
    offsetY = other.offsetY;
    rotation = other.rotation;
    scaleX = other.scaleX;
    scaleY = other.scaleY;
    speed = other.speed;
    loop = other.loop;
    reverse = other.reverse;
    return *this;
}

AnimationRecord::~AnimationRecord() { ReleaseFrameData(); }

void AnimationRecord::ReleaseFrameData() {
    if (frameDataId != -1 && manager != nullptr) manager->Release(frameDataId);
    frameDataId = -1;
}

bool SpriteDef::Load(const char* name) {
    Unload();
    SetName(name);
    // The definition document's reader comes with the sprite-definition
    // code; until then no definition loads.
    return false;
}

void SpriteDef::Unload() {
    for (AnimationRecord& record : animations) record.ReleaseFrameData();
    animations.clear();
    animationIds.clear();
    maxFrameWidth = kSpriteDefLoadFrameSize.width;
    maxFrameHeight = kSpriteDefLoadFrameSize.height;
    maxScaleX = kSpriteDefLoadMaxScale.x;
    maxScaleY = kSpriteDefLoadMaxScale.y;
    pixelFormat = 0;
}

}  // namespace game
