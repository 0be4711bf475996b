// Numbers of the graphics library: GPU format codes, result codes, resource
// bits and the sizes of the constant store. The format codes are the ones the
// game passes and compares; the rest are this library's own choices.
#pragma once

#include <cstdint>

namespace d3d {

// Result codes (0 is success; failures are negative 32-bit values).
inline constexpr int32_t kOk = 0;
inline constexpr int32_t kErrorInvalidCall = static_cast<int32_t>(0x8876086Cu);
inline constexpr int32_t kErrorNotAvailable = static_cast<int32_t>(0x8876089Au);
inline constexpr int32_t kErrorOutOfMemory = static_cast<int32_t>(0x8007000Eu);
inline constexpr int32_t kErrorFail = static_cast<int32_t>(0x80004005u);

// GPU texture format codes. Bit 8 marks the console's tiled variant; this
// library keeps every texture in one linear layout, so both variants of a
// format describe the same texels.
inline constexpr uint32_t kFormatL8 = 0x28000102;
inline constexpr uint32_t kFormatA8L8 = 0x0800014A;
inline constexpr uint32_t kFormatL16 = 0x1A220158;
inline constexpr uint32_t kFormatD24S8 = 0x2DA00196;
inline constexpr uint32_t kFormatA8R8G8B8 = 0x18280186;
inline constexpr uint32_t kFormatLinA8R8G8B8 = 0x18280086;
inline constexpr uint32_t kFormatA8B8G8R8 = 0x1A200186;
inline constexpr uint32_t kFormatLinA8B8G8R8 = 0x1A200086;
inline constexpr uint32_t kFormatX8R8G8B8 = 0x28280186;
inline constexpr uint32_t kFormatLinX8R8G8B8 = 0x28280086;
inline constexpr uint32_t kFormatX8B8G8R8 = 0x2A200186;
inline constexpr uint32_t kFormatLinX8B8G8R8 = 0x2A200086;
inline constexpr uint32_t kFormatDXT1 = 0x1A200152;
inline constexpr uint32_t kFormatDXT3 = 0x1A200153;  // also serves DXT2
inline constexpr uint32_t kFormatDXT5 = 0x1A200154;  // also serves DXT4

// First word of every resource: its type in the low bits, and the bit that
// says the library made (and so owns) the object.
inline constexpr uint32_t kResourceTypeMask = 0x0000000F;
inline constexpr uint32_t kResourceTypeTexture = 3;
inline constexpr uint32_t kResourceTypeSurface = 4;
inline constexpr uint32_t kResourceTypeVertexShader = 6;
inline constexpr uint32_t kResourceTypePixelShader = 7;
inline constexpr uint32_t kResourceLibraryMade = 0x00100000;

// Size the game reserves for a texture header it owns.
inline constexpr uint32_t kTextureHeaderSize = 52;

// Largest texture side this library describes; also bounds the mip chain.
inline constexpr uint32_t kMaxTextureDimension = 8192;

// Constant store: vertex registers first, then pixel registers; the change
// mask has one bit per group of four registers, group 0 in the highest bit.
inline constexpr uint32_t kVertexConstantRegisters = 256;
inline constexpr uint32_t kPixelConstantRegisters = 256;
inline constexpr uint32_t kRegistersPerGroup = 4;

}  // namespace d3d
