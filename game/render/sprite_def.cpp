#include "game/render/sprite_def.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/engine/data/data_node.h"
#include "game/engine/data/data_node_ref.h"
#include "game/engine/data/data_tree_parser.h"
#include "game/render/animation_data_manager.h"
#include "game/render/renderer.h"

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

bool AnimationRecord::BindFrameData() {
    ReleaseFrameData();
    if (frameDataName[0] == '\0') return true;
    if (manager != nullptr) frameDataId = manager->Acquire(frameDataName, false);
    return frameDataId != -1;
}

namespace {

// At most size - 1 characters, always terminated; a null text leaves "".
void CopyName(char* to, const char* text, size_t size) {
    std::strncpy(to, text != nullptr ? text : "", size);
    to[size - 1] = '\0';
}

}  // namespace

bool SpriteDef::Load(const char* name) {
    Unload();
    unresolvedSheets = 0;
    scratchName.reserve(kAnimationLookupReserve);
    DataNodeRef document;
    bool ok = name != nullptr && LoadDataTree(document, name, -1) && document;
    const DataNodeRef list = ok ? document.GetChild(kSpriteDefAnimationsKey) : DataNodeRef();
    const uint32_t count = list ? list->child_count() : 0;
    ok = ok && count != 0;
    if (ok) {
        const auto* renderer = static_cast<const Renderer*>(owner());
        AnimationRecord blank;
        blank.manager = renderer != nullptr ? renderer->animationDataManager : nullptr;
        animations.assign(count, blank);
    }
    for (uint32_t i = 0; ok && i < count; ++i) {
        ok = ParseAnimationRecord(list.GetChildAt(i), animations[i]);
        const AnimationData* data = ok ? GetFrameData(static_cast<int32_t>(i)) : nullptr;
        if (data == nullptr) continue;
        maxFrameWidth = std::max(maxFrameWidth, data->frameWidth);
        maxFrameHeight = std::max(maxFrameHeight, data->frameHeight);
        // Every frame set of a definition decodes into targets of one format.
        if (data->pixelFormat != 0) {
            if (pixelFormat == 0) pixelFormat = data->pixelFormat;
            ok = pixelFormat == data->pixelFormat;
        }
    }
    ok = ok && BuildNameIndex();
    if (!ok) Unload();
    SetLoaded(ok);
    SetName(name);
    return ok;
}

bool SpriteDef::ParseAnimationRecord(const DataNodeRef& node, AnimationRecord& record) {
    if (!node) return false;
    CopyName(record.name, node->GetString(kAnimationNameKey, ""), sizeof(record.name));
    CopyName(record.frameDataName, node->GetString(kAnimationSourceKey, ""),
             sizeof(record.frameDataName));
    record.offsetX = node->GetInt(kAnimationOffsetXKey, 0);
    record.offsetY = node->GetInt(kAnimationOffsetYKey, 0);
    record.rotation = node->GetFloat(kAnimationRotationKey, kAnimationDefaultRotation);
    record.scaleX = node->GetFloat(kAnimationScaleXKey, 1.0f);
    record.scaleY = node->GetFloat(kAnimationScaleYKey, 1.0f);
    record.firstFrame = node->GetUInt(kAnimationFirstFrameKey, 0);
    record.frameCount = node->GetUInt(kAnimationFrameCountKey, 0);
    record.loop = node->GetBool(kAnimationLoopKey, true);
    record.reverse = node->GetBool(kAnimationReverseKey, false);
    record.speed = node->GetFloat(kAnimationSpeedKey, 1.0f);
    maxScaleX = std::max(maxScaleX, std::fabs(record.scaleX));
    maxScaleY = std::max(maxScaleY, std::fabs(record.scaleY));
    // A sheet that cannot be had leaves the animation without frames.
    if (!record.BindFrameData()) ++unresolvedSheets;
    return true;
}

bool SpriteDef::BuildNameIndex() {
    for (size_t i = 0; i < animations.size(); ++i) {
        scratchName = animations[i].name;
        if (!animationIds.emplace(scratchName, static_cast<int32_t>(i)).second) return false;
    }
    return true;
}

int32_t SpriteDef::FindAnimationId(const char* name) {
    if (name == nullptr) return -1;
    scratchName.assign(name, std::strlen(name));
    const auto found = animationIds.find(scratchName);
    return found != animationIds.end() ? found->second : -1;
}

AnimationRecord* SpriteDef::GetAnimation(int32_t id) {
    if (id < 0 || static_cast<size_t>(id) >= animations.size()) return nullptr;
    return &animations[static_cast<size_t>(id)];
}

AnimationRecord* SpriteDef::FindAnimation(const char* name) {
    return GetAnimation(FindAnimationId(name));
}

AnimationData* SpriteDef::GetFrameData(int32_t id) {
    const AnimationRecord* record = GetAnimation(id);
    if (record == nullptr || record->manager == nullptr || record->frameDataId == -1)
        return nullptr;
    // The table makes only frame data.
    return static_cast<AnimationData*>(record->manager->GetObject(record->frameDataId));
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
