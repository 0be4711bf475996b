// ProcessStep with four connected pads and eight listeners: every button
// changing at every step against nothing changing. Read the ratio of the two.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "game/engine/input/input_constants.h"
#include "game/engine/input/input_listener.h"
#include "game/engine/input/input_manager.h"
#include "tests/game/engine/files/game_memory.h"

namespace game {
namespace {

constexpr int kListeners = 8;
constexpr uint32_t kAllButtons = (PadButtonBit(kPadButtonLast + 1) - 1) & ~PadButtonBit(0);

class CountingListener : public InputListener {
public:
    bool HandleInput(const InputEvent& event) override {
        benchmark::DoNotOptimize(sum_ += event.type + event.value);
        return false;
    }

private:
    uint32_t sum_ = 0;
};

void RunSteps(benchmark::State& state, bool changing) {
    GameMemory memory;
    InputManager manager;
    std::array<CountingListener, kListeners> listeners;
    for (CountingListener& listener : listeners) manager.AddListener(&listener);
    for (PadRecord& record : manager.current) {
        record.connected = 1;
        record.wasConnected = 1;
    }
    uint32_t buttons = 0;
    for (auto _ : state) {
        if (changing) buttons ^= kAllButtons;
        for (PadRecord& record : manager.current) record.buttons = buttons;
        manager.ProcessStep(1.0f / 60.0f);
    }
    state.counters["events_per_step"] = changing ? (kPadButtonLast * kPadCount + kPadCount) : 0;
}

void BM_ProcessStepEveryButtonChanging(benchmark::State& state) { RunSteps(state, true); }
void BM_ProcessStepNothingChanging(benchmark::State& state) { RunSteps(state, false); }

BENCHMARK(BM_ProcessStepNothingChanging);
BENCHMARK(BM_ProcessStepEveryButtonChanging);

}  // namespace
}  // namespace game
