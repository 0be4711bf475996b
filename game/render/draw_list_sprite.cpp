// The draw list's sprite command: writing it, drawing it at its place and
// giving its reference back.
#include <cmath>
#include <cstring>

#include "game/render/draw_list.h"
#include "game/render/render_constants.h"
#include "game/render/renderer.h"
#include "game/render/sprite.h"
#include "game/ui/color_to_argb.h"

namespace game {
namespace {

bool Finite(const Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

void DrawList::AddSprite(const Vec2& position, float rotation, const Vec2& scale, const Vec4& color,
                         Sprite* sprite) {
    if (sprite == nullptr) return;
    uint8_t* at = BeginCommand(DrawCommandType::DrawSprite, kSpritePayloadSize, 0);
    if (at == nullptr) return;
    // Through the packed word and back: each channel clamped and cut to 8 bits.
    const uint32_t argb = ColorToArgb(color);
    const auto channel = [argb](int shift) {
        return static_cast<float>((argb >> shift) & 0xFF) * kByteToUnit;
    };
    const SpritePayload payload{
        sprite, position, scale, rotation, {channel(16), channel(8), channel(0), channel(24)}};
    std::memcpy(at + kDrawCommandHeaderSize, &payload, kSpritePayloadSize);
    sprite->RefCounted::AddRef();
    commandsEnd = at + CommandSize(static_cast<uint32_t>(DrawCommandType::DrawSprite));
}

void DrawList::DrawSprite(const SpritePayload& payload) {
    if (!Finite(payload.position) || !Finite(payload.scale) || !std::isfinite(payload.rotation)) {
        return;
    }
    Sprite& sprite = *payload.sprite;
    const Vec2 position = sprite.position;
    const Vec2 scale = sprite.scale;
    const float rotation = sprite.rotation;
    const Vec4 color = sprite.color;
    sprite.SetPositionImmediate(kDrawListSpriteAnchor);
    sprite.SetScaleImmediate(payload.scale);
    sprite.SetRotationImmediate(payload.rotation);
    sprite.SetColorImmediate(
        Vec4{payload.color[0], payload.color[1], payload.color[2], payload.color[3]});

    const Matrix4 world = owner()->renderDevice.world();
    Matrix4 t = Matrix4::Identity();
    t.at(0, 0) = kDrawListSpriteScale;
    t.at(1, 1) = kDrawListSpriteScale;
    t.at(3, 0) = payload.position.x;
    t.at(3, 1) = payload.position.y;
    Matrix4 f = Matrix4::Identity();
    f.at(1, 1) = kDrawListSpriteFlip;
    device_->SetShaderSet(sprite.textureId != -1 ? kDrawListSpriteShaderSet
                                                 : kDrawListTexturedShaderSet);
    Matrix4 placed;
    device_->SetWorldMatrix(MatrixMultiply(placed, t, f));
    device_->SetVertexFormat(kDrawListSpriteFormat);
    sprite.RenderImmediate();
    device_->SetWorldMatrix(world);

    sprite.SetPositionImmediate(position);
    sprite.SetScaleImmediate(scale);
    sprite.SetRotationImmediate(rotation);
    sprite.SetColorImmediate(color);
}

void DrawList::ReleaseSprite(Sprite* sprite) { sprite->RefCounted::Release(); }

}  // namespace game
