// Placeholder, replaced by issue 18 (game data, saved progress and save storage).
#include "game/online/live_services_placeholder.h"

namespace game {
namespace {
LiveServices* g_live_services = nullptr;
}

LiveServices* LiveServices::Get() { return g_live_services; }

bool LiveServices::Create(GameApp* /*app*/) {
    Destroy();
    g_live_services = new (kMemoryTagGameObject) LiveServices();
    return g_live_services != nullptr;
}

void LiveServices::Destroy() {
    delete g_live_services;
    g_live_services = nullptr;
}

void LiveServices::Update(float /*seconds*/) {}

}  // namespace game
