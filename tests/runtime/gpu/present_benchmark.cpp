// Frames presented per second by the "xenos" presenter for an empty window
// with the debug overlay and the console shown, vsync off. Run under a display
// (Xvfb with LIBGL_ALWAYS_SOFTWARE=1 for the software baseline). The
// "bare" case, without overlays, is the baseline of the same run: compare
// the two rates, not numbers from other machines.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "runtime/cvar/cvar.h"
#include "runtime/gpu/gl_presenter.h"
#include "runtime/gpu/gpu_plugin.h"
#include "runtime/logging/log_capture_sink.h"
#include "runtime/ui/imgui/console_dialog.h"
#include "runtime/ui/imgui/debug_overlay_dialog.h"
#include "runtime/ui/imgui/imgui_drawer.h"
#include "runtime/ui/sdl_app_context.h"
#include "runtime/ui/window.h"

namespace {

void PresentFrames(benchmark::State& state, bool overlays) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display");
        return;
    }
    kiv::cvar::SetFlagByName("vsync", "false");
    kiv::ui::SDLWindowedAppContext context;
    if (!context.Initialize()) {
        state.SkipWithError("SDL video does not start");
        return;
    }
    auto graphics = kiv::system::LoadGpuPlugin("xenos", "any");
    graphics->SetupPresentation(context);
    auto window = kiv::ui::Window::Create(context, "present benchmark");
    window->Open();
    auto* presenter = static_cast<kiv::gpu::GLPresenter*>(graphics->presenter());
    window->SetPresenter(presenter);
    if (window->presenter() == nullptr) {
        state.SkipWithError("no OpenGL 3.3 core context");
        return;
    }
    std::unique_ptr<kiv::ui::ImGuiDrawer> drawer;
    std::unique_ptr<kiv::ui::DebugOverlayDialog> debug;
    std::unique_ptr<kiv::ui::ConsoleDialog> console;
    if (overlays) {
        drawer = std::make_unique<kiv::ui::ImGuiDrawer>(window.get(), 64);
        drawer->SetPresenter(presenter);
        debug = std::make_unique<kiv::ui::DebugOverlayDialog>(drawer.get(), [] {
            return kiv::ui::FrameStats{16.7, 60.0, 100};
        });
        console = std::make_unique<kiv::ui::ConsoleDialog>(drawer.get(),
                                                           std::make_shared<kiv::LogCaptureSink>());
    }
    const uint64_t first = presenter->frames_presented();
    for (auto _ : state) {
        presenter->Paint(*window);
    }
    state.counters["frames_per_second"] = benchmark::Counter(
        static_cast<double>(presenter->frames_presented() - first), benchmark::Counter::kIsRate);
    console.reset();
    debug.reset();
    if (drawer) {
        drawer->SetPresenter(nullptr);
        drawer.reset();
    }
    window->SetPresenter(nullptr);
}

void BM_PresentBareWindow(benchmark::State& state) { PresentFrames(state, false); }
void BM_PresentWithOverlays(benchmark::State& state) { PresentFrames(state, true); }

BENCHMARK(BM_PresentBareWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_PresentWithOverlays)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
