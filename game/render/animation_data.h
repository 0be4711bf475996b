// AnimationData: the kind of the renderer's frame-data table, the frames of
// one sprite animation: a frame set (encoded frames inside the loaded body)
// or an atlas (one texture in the renderer's texture manager cut into a
// grid of equal frames, described by a grid sheet document: a name ending in
// ".sat"). Either may carry attach points, read by FinishLoad from a
// companion file named after the data. Unload gives back the atlas texture
// and the attach points and returns every field to "nothing loaded".
#pragma once

#include <cstdint>

#include "game/render/render_constants.h"
#include "game/render/resources/resource_handle.h"
#include "game/render/resources/resources_constants.h"

namespace game {

// One frame of a frame set; the body stores it as six big-endian words.
struct FrameRecord {
    uint32_t width = 0;
    uint32_t height = 0;
    int32_t offset[2] = {0, 0};
    uint32_t dataOffset = 0;  // from the start of the pixel area
    uint32_t dataSize = 0;
};

// One atlas frame: where it lies in the texture (dv < 0 for a flipped
// texture) and the cell's size in texels.
struct FrameRect {
    int32_t textureId = -1;
    float u = 0.0f;
    float v = 0.0f;
    float du = 0.0f;
    float dv = 0.0f;
    uint32_t size[2] = {0, 0};
};

class AnimationData final : public ResourceHandle {
public:
    // Load states.
    static constexpr int32_t kNotLoaded = 0;
    static constexpr int32_t kFrameSet = 1;
    static constexpr int32_t kAtlas = 2;

    AnimationData(void* owner, HandleTable* library, bool pinExempt)
        : ResourceHandle(owner, library, pinExempt) {}
    ~AnimationData() override { AnimationData::Unload(); }

    bool Load(const char* name) override;
    void Unload() override;
    uint32_t GetBlobType() const override { return kAnimationDataKind; }
    bool Parse() override { return ParseFrameSet(); }
    // Loads the attach points from the companion file when there is one; a
    // companion that exists but does not load fails the whole data.
    bool FinishLoad() override;

    // Reads the frame-set body in place; false when the frame table or the
    // pixel area claims more than the body holds.
    bool ParseFrameSet();
    // Decodes frame into the texture textureId (which must be large enough and
    // of the frame set's pixel format), resized to the frame. The frame's size
    // and offset go to outSize and outOffset, when given, before the texture
    // is checked.
    bool UploadFrame(uint32_t frame, int32_t textureId, uint32_t* outSize, int32_t* outOffset);
    // The texture rectangle of an atlas frame; out is untouched on false.
    bool GetAtlasFrame(uint32_t frame, FrameRect& out) const;
    // Record index of a loaded frame set, decoded; false when out of range.
    bool GetFrameRecord(uint32_t index, FrameRecord* out) const;

    // Drops the attach points' reference.
    void ReleaseAttachPoints();
    bool HasAttachPoint(const char* name) const;
    // The 20-byte big-endian record (x, y, scale x, scale y, rotation) of the
    // named point at frame, an absolute frame of the data; null when there
    // are no attach points, no such name, or the frame is beyond its track.
    const uint8_t* FindAttachPoint(const char* name, uint32_t frame) const;

    int32_t loadState = kNotLoaded;
    float frameRate = 0.0f;
    uint32_t frameWidth = kDefaultFrameSize.width;
    uint32_t frameHeight = kDefaultFrameSize.height;
    uint32_t frameCount = 0;
    const uint8_t* frameRecords = nullptr;  // inside the loaded body
    uint32_t pixelBytes = 0;
    const uint8_t* pixels = nullptr;  // inside the loaded body
    uint32_t pixelFormat = 0;
    uint32_t extraWord = 0;
    int32_t textureId = -1;  // the atlas's texture, held by one reference
    uint32_t textureWidth = kDefaultFrameSize.width;
    uint32_t textureHeight = kDefaultFrameSize.height;
    uint32_t rows = 1;
    uint32_t columns = 1;
    uint32_t border = 0;  // texels trimmed from every side of a cell
    // The attach-point set, a loaded blob of its own; one reference.
    RefResource* attachPoints = nullptr;

private:
    // A grid sheet document: its texture cut into rows x columns cells.
    // Cells under one texel (and so frame counts beyond 32 bits) fail the
    // load, as does a texture that does not load.
    bool LoadGridSheet(const char* name);
};

}  // namespace game
