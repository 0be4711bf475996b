// Placeholder, replaced by issue 18 (game data, saved progress and save storage).
#include "game/flow/achievement_tracker_placeholder.h"

#include "game/online/live_services_placeholder.h"

namespace game {
namespace {
AchievementTracker* g_tracker = nullptr;
}

AchievementTracker* AchievementTracker::Get() { return g_tracker; }

bool AchievementTracker::Create(GameApp* /*app*/) {
    Destroy();
    g_tracker = new (kMemoryTagGameObject) AchievementTracker();
    return g_tracker != nullptr;
}

void AchievementTracker::Destroy() {
    delete g_tracker;
    g_tracker = nullptr;
}

bool AchievementTracker::AttachLiveServices() {
    liveServices = LiveServices::Get();
    hasLiveServices = liveServices != nullptr ? 1 : 0;
    return hasLiveServices != 0;
}

void AchievementTracker::Update(float /*seconds*/) {}

}  // namespace game
