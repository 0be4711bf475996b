// Writers of the game's texture inputs: engine texture files (the 32-byte
// resource header with the texture's type words, ten big-endian fields,
// padding to offset 96, then the texels as the texture keeps them in memory)
// and the settings document that may sit beside an image file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wobblecrest::tools {

inline constexpr uint32_t kTexpackMagic = 0x43525352;
inline constexpr uint32_t kTexpackTypeWordA = 0x52530005;  // the texture kind
inline constexpr uint32_t kTexpackTypeWordB = 1;
inline constexpr uint32_t kTexpackHeaderSize = 32;
inline constexpr uint32_t kTexpackTexelOffset = 96;
inline constexpr uint32_t kTexpackArgbFormat = 6;  // A8R8G8B8, 32 bits
inline constexpr const char* kTexpackMipKey = "TextureMip";
inline constexpr const char* kTexpackClampKey = "TextureClamp";

struct EngineTextureSpec {
    uint32_t pixelFormat = kTexpackArgbFormat;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t flags = 0;
    uint32_t addressMode = 1;
    uint32_t minFilter = 3;
    uint32_t magFilter = 1;
};

// The whole file; its data size is the size of `texels`.
std::string WriteEngineTexture(const EngineTextureSpec& spec, const std::vector<uint8_t>& texels);
std::string WriteTextureSettings(bool mip, bool clamp);

// A PNG as A8R8G8B8 texels: 32-bit little-endian words 0xAARRGGBB, rows top
// first (the layout the game's textures keep in memory on this machine).
bool ReadPngAsArgb(const std::string& path, uint32_t& width, uint32_t& height,
                   std::vector<uint8_t>& texels, std::string& error);
// A PNG re-encoded as a JPEG (alpha dropped).
bool ConvertPngToJpeg(const std::string& png_path, const std::string& jpeg_path, int quality,
                      std::string& error);

}  // namespace wobblecrest::tools
