// TextField: bounds, culling and queuing, and the queued draw.
#include <array>
#include <cmath>

#include "game/render/device/device_constants.h"
#include "game/render/font.h"
#include "game/render/image.h"
#include "game/render/math/math_constants.h"
#include "game/render/render_queue.h"
#include "game/render/render_state_override.h"
#include "game/render/renderer.h"
#include "game/render/text_field.h"
#include "game/render/textures/texture_manager.h"
#include "game/render/view.h"
#include "game/ui/color_to_argb.h"

namespace game {

namespace {

// A glyph's six vertices, or its shadow's six and then its own.
using GlyphVertices = std::array<ImageVertex, 2 * kImageQuadVertices>;

// Outside the band [zero - e, zero + e]; a NaN is inside.
bool Away(float value, float zero) {
    return value > zero + kTextFieldDrawEpsilon || value < zero - kTextFieldDrawEpsilon;
}

Vec2 Add(const Vec2& a, const Vec2& b) { return Vec2{a.x + b.x, a.y + b.y}; }

// Corners in the order the triangles take them, with their texture
// coordinates from the rectangle (left, top, right, bottom).
void FillQuad(ImageVertex* out, const GlyphQuad& q, uint32_t argb, float left, float top,
              float right, float bottom) {
    const Vec2 o = q.origin;
    const Vec2 o1 = Add(o, q.edge1);
    const Vec2 o2 = Add(o, q.edge2);
    const Vec2 o12 = Add(o1, q.edge2);
    const float z = kTextFieldVertexZ;
    out[0] = {o2.x, o2.y, z, argb, left, bottom};
    out[1] = {o1.x, o1.y, z, argb, right, top};
    out[2] = {o12.x, o12.y, z, argb, right, bottom};
    out[3] = {o2.x, o2.y, z, argb, left, bottom};
    out[4] = {o.x, o.y, z, argb, left, top};
    out[5] = {o1.x, o1.y, z, argb, right, top};
}

bool Finite(const ImageVertex* vertices, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        const ImageVertex& v = vertices[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
    }
    return true;
}

}  // namespace

void TextField::ComputeWorldTransform() {
    DisplayObject::ComputeWorldTransform();
    const Font* bound = font();
    if (bound == nullptr) return;
    const Vec2 measured = bound->MeasureText(worldScale, text.data(),
                                             static_cast<uint32_t>(text.size()), displayRuns);
    textExtent = {measured.x * kTextFieldAxisFactorXZ, measured.y * kTextFieldAxisFactorXZ};
    const float w = textExtent.x * kHalfFactor;
    const float h = textExtent.y * kHalfFactor;
    const float x = worldPosition.x;
    const float y = worldPosition.y;
    Vec2 centre;
    switch (align) {
        case TextAlign::TopLeft:
            centre = {x + w, y - h};
            break;
        case TextAlign::TopRight:
            centre = {x - w, y - h};
            break;
        case TextAlign::BottomLeft:
            centre = {x + w, y + h};
            break;
        case TextAlign::BottomRight:
            centre = {x - w, y + h};
            break;
        default:
            centre = {x, y};
            break;
    }
    boundsCentre = {centre.x, centre.y, depth};
    boundsRadius = std::sqrt(w * w + h * h);
    // A negative scale measures negative sizes; the corners stay ordered.
    const float aw = std::fabs(w);
    const float ah = std::fabs(h);
    boundsMin = {centre.x - aw, centre.y - ah, depth};
    boundsMax = {centre.x + aw, centre.y + ah, depth};
}

void TextField::DrawVariantB() {
    View* view = currentView;
    SyncFrame();
    if (view == nullptr || renderer == nullptr || renderer->renderQueue == nullptr) return;
    if (!Away(worldColor.w, 0.0f)) return;
    if (!Away(worldScale.x, kTextFieldZeroScale.x) && !Away(worldScale.y, kTextFieldZeroScale.y)) {
        return;
    }
    UpdateWorldTransform();
    if (view->GetFrustum()->Classify(Sphere{boundsCentre, boundsRadius}) == kFrustumOutside) return;
    UpdateWorldTransform();
    const float viewDepth = view->GetViewDepth(boundsCentre);
    // The item takes its own reference and gives it back when it goes; the
    // queue's copy holds another until the frame ends.
    renderer->renderQueue->Submit(RenderItem(renderable(), 0, 0, renderLayer, viewDepth));
}

void TextField::Render(uint32_t, uint32_t) {
    const Font* bound = font();
    if (bound == nullptr) return;
    // A placement that is not a number never reaches the device.
    for (float v :
         {worldPosition.x, worldPosition.y, depth, worldScale.x, worldScale.y, worldRotation}) {
        if (!std::isfinite(v)) return;
    }
    const float alpha = worldColor.w;
    const uint32_t textColor = ColorToArgb(worldColor);
    const uint32_t shadowColor = ColorToArgb(
        Vec4{kTextFieldShadowRgb.x, kTextFieldShadowRgb.y, kTextFieldShadowRgb.z, alpha});
    bound->LayoutText(align, kTextFieldLayoutOrigin, worldScale, text.data(),
                      static_cast<uint32_t>(text.size()), glyphQuads, displayRuns, worldRotation);
    const uint32_t passes = hasShadow ? 2 : 1;
    const uint32_t glyphVertices = kImageQuadVertices * passes;

    RenderDevice& device = renderer->renderDevice;
    DeviceStateOverride blend(renderer, kTextFieldBlendSource, kTextFieldBlendDestination);
    blend.Apply();
    Matrix4 world = Matrix4::Identity();
    world.at(3, 0) = worldPosition.x;
    world.at(3, 1) = worldPosition.y;
    world.at(3, 2) = depth;
    ScaleMatrixRows(world, {kTextFieldAxisFactorXZ, kTextFieldAxisFactorY, kTextFieldAxisFactorXZ});
    device.SetWorldMatrix(world);
    device.SetShaderSet(kTextFieldGlyphShaderSet);
    device.SetVertexFormat(kTextFieldVertexFormat);

    // The quads come sorted by texture: one bind per run of equal ids.
    const size_t n = glyphQuads.size();
    for (size_t i = 0; i < n;) {
        const int32_t textureId = glyphQuads[i].textureId;
        device.SetTexture(0, textureId);
        for (; i < n && glyphQuads[i].textureId == textureId; ++i) {
            const GlyphQuad& q = glyphQuads[i];
            const Glyph* g = q.glyph;
            if (g == nullptr) continue;  // an icon: drawn after the glyphs
            GlyphVertices vertices;
            ImageVertex* own = vertices.data();
            if (passes == 2) {
                GlyphQuad shadow = q;
                shadow.origin = Add(q.origin, worldScale);
                FillQuad(own, shadow, shadowColor, g->texLeft, g->texTop, g->texRight,
                         g->texBottom);
                own += kImageQuadVertices;
            }
            FillQuad(own, q, textColor, g->texLeft, g->texTop, g->texRight, g->texBottom);
            if (!Finite(vertices.data(), glyphVertices)) continue;
            device.DrawPrimitives(kPrimitiveTriangleList, vertices.data(), glyphVertices);
        }
    }

    // Icons in the same (texture) order, without shadows, one bind each
    // texture.
    device.SetShaderSet(kTextFieldIconShaderSet);
    const uint32_t iconColor =
        ColorToArgb(Vec4{kTextFieldIconRgb.x, kTextFieldIconRgb.y, kTextFieldIconRgb.z, alpha});
    TextureManager* textures = renderer->textureManager;
    int32_t current = -1;
    for (const GlyphQuad& q : glyphQuads) {
        if (q.glyph != nullptr) continue;
        if (current != q.textureId) {
            device.SetTexture(0, q.textureId);
            current = q.textureId;
        }
        const uint32_t flags = textures != nullptr ? textures->GetTextureFlags(q.textureId) : 0;
        const bool flip = (flags & kTextureFlagImageFile) != 0;
        ImageQuad vertices;
        // The O + edge2 side takes v = 0 unless the texture is flipped.
        FillQuad(vertices.data(), q, iconColor, 0.0f, flip ? 0.0f : 1.0f, 1.0f, flip ? 1.0f : 0.0f);
        if (!Finite(vertices.data(), kImageQuadVertices)) continue;
        device.DrawPrimitives(kPrimitiveTriangleList, vertices.data(), kImageQuadVertices);
    }
    blend.Restore();
}

}  // namespace game
