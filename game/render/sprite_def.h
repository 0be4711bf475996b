// SpriteDef: the kind of the renderer's sprite-definition table, the shared
// description of a sprite's named animations, loaded from a document whose
// "Animations" block holds one unnamed block per animation. Each animation
// record holds one reference on the frame data it shows (in the renderer's
// frame-data table): copying a record takes another, assigning swaps them,
// destroying gives it back. Unload drops every record and the name index.
//
// Frame data that cannot be acquired is not a failure: the animation keeps
// no frames (id -1) and unresolvedSheets counts it, so one missing sheet
// does not lose a whole character. Lookups share scratchName: one thread at
// a time.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/render/render_constants.h"
#include "game/render/resources/resource_handle.h"
#include "game/render/resources/resources_constants.h"

namespace game {

class AnimationData;
class AnimationDataManager;
class DataNodeRef;

struct AnimationRecord {
    AnimationRecord() = default;
    AnimationRecord(const AnimationRecord& other);
    AnimationRecord& operator=(const AnimationRecord& other);
    ~AnimationRecord();

    // Gives back the frame data's reference, leaving -1.
    void ReleaseFrameData();
    // Acquires frameDataName from manager in place of the current frame
    // data; true when the name is empty or the acquire gave an id.
    bool BindFrameData();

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

    // False (and unloaded) when the document cannot be read, has no
    // animation or an empty animation block, two bound frame data have
    // different non-zero pixel formats, or two animations share a name.
    bool Load(const char* name) override;
    // Releases every record's frame data, drops the records and the name
    // index, and returns the largest frame and scales to their load defaults.
    void Unload() override;
    uint32_t GetBlobType() const override { return kSpriteDefKind; }
    bool Parse() override { return true; }
    bool FinishLoad() override { return true; }

    // Fills record from one animation block (absent values take their
    // defaults; names keep 63 characters), widens the largest scales and
    // binds the frame data. False only for a null block.
    bool ParseAnimationRecord(const DataNodeRef& node, AnimationRecord& record);
    // Maps every record's name to its id; false at the first repeated name
    // (names compare case-sensitively).
    bool BuildNameIndex();
    // The named animation's id, or -1.
    int32_t FindAnimationId(const char* name);
    // Null when id is not an animation's.
    AnimationRecord* GetAnimation(int32_t id);
    AnimationRecord* FindAnimation(const char* name);
    // The frame data animation id shows, or null (no such animation, or it
    // has none).
    AnimationData* GetFrameData(int32_t id);

    std::string scratchName;                  // lookup key
    std::vector<AnimationRecord> animations;  // the animation id is the index
    std::map<std::string, int32_t> animationIds;
    uint32_t maxFrameWidth = kDefaultFrameSize.width;
    uint32_t maxFrameHeight = kDefaultFrameSize.height;
    float maxScaleX = kDefaultMaxScale.x;
    float maxScaleY = kDefaultMaxScale.y;
    uint32_t pixelFormat = 0;  // shared by all bound frame data; 0 none known
    // Animations of the last load whose frame data could not be acquired.
    uint32_t unresolvedSheets = 0;
};

}  // namespace game
