// GameApp::Render: one frame's drawing passes in their fixed order.
#include <array>

#include "game/app/app_constants.h"
#include "game/app/app_mode.h"
#include "game/app/game_app.h"
#include "game/engine/math/vec2.h"
#include "game/flow/pause_state.h"
#include "game/render/draw_list.h"
#include "game/render/line_batch.h"
#include "game/render/render_queue.h"
#include "game/render/renderer.h"
#include "game/render/screen_effect.h"
#include "game/ui/ui_manager_placeholder.h"

namespace game {
namespace {

// The four bars around the w x h render area, each from two corners, in the
// order top, bottom, left, right.
void AddBorderBars(DrawList& list, const FrameBorder& border, float w, float h) {
    const float o = border.outer;
    const float r = border.reach;
    const std::array<std::array<Vec2, 2>, 4> bars{{
        {{{o, o}, {w + r, 0.0f}}},
        {{{o, h}, {w + r, h + r}}},
        {{{o, o}, {0.0f, h + r}}},
        {{{w, o}, {w + r, h + r}}},
    }};
    for (const std::array<Vec2, 2>& bar : bars) {
        list.AddColorRect(bar[0], bar[1], border.color, kFrameBorderBlendSource,
                          kFrameBorderBlendDestination);
    }
}

}  // namespace

void GameApp::Render() {
    Renderer* renderer = Renderer::Get();
    if (renderer == nullptr) return;
    renderer->BeginPass();
    if (currentMode != nullptr) currentMode->Draw();
    renderer->renderQueue->BeginDraw();
    if (UiManager* ui = UiManager::Get()) ui->Draw();
    // The user's pause hides the world unless the pause asks to keep drawing it.
    const bool drawWorld =
        pauseState == nullptr || !pauseState->paused || pauseState->drawWhilePaused;
    if (drawWorld) {
        renderer->renderQueue->Draw();
        renderer->lineBatch->Draw();
        // After the scene and before the 2-D commands, which it leaves unaffected.
        renderer->screenEffect->Draw();
        AddBorderBars(*renderer->drawList, frameBorder, static_cast<float>(renderer->renderWidth),
                      static_cast<float>(renderer->renderHeight));
        renderer->drawList->Execute();
    }
    renderer->EndPass();
}

}  // namespace game
