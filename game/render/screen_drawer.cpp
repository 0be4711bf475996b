// The screen drawer: its font and the forwarding of its drawing interface.
#include "game/render/screen_drawer.h"

#include <cstdarg>
#include <cstdio>

#include "game/render/draw_list.h"
#include "game/render/font_manager.h"
#include "game/render/line_batch.h"
#include "game/render/render_constants.h"
#include "game/render/renderer.h"
#include "game/render/text_layout.h"

namespace game {

ScreenDrawer::~ScreenDrawer() { ReleaseFont(); }

bool ScreenDrawer::Init() {
    ReleaseFont();
    Renderer* renderer = owner();
    FontManager* fonts = renderer != nullptr ? renderer->fontManager : nullptr;
    fontId = fonts != nullptr ? fonts->Acquire(kScreenDrawerFont, false) : -1;
    fontValid = fontId != -1;
    return fontValid;
}

void ScreenDrawer::ReleaseFont() {
    Renderer* renderer = owner();
    if (fontId != -1 && renderer != nullptr && renderer->fontManager != nullptr) {
        renderer->fontManager->Release(fontId);
    }
    fontId = -1;
    fontValid = false;
}

void ScreenDrawer::DrawLine(const Vec2& a, const Vec2& b, const Vec4& color) {
    if (owner()->drawList != nullptr) owner()->drawList->AddLine(a, b, color);
}

void ScreenDrawer::DrawRect(const Vec2& a, const Vec2& b, const Vec4& color, float) {
    if (owner()->drawList != nullptr) owner()->drawList->AddRectType1(a, b, color);
}

void ScreenDrawer::FillRect(const Vec2& a, const Vec2& b, const Vec4& color, float) {
    if (owner()->drawList == nullptr) return;
    owner()->drawList->AddColorRect(a, b, color, kDrawListBlendSource, kDrawListBlendDestination);
}

void ScreenDrawer::DrawAxes(const Vec3& point, float length) {
    LineBatch* lines = owner()->lineBatch;
    if (lines == nullptr) return;
    lines->AddLine(point, Vec3{point.x + length, point.y, point.z}, kScreenDrawerAxesColor);
    lines->AddLine(point, Vec3{point.x, point.y + length, point.z}, kScreenDrawerAxesColor);
    lines->AddLine(point, Vec3{point.x, point.y, point.z + length}, kScreenDrawerAxesColor);
}

int32_t ScreenDrawer::GetScaledWidth() { return owner()->GetScaledDisplayWidth(); }

int32_t ScreenDrawer::GetDisplayWidth() { return owner()->renderDevice.viewport().width; }

int32_t ScreenDrawer::GetDisplayHeight() { return owner()->GetDisplayHeight(); }

void ScreenDrawer::DrawText(const Vec2& position, float size, const Vec4& color, uint8_t flag,
                            const char* format, ...) {
    char buffer[kScreenDrawerTextBuffer];
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf cuts and always terminates.
    const int written = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    if (written < 0) buffer[0] = '\0';
    if (owner()->drawList == nullptr) return;
    const TextRunMap noRuns;
    owner()->drawList->AddText(static_cast<uint32_t>(TextAlign::TopLeft), position,
                               Vec2{size, size}, kScreenDrawerTextRotation, buffer, fontId, color,
                               flag, kScreenDrawerShadowColor, kScreenDrawerShadowOffset, -1,
                               noRuns);
}

}  // namespace game
