#include "game/render/animation_data.h"

#include "game/render/renderer.h"
#include "game/render/resources/handle_table.h"

namespace game {

bool AnimationData::Load(const char* name) {
    Unload();
    SetName(name);
    // The frame-set and atlas readers come with the frame-data code; until
    // then no frame data loads.
    return false;
}

bool AnimationData::Parse() {
    // The frame-set parser comes with the frame-data code.
    return false;
}

void AnimationData::ReleaseAttachPoints() {
    if (attachPoints != nullptr) attachPoints->Release();
    attachPoints = nullptr;
}

void AnimationData::Unload() {
    ReleaseAttachPoints();
    if (textureId != -1) {
        const auto* renderer = static_cast<const Renderer*>(owner());
        HandleTable* textures = renderer != nullptr ? renderer->textureTable() : nullptr;
        if (textures != nullptr) textures->Release(textureId);
        textureId = -1;
    }
    frameRate = 0.0f;
    frameWidth = textureWidth = kUnloadedFrameSize.width;
    frameHeight = textureHeight = kUnloadedFrameSize.height;
    pixelFormat = 0;
    extraWord = 0;
    frameCount = 0;
    frameRecords = nullptr;
    pixelBytes = 0;
    pixels = nullptr;
    rows = columns = 1;
    border = 0;
    loadState = kNotLoaded;
    Destroy();
}

}  // namespace game
