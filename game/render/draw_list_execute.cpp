// The draw list's pass: the 2-D state, the command walk and each case.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "game/render/draw_list.h"
#include "game/render/font.h"
#include "game/render/font_manager.h"
#include "game/render/render_constants.h"
#include "game/render/render_state_override.h"
#include "game/render/renderer.h"
#include "game/render/textures/texture_manager.h"
#include "game/ui/angle.h"
#include "game/ui/color_to_argb.h"

namespace game {
namespace {

template <class T>
T ReadPayload(const uint8_t* command) {
    T value{};
    std::memcpy(static_cast<void*>(&value), command + kDrawCommandHeaderSize, PayloadBytes<T>());
    return value;
}

bool Finite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}
bool Finite(const Vec2& v) { return Finite({v.x, v.y}); }

uint32_t TextureFlags(Renderer* renderer, int32_t id) {
    return renderer->textureManager != nullptr ? renderer->textureManager->GetTextureFlags(id) : 0;
}

// P0..P3 of a rotated rectangle: P0, P1 on the edge at local y = -hh.
std::array<Vec2, 4> RotatedCorners(const Vec2& centre, const Vec2& size, float angle) {
    float s = 0.0f;
    float c = 0.0f;
    SinCos(angle * kDisplayAngleFactor * kAngleScaleB, &s, &c);
    const float hw = size.x * kDrawListHalfFactor;
    const float hh = size.y * kDrawListHalfFactor;
    const float x = centre.x;
    const float y = centre.y;
    return {Vec2{x - c * hw + s * hh, y - s * hw - c * hh},
            Vec2{x + c * hw + s * hh, y + s * hw - c * hh},
            Vec2{x + c * hw - s * hh, y + s * hw + c * hh},
            Vec2{x - c * hw - s * hh, y - s * hw + c * hh}};
}

// Six vertices of the two triangles P0 P1 P2, P0 P2 P3 with the corners'
// texture coordinates in the same order.
void QuadVertices(TexturedVertex* out, const std::array<Vec2, 4>& p, const std::array<Vec2, 4>& uv,
                  uint32_t color) {
    constexpr std::array<int, 6> kOrder{0, 1, 2, 0, 2, 3};
    for (size_t i = 0; i < kOrder.size(); ++i) {
        const auto k = static_cast<size_t>(kOrder[i]);
        out[i] = TexturedVertex{p[k].x, p[k].y, 0.0f, color, uv[k].x, uv[k].y};
    }
}

std::array<Vec2, 4> GlyphCorners(const GlyphQuad& q, float dx, float dy) {
    const Vec2 o{q.origin.x + dx, q.origin.y + dy};
    return {o, Vec2{o.x + q.edge1.x, o.y + q.edge1.y},
            Vec2{o.x + q.edge1.x + q.edge2.x, o.y + q.edge1.y + q.edge2.y},
            Vec2{o.x + q.edge2.x, o.y + q.edge2.y}};
}

// The command's own blend pair around its draw, when it is not the pass's.
class CommandBlend {
public:
    CommandBlend(Renderer* renderer, uint32_t src, uint32_t dst)
        : override_(renderer, static_cast<int32_t>(src), static_cast<int32_t>(dst)),
          applied_(src != kDrawListBlendSource || dst != kDrawListBlendDestination) {
        if (applied_) override_.Apply();
    }
    ~CommandBlend() {
        if (applied_) override_.Restore();
    }
    CommandBlend(const CommandBlend&) = delete;
    CommandBlend& operator=(const CommandBlend&) = delete;

private:
    DeviceStateOverride override_;
    bool applied_;
};

}  // namespace

