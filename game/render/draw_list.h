// DrawList: the frame's immediate 2-D drawing commands (lines, rectangles,
// textured quads, text, sprites, viewport changes), packed back to back in
// one fixed command buffer and drawn once, in the order they were added, by
// Execute (the frame's 2-D pass). Renderer::EndFrame empties it with Reset,
// so a command lives one frame. Commands carry their data by value; the
// texture, font or sprite a command names holds a reference until the reset.
// A command that does not fit is dropped silently and overflowFrame records
// the frame. Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/engine/math/vec2.h"
#include "game/engine/math/vec4.h"
#include "game/engine/memory/game_alloc.h"
#include "game/render/draw_list_commands.h"
#include "game/render/draw_list_device.h"
#include "game/render/resources/owner_link.h"
#include "game/render/text_layout.h"
#include "game/render/text_run.h"

namespace game {

class Renderer;
class Sprite;

class DrawList : public OwnerLink, public GameAllocated {
public:
    explicit DrawList(Renderer* owner);
    ~DrawList() override;

    // Shutdown, then both buffers; false (nothing kept) when either is missing.
    bool Init();
    // Reset, then frees both buffers.
    void Shutdown();
    // Releases every reference the commands hold, forgets the text commands'
    // run maps and empties the buffer.
    void Reset();
    // Whether a command of `bytes` bytes (header included) fits; a refusal
    // records the frame in overflowFrame.
    bool Reserve(uint64_t bytes);
    static uint32_t PayloadSize(uint32_t type);
    static uint32_t CommandSize(uint32_t type) {
        return PayloadSize(type) + kDrawCommandHeaderSize;
    }

    // Colours are red, green, blue, alpha; angles are in the display
    // objects' unit; blend factors are the game's numbering.
    void AddLine(const Vec2& from, const Vec2& to, const Vec4& color);
    void AddRotatedRect(const Vec2& centre, const Vec2& size, float angle, const Vec4& color);
    void AddRectType1(const Vec2& min, const Vec2& max, const Vec4& color);
    void AddRotatedColorRect(const Vec2& centre, const Vec2& size, float angle, const Vec4& color,
                             uint32_t srcBlend, uint32_t dstBlend);
    void AddColorRect(const Vec2& min, const Vec2& max, const Vec4& color, uint32_t srcBlend,
                      uint32_t dstBlend);
    // A texture id of -1 draws with whatever stage 0 holds and takes no reference.
    void AddTexturedQuad(const Vec2& centre, const Vec2& size, float angle, int32_t textureId,
                         const Vec2& uvOrigin, const Vec2& uvSize, const Vec4& color, bool flipV,
                         uint32_t srcBlend, uint32_t dstBlend);
    // Nothing for a null sprite.
    void AddSprite(const Vec2& position, float rotation, const Vec2& scale, const Vec4& color,
                   Sprite* sprite);
    // A text command: `alignment` is a TextAlign code; at most maxLength
    // characters when it is not negative (else up to the terminating zero);
    // with hasShadow the glyphs are drawn a second time first, moved by
    // shadowOffset times scale, in shadowColor. Runs, when given, are the
    // icon runs of the text.
    void AddText(uint32_t alignment, const Vec2& position, const Vec2& scale, float angle,
                 const char* text, int32_t fontId, const Vec4& color, uint8_t hasShadow,
                 const Vec4& shadowColor, const Vec2& shadowOffset, int32_t maxLength,
                 const TextRunMap& runs);
    void AddText(uint32_t alignment, const Vec2& position, const Vec2& scale, float angle,
                 const char16_t* text, int32_t fontId, const Vec4& color, uint8_t hasShadow,
                 const Vec4& shadowColor, const Vec2& shadowOffset, int32_t maxLength,
                 const TextRunMap& runs);

    // Draws every command written before the call, in order, in a
    // screen-space state of its own, and puts the renderer's matrices,
    // projection, cull mode and wireframe flag back afterwards. A DrawRect
    // is drawn as its rotated outline; a command whose coordinates are not
    // finite is skipped, so no NaN reaches the device.
    void Execute();

    // Where Execute sends its device calls: the renderer's wrappers unless
    // a test put another in (null puts the renderer's back).
    void SetDevice(DrawPassDevice* device);

    Renderer* owner() const { return static_cast<Renderer*>(OwnerLink::owner()); }

    bool ready = false;
    uint8_t* glyphVertices = nullptr;
    uint8_t* commandsBegin = nullptr;
    uint8_t* commandsEnd = nullptr;
    std::vector<GlyphQuad> glyphQuads;
    uint32_t overflowFrame = 0;
    // Icon runs of text commands, keyed by the command's address.
    std::map<const uint8_t*, TextRunMap> textRuns;
    std::map<const uint8_t*, TextRunMap> altTextRuns;

private:
    // The header at commandsEnd when `payload` bytes fit, else null.
    uint8_t* BeginCommand(DrawCommandType type, uint64_t payload, uint16_t flags);
    template <class Char>
    void WriteText(DrawCommandType type, uint32_t alignment, const Vec2& position,
                   const Vec2& scale, float angle, const Char* text, int32_t fontId,
                   const Vec4& color, uint8_t hasShadow, const Vec4& shadowColor,
                   const Vec2& shadowOffset, int32_t maxLength, const TextRunMap& runs,
                   std::map<const uint8_t*, TextRunMap>& table);
    void DrawTexturedQuad(const DrawCommandHeader& header, const TexturedQuadPayload& quad);
    void DrawColorQuad(const RectPayload& rect);
    void DrawRectOutline(const RectPayload& rect);
    void DrawText(const uint8_t* command, const DrawCommandHeader& header);
    void DrawSprite(const SpritePayload& payload);
    static void ReleaseSprite(Sprite* sprite);
    void DrawLine(const LinePayload& line);

    RendererDrawPassDevice rendererDevice_;
    DrawPassDevice* device_;
};

}  // namespace game
