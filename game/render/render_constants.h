// Constants of the game's image for the renderer and its members.
#pragma once

#include <array>
#include <cstdint>

#include "game/engine/math/vec2.h"
#include "game/engine/math/vec3.h"
#include "game/engine/math/vec4.h"
#include "game/render/device/matrix.h"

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

// Line batch: records per frame, the world matrix its lines are drawn with
// (they are given in world space), and the unit circle (cosine, sine) of
// 23 points whose outline tables lie in the xy, yz and xz planes.
inline constexpr uint32_t kLineBatchCapacity = 16384;
inline constexpr Matrix4 kLineBatchWorld = Matrix4::Identity();
// Its vertex format (position and colour), shader set and blend pair (source
// alpha, inverse source alpha).
inline constexpr uint32_t kLineBatchVertexFormat = 0x0A;
inline constexpr int32_t kLineBatchShaderSet = 0;
inline constexpr int32_t kLineBatchBlendSource = 4;
inline constexpr int32_t kLineBatchBlendDestination = 5;
inline constexpr uint32_t kOutlinePoints = 23;
inline constexpr std::array<std::array<float, 2>, kOutlinePoints> kUnitCirclePoints{{
    {1.000000000f, 0.000000000f},   {0.962917287f, 0.269796771f},   {0.854419405f, 0.519583950f},
    {0.682553143f, 0.730835964f},   {0.460065038f, 0.887885218f},   {0.203456013f, 0.979084088f},
    {-0.068242413f, 0.997668769f},  {-0.334879612f, 0.942260922f},  {-0.576680322f, 0.816969893f},
    {-0.775711291f, 0.631087944f},  {-0.917211302f, 0.398401090f},  {-0.990685946f, 0.136166649f},
    {-0.990685946f, -0.136166649f}, {-0.917211302f, -0.398401090f}, {-0.775711291f, -0.631087944f},
    {-0.576680322f, -0.816969893f}, {-0.334879612f, -0.942260922f}, {-0.068242413f, -0.997668769f},
    {0.203456013f, -0.979084088f},  {0.460065038f, -0.887885218f},  {0.682553143f, -0.730835964f},
    {0.854419405f, -0.519583950f},  {0.962917287f, -0.269796771f},
}};
constexpr std::array<Vec3, kOutlinePoints> UnitOutline(float Vec3::*first, float Vec3::*second) {
    std::array<Vec3, kOutlinePoints> table{};
    for (uint32_t i = 0; i < kOutlinePoints; ++i) {
        table[i].*first = kUnitCirclePoints[i][0];
        table[i].*second = kUnitCirclePoints[i][1];
    }
    return table;
}
inline constexpr std::array<Vec3, kOutlinePoints> kOutlineTableA = UnitOutline(&Vec3::x, &Vec3::y);
inline constexpr std::array<Vec3, kOutlinePoints> kOutlineTableB = UnitOutline(&Vec3::y, &Vec3::z);
inline constexpr std::array<Vec3, kOutlinePoints> kOutlineTableC = UnitOutline(&Vec3::x, &Vec3::z);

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

// Frame sets: the body's fixed fields before the frame records, and one
// record's size.
inline constexpr uint32_t kFrameSetHeaderSize = 24;
inline constexpr uint32_t kFrameRecordSize = 24;
// Atlas frames: how many borders a cell's extent loses (one per side).
inline constexpr float kAtlasBorderMultiplier = 2.0f;
// Texel bits to bytes.
inline constexpr uint32_t kBitsPerByteShift = 3;

// Display objects: what the local and world blocks hold when made; rotations
// are in degrees (kFullTurn), turned into radians for the world matrix by the
// display angle factor and then the second angle factor.
inline constexpr Vec2 kDisplayDefaultPosition{0.0f, 0.0f};
inline constexpr Vec2 kDisplayDefaultScale{1.0f, 1.0f};
inline constexpr Vec4 kDisplayDefaultColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr float kDisplayAngleFactor = 3.14159265358979f / 180.0f;
inline constexpr float kAngleScaleB = 1.0f;
// The third component of a display object's world scale.
inline constexpr float kDisplayDepthScale = 1.0f;
// syncFrame of an object that has never been synchronised.
inline constexpr uint32_t kNeverSynced = 0xFFFFFFFFu;

