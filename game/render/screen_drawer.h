// ScreenDrawer: the renderer's immediate 2-D drawing for whoever holds only
// a DrawInterface: lines, rectangles, axes and formatted text in one fixed
// font, each forwarded to the renderer's draw list or line batch. Init
// acquires the font; the renderer does not start without it.
#pragma once

#include <cstdint>

#include "game/engine/math/vec2.h"
#include "game/engine/math/vec3.h"
#include "game/engine/math/vec4.h"
#include "game/engine/memory/game_alloc.h"
#include "game/render/resources/owner_link.h"

namespace game {

class Renderer;

class DrawInterface {
public:
    virtual ~DrawInterface() = default;
    virtual void DrawLine(const Vec2& a, const Vec2& b, const Vec4& color) = 0;
    // The angle is not used: the rectangles are drawn upright.
    virtual void DrawRect(const Vec2& a, const Vec2& b, const Vec4& color, float angle) = 0;
    virtual void FillRect(const Vec2& a, const Vec2& b, const Vec4& color, float angle) = 0;
    // Three axis lines of `length` from the point, in the line batch.
    virtual void DrawAxes(const Vec3& point, float length) = 0;
    virtual int32_t GetScaledWidth() = 0;
    virtual int32_t GetDisplayWidth() = 0;
    virtual int32_t GetDisplayHeight() = 0;
    // Formatted text at `position`, `size` times the font's size; only
    // formats the compiler can check, never one from data. Output past
    // kScreenDrawerTextBuffer - 1 characters is cut. `flag` draws the shadow.
    [[gnu::format(printf, 6, 7)]] virtual void DrawText(const Vec2& position, float size,
                                                        const Vec4& color, uint8_t flag,
                                                        const char* format, ...) = 0;
};

class ScreenDrawer : public OwnerLink, public DrawInterface, public GameAllocated {
public:
    explicit ScreenDrawer(Renderer* owner) : OwnerLink(owner) {}
    ~ScreenDrawer() override;

    // Gives back a font it holds, then acquires the fixed font; false when
    // it cannot be had.
    bool Init();
    void ReleaseFont();

    void DrawLine(const Vec2& a, const Vec2& b, const Vec4& color) override;
    void DrawRect(const Vec2& a, const Vec2& b, const Vec4& color, float angle) override;
    void FillRect(const Vec2& a, const Vec2& b, const Vec4& color, float angle) override;
    void DrawAxes(const Vec3& point, float length) override;
    int32_t GetScaledWidth() override;
    int32_t GetDisplayWidth() override;
    int32_t GetDisplayHeight() override;
    [[gnu::format(printf, 6, 7)]] void DrawText(const Vec2& position, float size, const Vec4& color,
                                                uint8_t flag, const char* format, ...) override;

    Renderer* owner() const { return static_cast<Renderer*>(OwnerLink::owner()); }

    bool fontValid = false;
    int32_t fontId = -1;
};

}  // namespace game
