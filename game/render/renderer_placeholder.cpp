#include "game/render/renderer_placeholder.h"

#include "game/engine/core/thread.h"
#include "game/render/render_constants.h"

namespace game {
namespace {
Renderer* g_renderer = nullptr;
}

Renderer* Renderer::Get() { return g_renderer; }

bool Renderer::Create(const StartupSettings& settings) {
    DestroyRenderer();
    g_renderer = new (kMemoryTagGameObject) Renderer();
    return g_renderer != nullptr && g_renderer->Init(settings);
}

void DestroyRenderer() {
    delete g_renderer;
    g_renderer = nullptr;
}

bool Renderer::Init(const StartupSettings& /*settings*/) { return true; }
bool Renderer::BeginFrame() { return true; }
void Renderer::EndFrame() {}
void Renderer::Present() { Thread::Sleep(kPresentPauseMs); }
void Renderer::Update() {}
void Renderer::AdvanceTime(float /*seconds*/) {}
void Renderer::BeginPass() {}
void Renderer::EndPass() {}
int32_t Renderer::GetScaledRenderWidth() const { return kRenderWidth; }
int32_t Renderer::GetRenderHeight() const { return kRenderHeight; }

}  // namespace game
