// Constants of the game's image for textures: the default size, the engine
// texture file, the pixel-format tables, the file forms tried for a name, the
// settings document's keys and the render-target pool.
#pragma once

#include <array>
#include <cstdint>

#include "game/engine/memory/memory_tag.h"

namespace game {

// Size a texture reports while nothing is loaded.
struct TextureSize {
    uint32_t width;
    uint32_t height;
};
inline constexpr TextureSize kDefaultTextureSize{64, 64};

// Kind number of textures (also the blob type their engine file carries).
inline constexpr uint32_t kTextureKind = 5;

// Construction defaults of the sampler codes and the data tag.
inline constexpr uint32_t kDefaultMinFilter = 3;
inline constexpr uint32_t kDefaultMagFilter = 1;
inline constexpr uint32_t kDefaultAddressMode = 1;
inline constexpr MemoryTag kDefaultTextureDataTag = 2;
inline constexpr MemoryTag kTextureHeaderTag = kMemoryTagDefault;
inline constexpr MemoryTag kImageFileTag = kMemoryTagText;

// Flag bits of a texture.
inline constexpr uint32_t kTextureFlagMipChain = 0x1;
inline constexpr uint32_t kTextureFlagImageFile = 0x2;  // drawing flips v
inline constexpr uint32_t kTextureFlagSurface = 0x8;

// The GPU header's usage, and its level counts: a full chain, or one level.
inline constexpr uint32_t kTextureUsage = 4;
inline constexpr uint32_t kLevelsFullChain = 0;
inline constexpr uint32_t kLevelsSingle = 1;
inline constexpr uint32_t kNoMipOffset = 0xFFFFFFFF;

// Engine texture file: the 32-byte resource header, ten 4-byte fields, then
// padding to the next multiple of this granule counted from the fields.
inline constexpr uint32_t kEngineFileFieldCount = 10;
inline constexpr uint32_t kEngineFileFieldBytes = 4;
inline constexpr uint32_t kEngineFilePaddingGranule = 32;

// Pixel formats: ids 0..20.
inline constexpr uint32_t kPixelFormatCount = 21;
inline constexpr std::array<uint32_t, kPixelFormatCount> kPixelFormatBits{
    {0, 4, 8, 16, 16, 24, 32, 24, 32, 4, 4, 8, 24, 16, 16, 32, 4, 8, 8, 8, 8}};
inline constexpr std::array<uint32_t, kPixelFormatCount> kPixelFormatGpuCodes{
    {0,          0,          0x28000102, 0,          0,          0,          0x18280186,
     0,          0x18280186, 0,          0,          0,          0x2DA00196, 0x1A220158,
     0x0800014A, 0x28280186, 0x1A200152, 0x1A200153, 0x1A200153, 0x1A200154, 0x1A200154}};
struct GpuCodeToPixelFormat {
    uint32_t gpuCode;
    uint32_t pixelFormat;
};
inline constexpr std::array<GpuCodeToPixelFormat, 15> kGpuCodePixelFormats{{
    {0x28000102, 2},
    {0x18280086, 6},
    {0x18280186, 6},
    {0x1A200086, 6},
    {0x1A200186, 6},
    {0x2DA00196, 12},
    {0x1A220158, 13},
    {0x0800014A, 14},
    {0x28280086, 15},
    {0x28280186, 15},
    {0x2A200086, 15},
    {0x2A200186, 15},
    {0x1A200152, 16},
    {0x1A200153, 18},
    {0x1A200154, 20},
}};
// Minification codes from this one up also filter between mip levels.
inline constexpr uint32_t kFirstMipMinFilter = 4;

// Image-file textures: minification code without and with the mip option.
inline constexpr uint32_t kImageMinFilter = 1;
inline constexpr uint32_t kImageMipMinFilterStep = 4;
inline constexpr uint32_t kImageMagFilter = 1;
inline constexpr uint32_t kClampAddressMode = 0;
// Blank textures and pool targets are laid out in steps of this many texels.
inline constexpr uint32_t kTextureSizeGranule = 32;
inline constexpr uint32_t kBlankSamplerCode = 1;

// File forms tried for a name: each extension replaces the name's last three
// characters. First the engine's packed form, then four image forms, and the
// settings document that may sit beside an image.
inline constexpr uint32_t kTextureExtensionLength = 3;
inline constexpr const char* kPackedTextureExtension = "etx";
inline constexpr std::array<const char*, 4> kImageTextureExtensions{{"dds", "png", "jpg", "jpe"}};
inline constexpr const char* kTextureSettingsExtension = "txs";
inline constexpr const char* kTextureSettingsMipKey = "TextureMip";
inline constexpr const char* kTextureSettingsClampKey = "TextureClamp";
// Names are built in a buffer of this size; a name needs at least one
// character before the extension it swaps.
inline constexpr int32_t kTextureNameBufferSize = 256;
inline constexpr uint32_t kMinTextureNameLength = kTextureExtensionLength + 1;

// Render-target pool: names cannot be file names ('<' is in none of ours).
inline constexpr const char* kRenderTargetNameFormat = "<render target %u>";
inline constexpr uint32_t kRenderTargetNameBufferSize = 64;
inline constexpr uint32_t kRenderTargetFlags = 4;
inline constexpr MemoryTag kRenderTargetDataTag = 4;
inline constexpr uint32_t kRenderTargetReservedFrames = 2;
inline constexpr uint32_t kRenderTargetAddressMode = 0;

// Acquire defaults of the texture manager.
inline constexpr MemoryTag kTextureAcquireTag = 2;

}  // namespace game
