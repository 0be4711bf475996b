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
// format describe the same texels (see LinearLevelTexels in format.h).
inline constexpr uint32_t kFormatTiledBit = 0x00000100;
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

// Texture and sampler stages the device keeps (the shader code may name
// sampler registers s0..s15).
inline constexpr uint32_t kSamplerStages = 16;

// Primitive types of the draw calls.
inline constexpr uint32_t kPrimitivePointList = 1;
inline constexpr uint32_t kPrimitiveLineList = 2;
inline constexpr uint32_t kPrimitiveLineStrip = 3;
inline constexpr uint32_t kPrimitiveTriangleList = 4;
inline constexpr uint32_t kPrimitiveTriangleFan = 5;
inline constexpr uint32_t kPrimitiveTriangleStrip = 6;

// Fixed-function vertex-format code: component flags and the count of
// texture-coordinate pairs in bits 8..11. Components lie in this order.
inline constexpr uint32_t kFvfPosition = 0x002;
inline constexpr uint32_t kFvfNormal = 0x010;
inline constexpr uint32_t kFvfDiffuse = 0x040;
inline constexpr uint32_t kFvfTexCountShift = 8;
inline constexpr uint32_t kFvfTexCountMask = 0xF;
inline constexpr uint32_t kMaxTexCoordSets = 8;

// Compare functions (depth and alpha test).
inline constexpr uint32_t kCmpNever = 0;
inline constexpr uint32_t kCmpLess = 1;
inline constexpr uint32_t kCmpEqual = 2;
inline constexpr uint32_t kCmpLessEqual = 3;
inline constexpr uint32_t kCmpGreater = 4;
inline constexpr uint32_t kCmpNotEqual = 5;
inline constexpr uint32_t kCmpGreaterEqual = 6;
inline constexpr uint32_t kCmpAlways = 7;

// Blend factors.
inline constexpr uint32_t kBlendZero = 0;
inline constexpr uint32_t kBlendOne = 1;
inline constexpr uint32_t kBlendSrcColor = 4;
inline constexpr uint32_t kBlendInvSrcColor = 5;
inline constexpr uint32_t kBlendSrcAlpha = 6;
inline constexpr uint32_t kBlendInvSrcAlpha = 7;
inline constexpr uint32_t kBlendDestColor = 8;
inline constexpr uint32_t kBlendInvDestColor = 9;
inline constexpr uint32_t kBlendDestAlpha = 10;
inline constexpr uint32_t kBlendInvDestAlpha = 11;
inline constexpr uint32_t kBlendSrcAlphaSat = 12;

// Rasteriser state: the cull mode in the low three bits, the fill mode above.
inline constexpr uint32_t kCullNone = 0;
inline constexpr uint32_t kCullClockwise = 2;
inline constexpr uint32_t kCullCounterClockwise = 6;
inline constexpr uint32_t kCullMask = 0x7;
inline constexpr uint32_t kFillShift = 3;
inline constexpr uint32_t kFillSolid = 0;
inline constexpr uint32_t kFillWireframe = 0x25;

// Sampler states: filters, mip filters (point picks the nearest level of the
// chain; any value other than these two samples level 0 only) and address modes.
inline constexpr uint32_t kFilterPoint = 0;
inline constexpr uint32_t kFilterLinear = 1;
inline constexpr uint32_t kMipFilterPoint = 0;
inline constexpr uint32_t kMipFilterLinear = 1;
inline constexpr uint32_t kAddressWrap = 0;
inline constexpr uint32_t kAddressMirror = 1;
inline constexpr uint32_t kAddressClamp = 2;

// Clear flags (four colour targets, depth, stencil) and the resolve's
// clear-afterwards flags.
inline constexpr uint32_t kClearTargets = 0x0F;
inline constexpr uint32_t kClearDepth = 0x10;
inline constexpr uint32_t kClearStencil = 0x20;
inline constexpr uint32_t kResolveClearRenderTarget = 0x100;
inline constexpr uint32_t kResolveClearDepthStencil = 0x200;

// Back buffer used when the presentation parameters give no size, and the
// video mode reported to the game (a 720p wide-screen display).
inline constexpr uint32_t kDefaultBackBufferWidth = 1280;
inline constexpr uint32_t kDefaultBackBufferHeight = 720;
inline constexpr float kVideoRefreshRate = 60.0f;
inline constexpr uint32_t kVideoStandardNtscM = 1;

// Vertex attribute locations by component; the shader compiler binds the
// semantics POSITION0, NORMAL0, COLOR0 and TEXCOORDn to the same numbers.
inline constexpr uint32_t kAttributePosition = 0;
inline constexpr uint32_t kAttributeNormal = 1;
inline constexpr uint32_t kAttributeDiffuse = 2;
inline constexpr uint32_t kAttributeTexCoord0 = 4;

// Vertices of one draw batch before a new buffer is started (bytes).
inline constexpr uint32_t kStreamBufferBytes = 4u << 20;

}  // namespace d3d