// --- Views and the render queue ---

// A new view: perspective with these planes and vertical field of view
// (radians), and an orthographic volume one unit high.
inline constexpr int32_t kViewPerspective = 0;
inline constexpr float kViewDefaultNearPlane = 1.0f;
inline constexpr float kViewDefaultFarPlane = 10000.0f;
inline constexpr float kViewDefaultFieldOfView = 1.04719755f;
inline constexpr float kViewDefaultOrthoHeight = 1.0f;
// Orthographic projection: scale over the volume's height, and the depth
// constant of its translation row (two and minus one give the standard form).
inline constexpr float kOrthoScale = 2.0f;
inline constexpr float kOrthoDepth = -1.0f;
// Aspect ratio when the display has no width or height.
inline constexpr float kDefaultAspectRatio = 1.0f;

// The render queue draws with depth test and writes off, comparison always.
inline constexpr bool kQueueDepthTest = false;
inline constexpr bool kQueueDepthWrite = false;
inline constexpr int32_t kQueueDepthCompare = 7;

}  // namespace game

// Frame sheets and sprite definitions.
namespace game {

// A frame-data name ending in this extension (any case) is a grid sheet
// document; any other name is a frame-set file.
inline constexpr const char* kGridSheetExtension = ".sat";
// Keys of a grid sheet document, and its frame rate when it gives none.
inline constexpr const char* kSheetTextureKey = "Texture";
inline constexpr const char* kSheetRowsKey = "Rows";
inline constexpr const char* kSheetColumnsKey = "Columns";
inline constexpr const char* kSheetFrameRateKey = "FrameRate";
inline constexpr const char* kSheetBorderKey = "Border";
inline constexpr float kSheetDefaultFrameRate = 30.0f;
// The companion file of a sheet's attach points: the sheet's name and this.
inline constexpr const char* kAttachPointSuffix = ".apt";

// Keys of a sprite definition document: the block of animation blocks, and
// each animation's values.
inline constexpr const char* kSpriteDefAnimationsKey = "Animations";
inline constexpr const char* kAnimationNameKey = "Name";
inline constexpr const char* kAnimationSourceKey = "Source";
inline constexpr const char* kAnimationOffsetXKey = "OffsetX";
inline constexpr const char* kAnimationOffsetYKey = "OffsetY";
inline constexpr const char* kAnimationRotationKey = "Rotation";
inline constexpr const char* kAnimationScaleXKey = "ScaleX";
inline constexpr const char* kAnimationScaleYKey = "ScaleY";
inline constexpr const char* kAnimationFirstFrameKey = "FirstFrame";
inline constexpr const char* kAnimationFrameCountKey = "FrameCount";
inline constexpr const char* kAnimationLoopKey = "Loop";
inline constexpr const char* kAnimationReverseKey = "Reverse";
inline constexpr const char* kAnimationSpeedKey = "Speed";
// Characters the lookup key keeps room for, so a lookup does not allocate.
inline constexpr uint32_t kAnimationLookupReserve = 64;

}  // namespace game

// Images.
namespace game {

// The size an image has until its texture loads, the factor that turns a
// pixel size into a half extent, and how its quads are drawn: the world
// matrix (their vertices are in world space), the vertex format (position,
// colour, one coordinate pair), the shader set and the blend pair (source
// alpha, inverse source alpha).
inline constexpr uint32_t kImageDefaultWidth = 64;
inline constexpr uint32_t kImageDefaultHeight = 64;
inline constexpr float kImageHalfFactor = 0.5f;
inline constexpr Matrix4 kImageWorld = Matrix4::Identity();
inline constexpr uint32_t kImageVertexFormat = 0x1A;
inline constexpr int32_t kImageShaderSet = 5;
inline constexpr int32_t kImageBlendSource = 4;
inline constexpr int32_t kImageBlendDestination = 5;
// An image is not queued when its world alpha, or both axes of its world
// scale, lie within this epsilon of zero.
inline constexpr float kImageDrawEpsilon = 1.0e-4f;
inline constexpr Vec2 kImageZeroScale{0.0f, 0.0f};

}  // namespace game

