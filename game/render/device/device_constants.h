// Constants of the game's image for the device layer: tolerances, defaults,
// the shader-set table, the primitive vertex table and the built-in shader names.
#pragma once

#include <array>
#include <cstdint>

#include "game/render/device/matrix.h"

namespace game {

// Stages and slots the game binds (the device has more sampler stages).
inline constexpr int32_t kTextureStages = 8;
inline constexpr int32_t kAuxResourceSlots = 16;
inline constexpr int32_t kInputSlots = 8;
inline constexpr int32_t kShaderSets = 8;
inline constexpr int32_t kBuiltInPixelShaders = 4;
inline constexpr int32_t kBuiltInVertexShaders = 8;
inline constexpr int32_t kBuiltInShaders = kBuiltInPixelShaders + kBuiltInVertexShaders;

inline constexpr int32_t kNoId = -1;

// Tolerance of value compares (input slots, screen blend) and of viewport depths.
inline constexpr float kCompareTolerance = 1.0e-4f;
inline constexpr float kViewportDepthTolerance = 1.0e-4f;
inline constexpr float kScreenBlendLowerBound = 0.01f;
inline constexpr float kScaledSizeRoundingOffset = 0.5f;
inline constexpr float kAltDisplayScale = 0.75f;
inline constexpr float kNormalDisplayScale = 1.0f;
inline constexpr float kDefaultFarPlane = 10000.0f;
inline constexpr float kDefaultNearPlane = 1.0f;
inline constexpr int32_t kDefaultProjectionKind = 1;

inline constexpr Viewport kDefaultViewport{0, 0, 1280, 720, 0.0f, 1.0f, 0};
// Value of an input slot nobody wrote, and the value the shader sets write (D).
inline constexpr Vec4 kDefaultInputSlotValue{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vec4 kShaderSetSlotValue{1.0f, 1.0f, 1.0f, 1.0f};
// The value of input slot 0 as every frame starts.
inline constexpr Vec4 kFrameInputSlotValue{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr int32_t kInputSlotKindNone = 8;
inline constexpr int32_t kInputSlotKindPlain = 0;
inline constexpr int32_t kInputSlotKindTransformA = 6;
inline constexpr int32_t kInputSlotKindTransformB = 7;
// activeInputSlots before the first count is set: any real count differs.
inline constexpr int32_t kInputSlotCountUnset = -1;

// Game numbering at the device boundary.
inline constexpr int32_t kPrimitiveTriangleList = 0x90;
inline constexpr int32_t kPrimitiveTriangleStrip = 0x98;
inline constexpr int32_t kPrimitiveTriangleFan = 0xA0;
inline constexpr int32_t kPrimitiveLineList = 0xA8;
inline constexpr int32_t kPrimitiveLineStrip = 0xB0;
inline constexpr int32_t kPrimitivePointList = 0xB8;
inline constexpr int32_t kBlendFactorZero = 0;
inline constexpr int32_t kBlendFactorOne = 1;
inline constexpr int32_t kCullModeNone = 0;
inline constexpr int32_t kCullModeFirstWinding = 1;
inline constexpr int32_t kCullModeDefault = 2;
inline constexpr int32_t kDepthCompareDefault = 3;
inline constexpr uint32_t kAlphaTestFunc = 6;  // greater or equal
inline constexpr uint32_t kAlphaRefMask = 0xFF;
inline constexpr uint32_t kMaxGameCode = 7;

// Game vertex-format bits.
inline constexpr uint32_t kVertexPosition = 0x02;
inline constexpr uint32_t kVertexNormal = 0x04;
inline constexpr uint32_t kVertexColour = 0x08;
inline constexpr uint32_t kVertexTexCoordBits = 0xF0;
inline constexpr uint32_t kVertexTexCoordShift = 4;
inline constexpr uint32_t kPositionBytes = 12;
inline constexpr uint32_t kNormalBytes = 12;
inline constexpr uint32_t kColourBytes = 4;
inline constexpr uint32_t kTexCoordBytes = 8;

// Sampler codes as the frame leaves them: address, minification, magnification.
inline constexpr uint32_t kDefaultAddressCode = 1;
inline constexpr uint32_t kDefaultMinFilterCode = 5;
inline constexpr uint32_t kDefaultMagFilterCode = 1;
inline constexpr uint32_t kFirstMipFilterCode = 4;

// Device vertices for n primitives of a device primitive type: mul * n + add.
struct PrimitiveVertexRule {
    uint32_t multiplier;
    uint32_t addend;
};
inline constexpr std::array<PrimitiveVertexRule, 7> kPrimitiveVertexTable{{
    {0, 0},  // unused type 0
    {1, 0},  // point list
    {2, 0},  // line list
    {1, 1},  // line strip
    {3, 0},  // triangle list
    {1, 2},  // triangle fan
    {1, 2},  // triangle strip
}};

// One shader set: active input slots, how many slots it writes from slot 0,
// built-in pixel and vertex shader, and the stage of the frame copy (-1: none).
struct ShaderSetEntry {
    int32_t activeSlots;
    int32_t writtenSlots;
    int32_t pixelShader;
    int32_t vertexShader;
    int32_t frameCopyStage;
};
inline constexpr std::array<ShaderSetEntry, kShaderSets> kShaderSetTable{{
    {0, 0, 0, 0, -1},
    {1, 1, 0, 1, -1},
    {2, 1, 0, 2, -1},  // slot 1 keeps what an earlier writer left
    {1, 1, 0, 3, -1},
    {0, 0, 1, 4, 0},
    {1, 1, 2, 5, 1},
    {2, 2, 3, 6, 2},
    {1, 1, 2, 7, 1},
}};

// The transform upload: registers 0..3, change mask with group 0 only.
inline constexpr uint32_t kTransformRegister = 0;
inline constexpr uint32_t kTransformRegisters = 4;
inline constexpr uint64_t kTransformChangeMask = uint64_t{1} << 63;

// Names of the built-in shaders, HLSL of the shader-model-3 style that the
// shader libraries load and compile by name (the demo's are in
// samples/shaders). Four pixel shaders: P0 texture times colour, P1 the frame
// copy on stage 0 tinted by the colour, P2 a texture blended over the frame
// copy on stage 1 by its alpha, P3 the frame copy on stage 2 offset by a
// distortion texture. Eight vertex shaders transform by registers c0..c3 (the
// uploaded transform): V0 plain, V1 taking the second coordinate pair, V2
// shading the colour by the normal, V3 planar coordinates from the position,
// V4 a screen quad given in clip space, V5 and V6 adding the screen position
// for the frame copy, V7 taking the frame-copy coordinates from the second pair.
inline constexpr std::array<const char*, kBuiltInShaders> kBuiltInShaderNames{
    {"builtin_ps_textured", "builtin_ps_framecopy", "builtin_ps_framemix", "builtin_ps_refract",
     "builtin_vs_plain", "builtin_vs_second_uv", "builtin_vs_lit", "builtin_vs_planar",
     "builtin_vs_screen", "builtin_vs_framemix", "builtin_vs_refract", "builtin_vs_framemix_uv"}};
inline constexpr const char* kBuiltInShaderEntry = "main";
inline constexpr const char* kBuiltInPixelProfile = "ps_3_0";
inline constexpr const char* kBuiltInVertexProfile = "vs_3_0";

}  // namespace game
