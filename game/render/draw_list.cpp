// The draw list's buffers, room test, writers and end-of-frame reset.
#include "game/render/draw_list.h"

#include <cstring>

#include "game/render/font_manager.h"
#include "game/render/render_constants.h"
#include "game/render/renderer.h"
#include "game/render/resources/handle_table.h"
#include "game/ui/color_to_argb.h"

namespace game {
namespace {

constexpr uint32_t PaddedLength(uint64_t bytes) {
    return static_cast<uint32_t>((bytes + 3) / 4 * 4);
}

template <class Payload>
void WritePayload(uint8_t* header, const Payload& payload, uint32_t size = sizeof(Payload)) {
    std::memcpy(header + kDrawCommandHeaderSize, &payload, size);
}

template <class Char>
uint64_t TextLength(const Char* text, int32_t maxLength) {
    uint64_t length = 0;
    // A maximum stops the count there: the text need not be terminated.
    const uint64_t limit = maxLength < 0 ? UINT64_MAX : static_cast<uint64_t>(maxLength);
    while (length < limit && text[length] != Char{0}) ++length;
    return length;
}

}  // namespace

DrawList::DrawList(Renderer* owner)
    : OwnerLink(owner), rendererDevice_(owner), device_(&rendererDevice_) {}

DrawList::~DrawList() { Shutdown(); }

bool DrawList::Init() {
    Shutdown();
    ready = true;
    commandsBegin = static_cast<uint8_t*>(GameAlloc(kDrawListCommandBytes, kMemoryTagRender));
    commandsEnd = commandsBegin;
    ready = commandsBegin != nullptr;
    if (ready) {
        glyphVertices =
            static_cast<uint8_t*>(GameAlloc(kDrawListGlyphVertexBytes, kMemoryTagRender));
        ready = glyphVertices != nullptr;
    }
    if (ready) glyphQuads.reserve(kDrawListGlyphQuadReserve);
    if (!ready) Shutdown();
    return ready;
}

void DrawList::Shutdown() {
    Reset();
    if (glyphVertices != nullptr) GameFree(glyphVertices);
    glyphVertices = nullptr;
    if (commandsBegin != nullptr) GameFree(commandsBegin);
    commandsBegin = nullptr;
    commandsEnd = nullptr;
    ready = false;
}

void DrawList::Reset() {
    Renderer* renderer = owner();
    HandleTable* textures = renderer != nullptr ? renderer->textureTable() : nullptr;
    HandleTable* fonts = renderer != nullptr ? renderer->fontManager : nullptr;
    for (const uint8_t* at = commandsBegin; at != commandsEnd;) {
        DrawCommandHeader header;
        std::memcpy(&header, at, sizeof header);
        const uint8_t* payload = at + kDrawCommandHeaderSize;
        switch (static_cast<DrawCommandType>(header.type)) {
            case DrawCommandType::DrawTexturedQuad: {
                int32_t id;
                std::memcpy(&id, payload + offsetof(TexturedQuadPayload, textureId), sizeof id);
                if (id != -1 && textures != nullptr) textures->Release(id);
                break;
            }
            case DrawCommandType::DrawText:
            case DrawCommandType::DrawWideText: {
                int32_t id;
                std::memcpy(&id, payload + offsetof(TextPayload, fontId), sizeof id);
                if (id != -1 && fonts != nullptr) fonts->Release(id);
                break;
            }
            case DrawCommandType::DrawSprite: {
                Sprite* sprite;
                std::memcpy(&sprite, payload + offsetof(SpritePayload, sprite), sizeof sprite);
                if (sprite != nullptr) ReleaseSprite(sprite);
                break;
            }
            default:
                break;
        }
        at += kDrawCommandHeaderSize + header.payloadSize;
    }
    commandsEnd = commandsBegin;
    // Entries of text commands that were never drawn would otherwise be found
    // under the addresses the next frame's commands reuse.
    textRuns.clear();
    altTextRuns.clear();
}

bool DrawList::Reserve(uint64_t bytes) {
    const uint64_t used = commandsBegin != nullptr ? uint64_t(commandsEnd - commandsBegin) : 0;
    // No buffer counts as full; exactly filling the rest is refused too.
    if (commandsBegin != nullptr && bytes < kDrawListCommandBytes - used) return true;
    Renderer* renderer = owner();
    const uint32_t frame = renderer != nullptr ? renderer->frameNumber : 0;
    if (overflowFrame != frame) overflowFrame = frame;
    return false;
}

uint32_t DrawList::PayloadSize(uint32_t type) {
    switch (static_cast<DrawCommandType>(type)) {
        case DrawCommandType::DrawLine:
            return sizeof(LinePayload);
        case DrawCommandType::DrawRect:
        case DrawCommandType::DrawColorRect:
            return sizeof(RectPayload);
        case DrawCommandType::DrawTexturedQuad:
            return sizeof(TexturedQuadPayload);
        case DrawCommandType::DrawText:
        case DrawCommandType::DrawWideText:
            return sizeof(TextPayload);
        case DrawCommandType::PushViewport:
            return kViewportPayloadSize;
        case DrawCommandType::PopViewport:
            return 0;
        case DrawCommandType::DrawSprite:
            return kSpritePayloadSize;
    }
    return 0;
}

uint8_t* DrawList::BeginCommand(DrawCommandType type, uint64_t payload, uint16_t flags) {
    if (!Reserve(uint64_t{kDrawCommandHeaderSize} + payload)) return nullptr;
    uint8_t* at = commandsEnd;
    const DrawCommandHeader header{static_cast<uint32_t>(type), static_cast<uint16_t>(payload),
                                   flags};
    std::memcpy(at, &header, sizeof header);
    return at;
}

void DrawList::AddLine(const Vec2& from, const Vec2& to, const Vec4& color) {
    uint8_t* at = BeginCommand(DrawCommandType::DrawLine, sizeof(LinePayload), 0);
    if (at == nullptr) return;
    WritePayload(at, LinePayload{from, to, ColorToArgb(color)});
    commandsEnd = at + CommandSize(static_cast<uint32_t>(DrawCommandType::DrawLine));
}

void DrawList::AddRotatedRect(const Vec2& centre, const Vec2& size, float angle,
                              const Vec4& color) {
    uint8_t* at = BeginCommand(DrawCommandType::DrawRect, sizeof(RectPayload), 0);
    if (at == nullptr) return;
    WritePayload(at, RectPayload{centre, size, angle, ColorToArgb(color), kDrawListBlendSource,
                                 kDrawListBlendDestination});
    commandsEnd = at + CommandSize(static_cast<uint32_t>(DrawCommandType::DrawRect));
}

namespace {

// Centre and full size of the rectangle spanning min to max.
void CornerForm(const Vec2& min, const Vec2& max, Vec2& centre, Vec2& size) {
    size = Vec2{max.x - min.x, max.y - min.y};
    centre = Vec2{min.x + kDrawListHalfFactor * size.x, min.y + kDrawListHalfFactor * size.y};
}

}  // namespace

void DrawList::AddRectType1(const Vec2& min, const Vec2& max, const Vec4& color) {
    Vec2 centre, size;
    CornerForm(min, max, centre, size);
    AddRotatedRect(centre, size, 0.0f, color);
}

void DrawList::AddRotatedColorRect(const Vec2& centre, const Vec2& size, float angle,
                                   const Vec4& color, uint32_t srcBlend, uint32_t dstBlend) {
    uint8_t* at = BeginCommand(DrawCommandType::DrawColorRect, sizeof(RectPayload), 0);
    if (at == nullptr) return;
    WritePayload(at, RectPayload{centre, size, angle, ColorToArgb(color), srcBlend, dstBlend});
    commandsEnd = at + CommandSize(static_cast<uint32_t>(DrawCommandType::DrawColorRect));
}

void DrawList::AddColorRect(const Vec2& min, const Vec2& max, const Vec4& color, uint32_t srcBlend,
                            uint32_t dstBlend) {
    Vec2 centre, size;
    CornerForm(min, max, centre, size);
    AddRotatedColorRect(centre, size, 0.0f, color, srcBlend, dstBlend);
}

void DrawList::AddTexturedQuad(const Vec2& centre, const Vec2& size, float angle, int32_t textureId,
                               const Vec2& uvOrigin, const Vec2& uvSize, const Vec4& color,
                               bool flipV, uint32_t srcBlend, uint32_t dstBlend) {
    uint8_t* at = BeginCommand(DrawCommandType::DrawTexturedQuad, sizeof(TexturedQuadPayload),
                               flipV ? kDrawFlagFlipV : 0);
    if (at == nullptr) return;
    WritePayload(at, TexturedQuadPayload{centre, size, angle, textureId, ColorToArgb(color),
                                         uvOrigin, uvSize, srcBlend, dstBlend});
    Renderer* renderer = owner();
    HandleTable* textures = renderer != nullptr ? renderer->textureTable() : nullptr;
    if (textureId != -1 && textures != nullptr) textures->AddRef(textureId);
    commandsEnd = at + CommandSize(static_cast<uint32_t>(DrawCommandType::DrawTexturedQuad));
}

template <class Char>
void DrawList::WriteText(DrawCommandType type, uint32_t alignment, const Vec2& position,
                         const Vec2& scale, float angle, const Char* text, int32_t fontId,
                         const Vec4& color, uint8_t hasShadow, const Vec4& shadowColor,
                         const Vec2& shadowOffset, int32_t maxLength, const TextRunMap& runs,
                         std::map<const uint8_t*, TextRunMap>& table) {
    const uint64_t length = text != nullptr ? TextLength(text, maxLength) : 0;
    const uint64_t padded = PaddedLength(length * sizeof(Char));
    // Anything past the buffer is refused by the room test, so the sizes
    // below fit their fields.
    uint8_t* at = BeginCommand(type, sizeof(TextPayload) + padded, 0);
    if (at == nullptr) return;
    TextPayload payload{};
    payload.alignment = alignment;
    payload.position = position;
    payload.scale = scale;
    payload.angle = angle;
    payload.fontId = fontId;
    payload.color = ColorToArgb(color);
    payload.shadowOffset = shadowOffset;
    payload.shadowColor = ColorToArgb(shadowColor);
    payload.hasShadow = hasShadow;
    payload.charCount = static_cast<uint32_t>(length);
    WritePayload(at, payload);
    Renderer* renderer = owner();
    if (fontId != -1 && renderer != nullptr && renderer->fontManager != nullptr) {
        renderer->fontManager->AddRef(fontId);
    }
    if (length > 0) {
        std::memcpy(at + kDrawCommandHeaderSize + sizeof(TextPayload), text, length * sizeof(Char));
    }
    if (!runs.empty()) table[at] = runs;
    commandsEnd = at + kDrawCommandHeaderSize + sizeof(TextPayload) + padded;
}

void DrawList::AddText(uint32_t alignment, const Vec2& position, const Vec2& scale, float angle,
                       const char* text, int32_t fontId, const Vec4& color, uint8_t hasShadow,
                       const Vec4& shadowColor, const Vec2& shadowOffset, int32_t maxLength,
                       const TextRunMap& runs) {
    WriteText(DrawCommandType::DrawText, alignment, position, scale, angle, text, fontId, color,
              hasShadow, shadowColor, shadowOffset, maxLength, runs, textRuns);
}

void DrawList::AddText(uint32_t alignment, const Vec2& position, const Vec2& scale, float angle,
                       const char16_t* text, int32_t fontId, const Vec4& color, uint8_t hasShadow,
                       const Vec4& shadowColor, const Vec2& shadowOffset, int32_t maxLength,
                       const TextRunMap& runs) {
    WriteText(DrawCommandType::DrawWideText, alignment, position, scale, angle, text, fontId, color,
              hasShadow, shadowColor, shadowOffset, maxLength, runs, altTextRuns);
}

void DrawList::SetDevice(DrawPassDevice* device) {
    device_ = device != nullptr ? device : &rendererDevice_;
}

}  // namespace game
