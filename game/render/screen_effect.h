// ScreenEffect: the full-screen pass that copies the frame drawn so far into
// a render target and draws it back over the whole screen through shaders of
// its own, with a second texture, the overlay, mapped onto the world area the
// current view shows and scrolling slowly upwards over time.
//
// The renderer owns one and Init acquires its four resources by name (a
// failure fails the renderer's set-up); GameApp::Render runs Draw after the
// render queue and the line batch and before the draw list, so the 2-D
// commands are drawn over the effect unaffected. The level set-up turns it
// on through `enabled`; the scroll advances every game update whether it is
// on or not. Main thread only.
#pragma once

#include <cstdint>

#include "game/engine/memory/game_alloc.h"
#include "game/render/resources/owner_link.h"

namespace game {

class Renderer;
class View;

// Overlay texture coordinates of the screen's edges.
struct OverlayRect {
    float left;
    float right;
    float top;
    float bottom;
};

// The overlay once across the screen without a view; otherwise the world
// rectangle an orthographic view of it would show, kScreenEffectOverlayScale
// repeats per world unit, the top edge at the higher world y. Both scroll by
// `phase`.
OverlayRect ComputeOverlayRect(const View* view, float phase);

class ScreenEffect : public OwnerLink, public GameAllocated {
public:
    explicit ScreenEffect(Renderer* owner);
    ~ScreenEffect() override;

    // Every id back to -1 (owning nothing).
    void Reset();
    // Release, then Load; the result is also `ready`.
    bool Init();
    // The target, both shaders, the overlay; stops at the first that fails.
    bool Load();
    // Gives back whatever is held; safe to repeat.
    void Release();
    void Shutdown();
    // phase + seconds x scroll speed, keeping only the fraction.
    void Advance(float seconds);
    // The pass when enabled; always binds the caller's shader set again.
    void Draw();

    Renderer* renderer;
    bool ready = false;
    int32_t sceneTexture = -1;
    int32_t pixelShader = -1;
    int32_t vertexShader = -1;
    int32_t overlayTexture = -1;
    bool enabled = false;
    float phase = 0.0f;

private:
    void DrawPass();
};

}  // namespace game