// Fonts and text.
namespace game {

// Fonts and text: the glyph drawn for a character the font lacks, the glyph
// record's size in the font body, the most glyph pages a font may have (the
// page-name suffix has three digits for them) and that suffix's format and
// buffer (room for any 32-bit number); the pages' memory tag.
inline constexpr char16_t kFontDefaultGlyph = u'?';
inline constexpr uint32_t kFontGlyphRecordSize = 44;
inline constexpr uint32_t kFontMaxPages = 999;
inline constexpr const char* kFontPageSuffixFormat = "%03u";
inline constexpr uint32_t kFontPageSuffixSize = 11;
inline constexpr uint32_t kFontPageMemoryTag = 2;
// The icon list document and its three value names; icon textures' tag.
inline constexpr const char* kIconListDocument = "icons.txt";
inline constexpr const char* kIconNameKey = "Name";
inline constexpr const char* kIconFileKey = "File";
inline constexpr const char* kIconSpacedKey = "Spaced";
inline constexpr uint32_t kIconTextureMemoryTag = 2;
// Text layout: smallest quad extent after scaling; a spaced icon's lead-in
// (fraction of its width before it) and advance factor; how far an icon's
// top rises above the baseline (fraction of its height). Rotations are in
// the display objects' unit (kDisplayAngleFactor, kAngleScaleB).
inline constexpr float kTextMinExtent = 1.0f;
inline constexpr float kIconLeadIn = 0.1f;
inline constexpr float kIconRaise = 0.8f;
inline constexpr float kIconAdvance = 1.1f;
// Inline tags naming icons, and what WrapText writes at a line break.
inline constexpr const char16_t* kTagOpen = u"[";
inline constexpr const char16_t* kTagClose = u"]";
inline constexpr const char16_t* kNewlineString = u"\n";
// Text wrapping: the width that turns wrapping off, the break characters
// (carriage return, blank, line feed, at sign) and the line-break ones.
inline constexpr uint32_t kWrapOffWidth = 200;
inline constexpr std::array<char16_t, 4> kWrapBreakChars{u'\r', u' ', u'\n', u'@'};
inline constexpr std::array<char16_t, 2> kWrapLineBreakChars{u'\n', u'@'};

// ---------------------------------------------------------------------------
// Text fields.
// ---------------------------------------------------------------------------
// A new field's line limit (its width starts at kWrapOffWidth, so a new
// field is shown unwrapped) and the origin its text is laid out around (the
// field's position enters through the world matrix instead).
inline constexpr int32_t kTextFieldDefaultMaxLines = 200;
inline constexpr Vec2 kTextFieldLayoutOrigin{0.0f, 0.0f};
// Text units to world units: x and z (also the factor of the measured text
// extent), and y, negative because the layout's lines go down while the
// world's y goes up.
inline constexpr float kTextFieldAxisFactorXZ = 1.0f;
inline constexpr float kTextFieldAxisFactorY = -1.0f;
// The z of every vertex; the field's depth enters through the world matrix.
inline constexpr float kTextFieldVertexZ = 0.0f;
// A field is not queued when its world alpha, or both axes of its world
// scale, lie within this of zero.
inline constexpr float kTextFieldDrawEpsilon = 1.0e-4f;
inline constexpr Vec2 kTextFieldZeroScale{0.0f, 0.0f};
// How it draws: glyphs, then icons, as triangle lists of vertex format 26
// under the blend pair source alpha, inverse source alpha. Shadows are
// black and icons white; both take the field's alpha. Icons use the plain
// textured set: set 1 reads a second coordinate pair that these vertices
// lack, and would fill each icon with one texel.
inline constexpr int32_t kTextFieldGlyphShaderSet = 7;
inline constexpr int32_t kTextFieldIconShaderSet = 0;
inline constexpr uint32_t kTextFieldVertexFormat = 0x1A;
inline constexpr int32_t kTextFieldBlendSource = 4;
inline constexpr int32_t kTextFieldBlendDestination = 5;
inline constexpr Vec3 kTextFieldShadowRgb{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 kTextFieldIconRgb{1.0f, 1.0f, 1.0f};

}  // namespace game

// Sprites.
namespace game {

// A new sprite's frame size, and the point its root motion and a frame-cache
// slot's origin start from.
inline constexpr FrameSizePair kSpriteInitialFrameSize{64, 64};
inline constexpr int32_t kSpriteFramePoint[2] = {0, 0};
// A frame-cache slot's size before its first decode.
inline constexpr uint32_t kFrameCacheSlotSize[2] = {0, 0};
// Scales and positions within this of zero count as zero (a zero scale hides
// a sprite); alpha within it is not drawn.
inline constexpr float kSpriteEpsilon = 1.0e-4f;
inline constexpr Vec2 kSpriteZero{0.0f, 0.0f};
// Frame pixels to display units.
inline constexpr float kUnitScale = 1.0f;
// What stands for +1 when a scale is negative (mirrored sprites).
inline constexpr float kMirrorSign = -1.0f;
// The frame clock's index is floor(time) plus the rounding offset, and the
// frame quad spans [wrap floor, rounding offset] in both directions around
// its origin; interpolation across a wrap uses the same pair.
inline constexpr float kFrameRoundingOffset = 0.5f;
inline constexpr float kFrameWrapFloor = -0.5f;
// 2^32: clock values from here on hold the last representable frame index.
inline constexpr float kFrameIndexCeiling = 4294967296.0f;
// An attachment chain's starting scale, also the far texture corner of a
// frame without a sheet rectangle.
inline constexpr Vec2 kAttachStartScale{1.0f, 1.0f};
// The reserved second-texture name that means none.
inline constexpr const char* kNoTextureName = "none";
// The attach-point track whose motion moves the sprite itself.
inline constexpr const char* kRootAttachPointName = "root";
// Characters of an attach-point name a link keeps, with the terminating zero.
inline constexpr uint32_t kAttachPointNameChars = 64;
// Longest attachment chain (a sprite and its ancestors) that AttachChild
// builds; the attach-point walk stops there too.
inline constexpr uint32_t kSpriteAttachChainLimit = 256;
// Frame drawing: shader sets without and with the second texture, vertex
// format (position, colour, two coordinate sets), the blend pair (source
// alpha, inverse source alpha) and the world matrix.
inline constexpr int32_t kSpriteShaderSet = 5;
inline constexpr int32_t kSpriteShaderSetTextured = 6;
inline constexpr uint32_t kSpriteVertexFormat = 58;
inline constexpr int32_t kSpriteBlendSource = 4;
inline constexpr int32_t kSpriteBlendDestination = 5;
inline constexpr Matrix4 kSpriteWorld = Matrix4::Identity();
// Texture stages of the frame image and of the second texture.
inline constexpr int32_t kSpriteFrameStage = 0;
inline constexpr int32_t kSpriteSecondStage = 1;

}  // namespace game

// The draw list's pass and the screen drawer.
namespace game {

// The pass: half factor from a full size to half extents; byte to unit;
// the 2-D state (base matrix as world and view-projection, the screen
// matrix as projection of this type and depths, no culling, depth test and
// write off with compare always, default blend pair source alpha, inverse
// source alpha).
inline constexpr float kDrawListHalfFactor = 0.5f;
inline constexpr float kByteToUnit = 1.0f / 255.0f;
inline constexpr Matrix4 kDrawListBaseMatrix = Matrix4::Identity();
inline constexpr int32_t kDrawListProjectionKind = 1;
inline constexpr float kDrawListNear = 0.0f;
inline constexpr float kDrawListFar = 1.0f;
inline constexpr int32_t kDrawListCullMode = 0;
inline constexpr bool kDrawListDepthTest = false;
inline constexpr bool kDrawListDepthWrite = false;
inline constexpr int32_t kDrawListDepthCompare = 7;
inline constexpr uint32_t kDrawListBlendSource = 4;
inline constexpr uint32_t kDrawListBlendDestination = 5;
// Shader sets and vertex formats of the pass's cases (a sprite without a
// texture draws with the textured-quad set).
inline constexpr int32_t kDrawListColorShaderSet = 0;
inline constexpr int32_t kDrawListTexturedShaderSet = 1;
inline constexpr int32_t kDrawListSpriteShaderSet = 2;
inline constexpr int32_t kDrawListTextShaderSet = 3;
inline constexpr uint32_t kDrawListTexturedFormat = 0x1A;
inline constexpr uint32_t kDrawListLineFormat = 0x0A;
inline constexpr uint32_t kDrawListSpriteFormat = 0x3A;
// Glyph quads a text batch holds (each shadow copy counts as one).
inline constexpr uint32_t kDrawListGlyphBatch = 1024;
// Bit of a texture's flag word that stores it upside down.
inline constexpr uint32_t kTextureFlagFlipV = 0x2;
// Sprites: the local position they are drawn at (the command's position
// reaches them through the world matrix), their scale and the y flip from
// the sprite's y-up units to the screen's y-down pixels.
inline constexpr Vec2 kDrawListSpriteAnchor{0.0f, 0.0f};
inline constexpr float kDrawListSpriteScale = 1.0f;
inline constexpr float kDrawListSpriteFlip = -1.0f;

// The screen drawer: its fixed font (the demo's baked font), the formatted
// text's buffer, rotation, shadow colour and shadow offset, and the axes'
// colour.
inline constexpr const char* kScreenDrawerFont = "default.fnt";
inline constexpr uint32_t kScreenDrawerTextBuffer = 1024;
inline constexpr float kScreenDrawerTextRotation = 0.0f;
inline constexpr Vec4 kScreenDrawerShadowColor{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Vec2 kScreenDrawerShadowOffset{2.0f, 2.0f};
inline constexpr Vec4 kScreenDrawerAxesColor{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace game

// The screen effect.
namespace game {

// The screen effect's resources: the render target the frame is copied into
// (32-bit colour, a surface, texel memory tag 2, clamped), its two shaders
// (source file names without ".hlsl") and the overlay texture, which the
// demo keeps in samples/fonts.
inline constexpr const char* kScreenEffectTargetName = "screen_effect_target";
inline constexpr uint32_t kScreenEffectTargetFormat = 15;
inline constexpr uint32_t kScreenEffectTargetFlags = 8;
inline constexpr uint32_t kScreenEffectTargetTag = 2;
inline constexpr uint32_t kScreenEffectTargetAddressMode = 0;
inline constexpr const char* kScreenEffectPixelShaderName = "screen_effect_ps";
inline constexpr const char* kScreenEffectVertexShaderName = "screen_effect_vs";
inline constexpr const char* kScreenEffectOverlayName = "screen_overlay.png";
inline constexpr uint32_t kScreenEffectOverlayTag = 2;
// The pass: world and view-projection matrix, the far value of its pixel
// projection, the vertex format (position, colour, two coordinate pairs),
// two input slots with this value, and the colour of every vertex.
inline constexpr Matrix4 kScreenEffectPassMatrix = Matrix4::Identity();
inline constexpr int32_t kScreenEffectProjectionType = 1;
inline constexpr float kScreenEffectFar = 1.0f;
inline constexpr uint32_t kScreenEffectVertexFormat = 0x3A;
inline constexpr int32_t kScreenEffectInputSlots = 2;
inline constexpr Vec4 kScreenEffectSlotValue{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vec4 kScreenEffectColor{1.0f, 1.0f, 1.0f, 1.0f};
// Overlay repeats per world unit under a current view.
inline constexpr float kScreenEffectOverlayScale = 0.25f;

}  // namespace game
