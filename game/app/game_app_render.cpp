// GameApp::Render: one frame's drawing passes in their fixed order.
#include "game/app/app_mode.h"
#include "game/app/game_app.h"
#include "game/flow/pause_state.h"
#include "game/render/line_batch.h"
#include "game/render/render_queue.h"
#include "game/render/renderer.h"
#include "game/render/screen_effect.h"
#include "game/ui/ui_manager_placeholder.h"

namespace game {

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
        renderer->screenEffect->Draw();
    }
    renderer->EndPass();
}

}  // namespace game
