#include "game/render/animation_data.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "game/engine/data/data_node.h"
#include "game/engine/data/data_node_ref.h"
#include "game/engine/data/data_tree_parser.h"
#include "game/engine/files/decompress.h"
#include "game/engine/files/file_system.h"
#include "game/engine/resources/attach_point_table.h"
#include "game/render/renderer.h"
#include "game/render/resources/handle_table.h"
#include "game/render/textures/texture_manager.h"
#include "platform/xapi/byte_order.h"

namespace game {

namespace {

// Moves the cursor count bytes on; false (cursor unchanged) when fewer remain.
bool Skip(DataRange& range, uint64_t count) {
    if (count > range.Remaining() || count > uint64_t{std::numeric_limits<int32_t>::max()})
        return false;
    return range.Seek(DataRange::kCursor, static_cast<int32_t>(count));
}

TextureManager* TexturesOf(const void* owner) {
    const auto* renderer = static_cast<const Renderer*>(owner);
    return renderer != nullptr ? renderer->textureManager : nullptr;
}

// Longer than the extension alone and ending in it, in any case.
bool IsGridSheetName(const char* name) {
    const size_t length = std::strlen(name);
    const size_t extension = std::strlen(kGridSheetExtension);
    if (length <= extension) return false;
    for (size_t i = 0; i < extension; ++i) {
        const auto c = static_cast<unsigned char>(name[length - extension + i]);
        if (std::tolower(c) != kGridSheetExtension[i]) return false;
    }
    return true;
}

}  // namespace

bool AnimationData::Load(const char* name) {
    Unload();
    SetName(name);
    if (name == nullptr) return false;
    return IsGridSheetName(name) ? LoadGridSheet(name) : LoadFile(name);
}

bool AnimationData::LoadGridSheet(const char* name) {
    DataNodeRef document;
    bool ok = LoadDataTree(document, name, -1) && document;
    TextureManager* textures = TexturesOf(owner());
    if (ok) {
        const char* texture = document->GetString(kSheetTextureKey, "");
        textureId =
            textures != nullptr ? textures->Acquire(texture, false, kTextureAcquireTag) : -1;
        ok = textureId != -1;
    }
    const TextureSize* size = ok ? textures->GetTextureSize(textureId) : nullptr;
    if (size != nullptr) {
        frameWidth = textureWidth = size->width;
        frameHeight = textureHeight = size->height;
        rows = document->GetUInt(kSheetRowsKey, 1);
        columns = document->GetUInt(kSheetColumnsKey, 1);
        frameRate = document->GetFloat(kSheetFrameRateKey, kSheetDefaultFrameRate);
        border = document->GetUInt(kSheetBorderKey, 0);
        // A count of 0 keeps the undivided size in its direction.
        if (columns != 0) frameWidth /= columns;
        if (rows != 0) frameHeight /= rows;
        // No cell is narrower than a texel, so the count fits the texture's.
        ok = columns <= textureWidth && rows <= textureHeight;
        frameCount = ok ? columns * rows : 0;
    } else {
        ok = false;
    }
    loadState = kAtlas;
    SetLoaded(ok);
    return ok;
}

bool AnimationData::FinishLoad() {
    ReleaseAttachPoints();
    FileSystem* files = FileSystem::Get();
    const std::string companion = name() + kAttachPointSuffix;
    if (files == nullptr || !files->Exists(companion.c_str())) return true;
    auto* table = new AttachPointTable;
    if (table == nullptr) return true;  // out of memory: the data goes on without them
    attachPoints = table;
    if (table->LoadFile(companion.c_str())) return true;
    ReleaseAttachPoints();
    return false;
}

bool AnimationData::ParseFrameSet() {
    DataRange* range = GetRange();
    bool ok = false;
    if (range != nullptr) {
        // The fixed fields are read whole: a body too short for them fails.
        uint8_t fixed[kFrameSetHeaderSize] = {};
        ok = range->Read(fixed, kFrameSetHeaderSize);
        frameRate = std::bit_cast<float>(xapi::ReadBE32(fixed));
        frameWidth = xapi::ReadBE32(fixed + 4);
        frameHeight = xapi::ReadBE32(fixed + 8);
        pixelFormat = xapi::ReadBE32(fixed + 12);
        extraWord = xapi::ReadBE32(fixed + 16);
        frameCount = xapi::ReadBE32(fixed + 20);
        // The sprite update steps frames by the rate: no NaN or infinity.
        ok = ok && std::isfinite(frameRate);
        frameRecords = range->Tell();
        ok = ok && Skip(*range, uint64_t{frameCount} * kFrameRecordSize);
        uint8_t size[4] = {};
        ok = ok && range->Read(size, sizeof(size));
        pixelBytes = xapi::ReadBE32(size);
        pixels = range->Tell();
        ok = ok && Skip(*range, pixelBytes);
    }
    loadState = kFrameSet;
    return ok;
}

bool AnimationData::GetFrameRecord(uint32_t index, FrameRecord* out) const {
    if (loadState != kFrameSet || frameRecords == nullptr || index >= frameCount || out == nullptr)
        return false;
    const uint8_t* p = frameRecords + uint64_t{index} * kFrameRecordSize;
    out->width = xapi::ReadBE32(p);
    out->height = xapi::ReadBE32(p + 4);
    out->offset[0] = static_cast<int32_t>(xapi::ReadBE32(p + 8));
    out->offset[1] = static_cast<int32_t>(xapi::ReadBE32(p + 12));
    out->dataOffset = xapi::ReadBE32(p + 16);
    out->dataSize = xapi::ReadBE32(p + 20);
    return true;
}

bool AnimationData::UploadFrame(uint32_t frame, int32_t textureId, uint32_t* outSize,
                                int32_t* outOffset) {
    FrameRecord r;
    if (!loaded() || textureId == -1 || !GetFrameRecord(frame, &r)) return false;
    if (outSize != nullptr) {
        outSize[0] = r.width;
        outSize[1] = r.height;
    }
    if (outOffset != nullptr) {
        outOffset[0] = r.offset[0];
        outOffset[1] = r.offset[1];
    }
    TextureManager* textures = TexturesOf(owner());
    const auto* texture = textures != nullptr
                              ? static_cast<const TextureResource*>(textures->Get(textureId))
                              : nullptr;
    if (texture == nullptr) return false;
    if (r.width > texture->capacityWidth() || r.height > texture->capacityHeight() ||
        pixelFormat != texture->pixelFormat() || uint64_t{r.dataOffset} + r.dataSize > pixelBytes) {
        return false;
    }
    // 64 bits: a large frame must not wrap to a small lock.
    const uint64_t bytes =
        (uint64_t{r.width} * r.height * PixelFormatBitsPerPixel(texture->pixelFormat())) >>
        kBitsPerByteShift;
    if (bytes > std::numeric_limits<uint32_t>::max()) return false;
    if (!textures->ReshapeTexture(textureId, TextureSize{r.width, r.height})) return false;
    auto* texels =
        static_cast<uint8_t*>(textures->LockTexture(textureId, 0, static_cast<uint32_t>(bytes)));
    if (texels == nullptr) return false;
    // The decoder stops at the frame's own bytes and at the locked range.
    const bool decoded =
        DecompressData(pixels + r.dataOffset, r.dataSize, texels, static_cast<uint32_t>(bytes));
    textures->UnlockTexture(textureId);
    return decoded;
}

bool AnimationData::GetAtlasFrame(uint32_t frame, FrameRect& out) const {
    if (!loaded() || frame >= frameCount || loadState != kAtlas) return false;
    // An empty grid or texture has no frame rectangle.
    if (columns == 0 || rows == 0 || textureWidth == 0 || textureHeight == 0) return false;
    TextureManager* textures = TexturesOf(owner());
    const uint32_t flags = textures != nullptr ? textures->GetTextureFlags(textureId) : 0;
    const bool flipped = (flags & kTextureFlagImageFile) != 0;
    const uint32_t row = frame / columns;
    const uint32_t col = frame - row * columns;
    const float invC = 1.0f / static_cast<float>(columns);
    const float invR = 1.0f / static_cast<float>(rows);
    const float pu = static_cast<float>(border) / static_cast<float>(textureWidth);
    const float pv = static_cast<float>(border) / static_cast<float>(textureHeight);
    const float k = kAtlasBorderMultiplier;
    const float nextRow = static_cast<float>(row + 1);
    out.u = std::fma(static_cast<float>(col), invC, pu);
    out.du = std::fma(-k, pu, invC);
    if (flipped) {
        out.dv = std::fma(k, pv, -invR);
        out.v = std::fma(nextRow, invR, -pv);
    } else {
        out.dv = std::fma(-k, pv, invR);
        out.v = pv - std::fma(nextRow, invR, -1.0f);
    }
    out.textureId = textureId;
    out.size[0] = frameWidth;
    out.size[1] = frameHeight;
    return true;
}

void AnimationData::ReleaseAttachPoints() {
    if (attachPoints != nullptr) attachPoints->Release();
    attachPoints = nullptr;
}

bool AnimationData::HasAttachPoint(const char* name) const {
    const auto* table = dynamic_cast<const AttachPointTable*>(attachPoints);
    return table != nullptr && name != nullptr && table->Find(name) != nullptr;
}

const uint8_t* AnimationData::FindAttachPoint(const char* name, uint32_t frame) const {
    const auto* table = dynamic_cast<const AttachPointTable*>(attachPoints);
    return table != nullptr ? table->GetRecord(name, frame) : nullptr;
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