void DrawList::Execute() {
    Renderer* renderer = owner();
    if (renderer == nullptr || commandsBegin == nullptr) return;
    RenderDevice& state = renderer->renderDevice;
    DrawPassDevice& device = *device_;

    const Matrix4 world = state.world();
    const Matrix4 viewProjection = state.view();
    const Matrix4 projection = state.projection();
    const bool wireframe = state.wireframe();
    const float nearPlane = state.nearPlane();
    const float farPlane = state.farPlane();
    const int32_t projectionKind = state.projectionKind();
    const auto set2DProjection = [&] {
        device.SetProjection(renderer->GetScreenMatrixA(), kDrawListProjectionKind, kDrawListNear,
                             kDrawListFar);
    };
    device.SetWireframe(false);
    device.SetWorldMatrix(kDrawListBaseMatrix);
    device.SetViewProjection(kDrawListBaseMatrix);
    set2DProjection();
    const int32_t cullMode = state.cullMode();
    device.SetCullModeCached(kDrawListCullMode);
    DepthStateOverride depth(renderer, kDrawListDepthTest, kDrawListDepthWrite,
                             kDrawListDepthCompare);
    DeviceStateOverride blend(renderer, kDrawListBlendSource, kDrawListBlendDestination);
    depth.Apply();
    blend.Apply();

    // Read once: what the pass itself appends is not drawn by it.
    const uint8_t* const end = commandsEnd;
    for (const uint8_t* at = commandsBegin; at != end;) {
        DrawCommandHeader header;
        std::memcpy(&header, at, sizeof header);
        switch (static_cast<DrawCommandType>(header.type)) {
            case DrawCommandType::DrawTexturedQuad:
                DrawTexturedQuad(header, ReadPayload<TexturedQuadPayload>(at));
                break;
            case DrawCommandType::DrawText:
            case DrawCommandType::DrawWideText:
                DrawText(at, header);
                break;
            case DrawCommandType::DrawColorRect:
                DrawColorQuad(ReadPayload<RectPayload>(at));
                break;
            case DrawCommandType::DrawRect:
                DrawRectOutline(ReadPayload<RectPayload>(at));
                break;
            case DrawCommandType::PushViewport: {
                Viewport viewport;
                const uint8_t* p = at + kDrawCommandHeaderSize;
                std::memcpy(&viewport.x, p, 4);
                std::memcpy(&viewport.y, p + 4, 4);
                std::memcpy(&viewport.width, p + 8, 4);
                std::memcpy(&viewport.height, p + 12, 4);
                std::memcpy(&viewport.minZ, p + 16, 4);
                std::memcpy(&viewport.maxZ, p + 20, 4);
                std::memcpy(&viewport.flag, p + 24, 1);
                device.PushViewport(viewport);
                set2DProjection();
                break;
            }
            case DrawCommandType::PopViewport:
                device.PopViewport();
                set2DProjection();
                break;
            case DrawCommandType::DrawSprite:
                DrawSprite(ReadPayload<SpritePayload>(at));
                break;
            default:
                DrawLine(ReadPayload<LinePayload>(at));
                break;
        }
        at += kDrawCommandHeaderSize + header.payloadSize;
    }

    blend.Restore();
    depth.Restore();
    device.SetCullModeCached(cullMode);
    device.SetWorldMatrix(world);
    device.SetViewProjection(viewProjection);
    device.SetProjection(projection, projectionKind, nearPlane, farPlane);
    device.SetWireframe(wireframe);
}

void DrawList::DrawTexturedQuad(const DrawCommandHeader& header, const TexturedQuadPayload& q) {
    if (!Finite(q.centre) || !Finite(q.size) || !Finite({q.angle}) || !Finite(q.uvOrigin) ||
        !Finite(q.uvSize)) {
        return;
    }
    Renderer* renderer = owner();
    device_->SetShaderSet(kDrawListTexturedShaderSet);
    const CommandBlend blend(renderer, q.srcBlend, q.dstBlend);
    const bool textureFlip = (TextureFlags(renderer, q.textureId) & kTextureFlagFlipV) != 0;
    const bool flip = (header.flags != 0) != textureFlip;
    const float uA = q.uvOrigin.x;
    const float uB = uA + q.uvSize.x;
    const float v = q.uvOrigin.y;
    const float vEnd = v + q.uvSize.y;
    const float vA = flip ? v : vEnd;
    const float vB = flip ? vEnd : v;
    std::array<TexturedVertex, 6> vertices;
    QuadVertices(vertices.data(), RotatedCorners(q.centre, q.size, q.angle),
                 {Vec2{uA, vA}, Vec2{uB, vA}, Vec2{uB, vB}, Vec2{uA, vB}}, q.color);
    device_->SetVertexFormat(kDrawListTexturedFormat);
    device_->SetTexture(0, q.textureId);
    device_->DrawPrimitives(kPrimitiveTriangleList, vertices.data(), 6);
}

void DrawList::DrawColorQuad(const RectPayload& rect) {
    if (!Finite(rect.centre) || !Finite(rect.size) || !Finite({rect.angle})) return;
    device_->SetShaderSet(kDrawListColorShaderSet);
    const CommandBlend blend(owner(), rect.srcBlend, rect.dstBlend);
    std::array<TexturedVertex, 6> vertices;
    QuadVertices(vertices.data(), RotatedCorners(rect.centre, rect.size, rect.angle),
                 {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, rect.color);
    device_->SetVertexFormat(kDrawListTexturedFormat);
    device_->DrawPrimitives(kPrimitiveTriangleList, vertices.data(), 6);
}

void DrawList::DrawRectOutline(const RectPayload& rect) {
    if (!Finite(rect.centre) || !Finite(rect.size) || !Finite({rect.angle})) return;
    const std::array<Vec2, 4> p = RotatedCorners(rect.centre, rect.size, rect.angle);
    std::array<ColorVertex, 8> vertices;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        vertices[2 * i] = ColorVertex{a.x, a.y, 0.0f, rect.color};
        vertices[2 * i + 1] = ColorVertex{b.x, b.y, 0.0f, rect.color};
    }
    device_->SetShaderSet(kDrawListColorShaderSet);
    device_->SetVertexFormat(kDrawListLineFormat);
    device_->DrawPrimitives(kPrimitiveLineList, vertices.data(),
                            static_cast<uint32_t>(vertices.size()));
}

void DrawList::DrawLine(const LinePayload& line) {
    if (!Finite(line.from) || !Finite(line.to)) return;
    const std::array<ColorVertex, 2> vertices{
        ColorVertex{line.from.x, line.from.y, 0.0f, line.color},
        ColorVertex{line.to.x, line.to.y, 0.0f, line.color}};
    device_->SetShaderSet(kDrawListColorShaderSet);
    device_->SetVertexFormat(kDrawListLineFormat);
    device_->DrawPrimitives(kPrimitiveLineList, vertices.data(), 2);
}

