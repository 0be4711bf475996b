// Placeholder, replaced by issue 18 (game data, saved progress and save storage).
#include "game/flow/progress_data_placeholder.h"

namespace game {
namespace {
ProgressData* g_progress_data = nullptr;
}

ProgressData* ProgressData::Get() { return g_progress_data; }

bool ProgressData::Create(GameApp* /*app*/) {
    Destroy();
    g_progress_data = new (kMemoryTagGameObject) ProgressData();
    return g_progress_data != nullptr;
}

void ProgressData::Destroy() {
    delete g_progress_data;
    g_progress_data = nullptr;
}

void ProgressData::Update(float /*seconds*/) {}

bool ProgressData::MarkFrontScreenReady() {
    frontScreenReady = 1;
    return true;
}

}  // namespace game
