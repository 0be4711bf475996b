// Constants of the game's image for the renderer and its members.
#pragma once

#include <cstdint>

#include "game/engine/math/vec4.h"

namespace game {

// Back-buffer size when the start-up settings give none.
inline constexpr int32_t kRenderWidth = 1280;
inline constexpr int32_t kRenderHeight = 720;
// What Present waits after the swap: nothing else paces the frame loop when
// the device runs without graphics.
inline constexpr uint32_t kPresentPauseMs = 1;

// The frame clear: colour (red, green, blue, alpha), flags (the four colour
// targets, depth and stencil), depth and stencil.
inline constexpr Vec4 kDefaultClearColor{0.0f, 0.125f, 0.25f, 1.0f};
inline constexpr uint32_t kFrameClearFlags = 63;
inline constexpr float kFrameClearDepth = 1.0f;
inline constexpr uint32_t kFrameClearStencil = 0;

// Device creation: adapter, device type (hardware), behaviour flags, back
// buffers, swap effect (discard).
inline constexpr uint32_t kDeviceAdapter = 0;
inline constexpr uint32_t kDeviceTypeHardware = 1;
inline constexpr uint32_t kDeviceBehaviorFlags = 0;
inline constexpr uint32_t kBackBufferCount = 1;
inline constexpr uint32_t kSwapEffectDiscard = 1;

// Screen matrices: vertical scale, depth scale and offset base, horizontal
// scale. Pixels map to clip space with y down and the half-pixel offset.
inline constexpr float kScreenScaleY = -2.0f;
inline constexpr float kScreenDepth = -1.0f;
inline constexpr float kScreenScaleX = 2.0f;

// Frame copy: resolve flags that clear the target and depth-stencil after it.
inline constexpr uint32_t kResolveAndClear = 0x300;

// The AdvanceTime rate meter recomputes after more than this many seconds.
inline constexpr float kRateWindowSeconds = 1.0f;

// Scroll of the screen effect's overlay, in overlay heights per second.
inline constexpr float kScreenEffectScrollSpeed = 0.05f;

// Draw list buffers: glyph vertices (1024 quads of 6 vertices of 24 bytes)
// and commands.
inline constexpr uint32_t kDrawListGlyphVertexBytes = 0x24000;
inline constexpr uint32_t kDrawListCommandBytes = 0x8000;
inline constexpr uint32_t kDrawListGlyphQuadReserve = 1024;

// The effect library's first own field after construction.
inline constexpr int32_t kEffectLibraryInitialMode = 2;

// Kind number of fonts (also the blob type of their resource file).
inline constexpr uint32_t kFontKind = 6;

// Size pairs of frame data and sprite definitions: what a new one holds
// (frame data's frame and texture size, a sprite definition's largest
// frame), what frame data returns to when unloaded, and where a sprite
// definition's largest frame starts when it loads or unloads.
struct FrameSizePair {
    uint32_t width;
    uint32_t height;
};
inline constexpr FrameSizePair kDefaultFrameSize{64, 64};
inline constexpr FrameSizePair kUnloadedFrameSize{0, 0};
inline constexpr FrameSizePair kSpriteDefLoadFrameSize{0, 0};
// A sprite definition's largest scales: when new, and where they start when
// it loads or unloads.
struct ScalePair {
    float x;
    float y;
};
inline constexpr ScalePair kDefaultMaxScale{1.0f, 1.0f};
inline constexpr ScalePair kSpriteDefLoadMaxScale{1.0f, 1.0f};
// Rotation of an animation whose definition gives none.
inline constexpr float kAnimationDefaultRotation = 0.0f;
// Characters of an animation's name and of its frame data's name, with the
// terminating zero.
inline constexpr uint32_t kAnimationNameSize = 64;

// Positions of the renderer's members in their creation order (1 to 18).
enum class RendererMember : uint32_t {
    kHandlePool = 1,
    kSpriteBlockPool,
    kAuxResourceLibrary,
    kTextureManager,
    kPixelShaderLibrary,
    kVertexShaderLibrary,
    kFontManager,
    kEffectLibraryB,
    kAnimationDataManager,
    kSpriteLibrary,
    kImageManager,
    kTextFieldManager,
    kDrawList,
    kLineBatch,
    kEffectLibrary,
    kRenderQueue,
    kScreenDrawer,
    kScreenEffect,
};
inline constexpr uint32_t kRendererMembers = 18;

}  // namespace game
