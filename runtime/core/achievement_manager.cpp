#include "runtime/core/achievement_manager.h"

namespace kiv::kernel {

std::vector<AchievementInfo> AchievementManager::ListAchievements() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<AchievementInfo> list;
    list.reserve(unlocked_.size());
    for (const auto& [id, info] : unlocked_) list.push_back(info);
    return list;
}

uint64_t AchievementManager::RegisterNotificationCallback(NotificationCallback callback) {
    if (!callback) return 0;
    auto registration = std::make_shared<Registration>();
    registration->callback = std::move(callback);
    std::lock_guard<std::mutex> lock(mutex_);
    const uint64_t id = next_id_++;
    callbacks_.emplace(id, std::move(registration));
    return id;
}

void AchievementManager::UnregisterCallback(uint64_t id) {
    std::shared_ptr<Registration> registration;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = callbacks_.find(id);
        if (it == callbacks_.end()) return;
        registration = std::move(it->second);
        callbacks_.erase(it);
    }
    // Taking the lock waits out a call in progress on another thread.
    std::lock_guard<std::recursive_mutex> running(registration->running);
    registration->active = false;
}

bool AchievementManager::Unlock(AchievementInfo achievement) {
    achievement.unlocked = true;
    AchievementEvent event{achievement};
    std::vector<std::shared_ptr<Registration>> targets;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!unlocked_.emplace(achievement.id, std::move(achievement)).second) return false;
        targets.reserve(callbacks_.size());
        for (const auto& [id, registration] : callbacks_) targets.push_back(registration);
    }
    // Called without the manager's lock, so callbacks may register, unregister or unlock.
    for (const auto& registration : targets) {
        std::lock_guard<std::recursive_mutex> running(registration->running);
        if (registration->active) registration->callback(event);
    }
    return true;
}

}  // namespace kiv::kernel
