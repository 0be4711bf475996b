// GameApp::Update: a frame that runs one fixed step on an idle mode against a
// paused frame (the engine services and the pause decision only).
#include <benchmark/benchmark.h>

#include "game/app/app_constants.h"
#include "game/app/game_app.h"
#include "game/app/mode_kinds.h"
#include "game/app/singletons.h"
#include "game/app/startup_settings.h"
#include "game/flow/pause_state.h"
#include "platform/xapi/files/file_api_wiring.h"
#include "tests/support/sample_shaders.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

void RunFrames(benchmark::State& state, bool paused) {
    test_support::TempFolder folder;
    xapi::SetGameFolder(folder.path());
    if (!test_support::WriteSampleShaders(folder.path()) || !CreateSingletons()) {
        state.SkipWithError("no engine singletons");
        return;
    }
    {
        GameApp app;
        StartupSettings settings;
        WriteStartupDefaults(settings);
        settings.startModeKind = kModeLayerScreen;
        app.Init(settings);
        app.Update(0.0f);  // builds the mode
        app.pauseState->paused = paused ? 1 : 0;
        for (auto _ : state) {
            app.stepAccumulator = kStepLength;
            benchmark::DoNotOptimize(app.Update(0.0f));
        }
        app.Shutdown();
    }
    DestroySingletons();
    xapi::SetGameFolder({});
}

void BM_UpdateOneStep(benchmark::State& state) { RunFrames(state, false); }
void BM_UpdatePaused(benchmark::State& state) { RunFrames(state, true); }

BENCHMARK(BM_UpdatePaused);
BENCHMARK(BM_UpdateOneStep);

}  // namespace
}  // namespace game
