// SpriteDef: the kind of the renderer's sprite-definition table, the shared
// description of a sprite's named animations. Each animation record holds
// one reference on the frame data it shows (in the renderer's frame-data
// table): copying a record takes another, assigning swaps them, destroying
// gives it back. Unload drops every record and the name index.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/render/render_constants.h"
#include "game/render/resources/resource_handle.h"
#include "game/render/resources/resources_constants.h"

namespace game {

class AnimationDataManager;

struct AnimationRecord {
    AnimationRecord() = default;
    AnimationRecord(const AnimationRecord& other);
    AnimationRecord& operator=(const AnimationRecord& other);
    ~AnimationRecord();

    // Gives back the frame data's reference, leaving -1.
    void ReleaseFrameData();

    AnimationDataManager* manager = nullptr;
    char name[kAnimationNameSize] = {};
    char frameDataName[kAnimationNameSize] = {};
    int32_t frameDataId = -1;  // in manager; one reference
    uint32_t firstFrame = 0;
    uint32_t frameCount = 0;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    float rotation = kAnimationDefaultRotation;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float speed = 1.0f;
    bool loop = true;
    bool reverse = false;
};

class SpriteDef final : public ResourceHandle {
public:
    SpriteDef(void* owner, HandleTable* library, bool pinExempt)
        : ResourceHandle(owner, library, pinExempt) {}
    ~SpriteDef() override { SpriteDef::Unload(); }

    bool Load(const char* name) override;
    // Releases every record's frame data, drops the records and the name
    // index, and returns the largest frame and scales to their load defaults.
    void Unload() override;
    uint32_t GetBlobType() const override { return kSpriteDefKind; }
    bool Parse() override { return true; }
    bool FinishLoad() override { return true; }

    std::string scratchName;                  // lookup key
    std::vector<AnimationRecord> animations;  // the animation id is the index
    std::map<std::string, int32_t> animationIds;
    uint32_t maxFrameWidth = kDefaultFrameSize.width;
    uint32_t maxFrameHeight = kDefaultFrameSize.height;
    float maxScaleX = kDefaultMaxScale.x;
    float maxScaleY = kDefaultMaxScale.y;
    uint32_t pixelFormat = 0;  // shared by all bound frame data; 0 none known
};

}  // namespace game
