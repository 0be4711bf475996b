// The kernel state's record of unlocked achievements and the callbacks that
// want to hear of each unlock (the host's toast, the overlays). Callbacks run
// on the thread that unlocks, in the order they were registered.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "runtime/ui/imgui/achievement_source.h"

namespace kiv::kernel {

class AchievementManager final : public AchievementSource {
public:
    // The achievements unlocked so far, by id.
    std::vector<AchievementInfo> ListAchievements() const override;
    // Returns the callback's id (never 0); 0 for an empty callback.
    uint64_t RegisterNotificationCallback(NotificationCallback callback) override;
    // Waits for a call of that callback running on another thread; from inside
    // the callback itself it returns at once. Unknown ids are ignored.
    void UnregisterCallback(uint64_t id) override;

    // Records the achievement as unlocked and raises its event to every
    // callback. An id already unlocked raises nothing and returns false.
    bool Unlock(AchievementInfo achievement);

private:
    struct Registration {
        NotificationCallback callback;
        std::recursive_mutex running;  // held while the callback runs
        bool active = true;            // guarded by running
    };

    mutable std::mutex mutex_;
    uint64_t next_id_ = 1;
    std::map<uint64_t, std::shared_ptr<Registration>> callbacks_;
    std::map<uint32_t, AchievementInfo> unlocked_;
};

}  // namespace kiv::kernel
