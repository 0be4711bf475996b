// What the achievement dialogs need of the kernel state's AchievementManager.
// The manager implements this interface; the dialogs only read through it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kiv {

struct AchievementIcon {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

struct AchievementInfo {
    uint32_t id = 0;
    std::string title;
    std::string description;
    uint32_t gamerscore = 0;
    bool unlocked = false;
    // Shared so that listing the achievements never copies pixels; null: no icon.
    std::shared_ptr<const AchievementIcon> icon;
};

// Raised when an achievement unlocks.
struct AchievementEvent {
    AchievementInfo achievement;
};

class AchievementSource {
public:
    using NotificationCallback = std::function<void(const AchievementEvent& event)>;

    virtual ~AchievementSource() = default;
    // Any thread. Ordered by id.
    virtual std::vector<AchievementInfo> ListAchievements() const = 0;
    // Any thread. Callbacks run on the thread that unlocks. Ids are never 0.
    virtual uint64_t RegisterNotificationCallback(NotificationCallback callback) = 0;
    // Any thread. When it returns, the callback runs no more (nor is running).
    virtual void UnregisterCallback(uint64_t id) = 0;
};

}  // namespace kiv