void DrawList::DrawText(const uint8_t* command, const DrawCommandHeader& header) {
    const TextPayload text = ReadPayload<TextPayload>(command);
    if (!Finite(text.position) || !Finite(text.scale) || !Finite({text.angle}) ||
        !Finite(text.shadowOffset)) {
        return;
    }
    Renderer* renderer = owner();
    Font* font = renderer->fontManager != nullptr
                     ? static_cast<Font*>(renderer->fontManager->Get(text.fontId))
                     : nullptr;
    if (font == nullptr) return;
    const float dx = text.scale.x * text.shadowOffset.x;
    const float dy = text.scale.y * text.shadowOffset.y;

    TextRunMap firstRuns;
    TextRunMap secondRuns;
    const TextRunMap* runs = &secondRuns;
    if (auto found = textRuns.find(command); found != textRuns.end()) {
        firstRuns = std::move(found->second);
        textRuns.erase(found);
        runs = &firstRuns;
    } else if (auto alt = altTextRuns.find(command); alt != altTextRuns.end()) {
        secondRuns = std::move(alt->second);
        altTextRuns.erase(alt);
    }

    const uint8_t* characters = command + kDrawCommandHeaderSize + sizeof(TextPayload);
    const auto align = static_cast<TextAlign>(text.alignment);
    if (header.type == static_cast<uint32_t>(DrawCommandType::DrawWideText)) {
        font->LayoutText(align, text.position, text.scale,
                         reinterpret_cast<const char16_t*>(characters), text.charCount, glyphQuads,
                         *runs, text.angle);
    } else {
        font->LayoutTextA(align, text.position, text.scale,
                          reinterpret_cast<const char*>(characters), text.charCount, glyphQuads,
                          *runs, text.angle);
    }

    const uint32_t passes = text.hasShadow != 0 ? 2 : 1;
    const uint32_t verticesPerGlyph = 6 * passes;
    device_->SetShaderSet(kDrawListTextShaderSet);
    device_->SetVertexFormat(kDrawListTexturedFormat);
    // Icons drawn after the glyphs, by texture id (unsigned), equal ids in
    // the order met.
    std::vector<GlyphQuad> icons;
    auto* vertices = reinterpret_cast<TexturedVertex*>(glyphVertices);
    const size_t n = glyphQuads.size();
    for (size_t i = 0; i < n;) {
        const int32_t texture = glyphQuads[i].textureId;
        device_->SetTexture(0, texture);
        uint32_t taken = 0;
        uint32_t written = 0;
        for (; i < n && glyphQuads[i].textureId == texture && taken < kDrawListGlyphBatch; ++i) {
            taken += passes;
            const GlyphQuad& q = glyphQuads[i];
            if (q.glyph == nullptr) {
                icons.push_back(q);
                continue;
            }
            const Glyph& g = *q.glyph;
            const std::array<Vec2, 4> uv{Vec2{g.texLeft, g.texTop}, Vec2{g.texRight, g.texTop},
                                         Vec2{g.texRight, g.texBottom},
                                         Vec2{g.texLeft, g.texBottom}};
            TexturedVertex* out = vertices + size_t{written} * verticesPerGlyph;
            if (passes == 2) {
                QuadVertices(out, GlyphCorners(q, dx, dy), uv, text.shadowColor);
                out += 6;
            }
            QuadVertices(out, GlyphCorners(q, 0.0f, 0.0f), uv, text.color);
            ++written;
        }
        if (written > 0) {
            device_->DrawPrimitives(kPrimitiveTriangleList, vertices, verticesPerGlyph * written);
        }
    }

    device_->SetShaderSet(kDrawListTexturedShaderSet);
    std::stable_sort(icons.begin(), icons.end(), [](const GlyphQuad& a, const GlyphQuad& b) {
        return static_cast<uint32_t>(a.textureId) < static_cast<uint32_t>(b.textureId);
    });
    const float alpha = static_cast<float>(text.color >> 24) * kByteToUnit;
    const uint32_t iconColor = ColorToArgb(Vec4{1.0f, 1.0f, 1.0f, alpha});
    int32_t current = -1;
    for (const GlyphQuad& icon : icons) {
        if (icon.textureId != current) {
            device_->SetTexture(0, icon.textureId);
            current = icon.textureId;
        }
        const bool flip = (TextureFlags(renderer, icon.textureId) & kTextureFlagFlipV) != 0;
        const float vTop = flip ? 0.0f : 1.0f;
        const float vBottom = flip ? 1.0f : 0.0f;
        QuadVertices(vertices, GlyphCorners(icon, 0.0f, 0.0f),
                     {Vec2{0, vTop}, Vec2{1, vTop}, Vec2{1, vBottom}, Vec2{0, vBottom}}, iconColor);
        device_->DrawPrimitives(kPrimitiveTriangleList, vertices, 6);
    }
}

}  // namespace game
