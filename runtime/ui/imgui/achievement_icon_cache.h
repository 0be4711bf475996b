// Textures of achievement icons made through the immediate drawer, one per
// icon, made on first use. UI thread only.
#pragma once

#include <map>
#include <memory>

#include "runtime/ui/imgui/achievement_source.h"
#include "runtime/ui/imgui/immediate_drawer.h"

namespace kiv::ui {

class AchievementIconCache {
public:
    explicit AchievementIconCache(ImmediateDrawer* immediate_drawer)
        : immediate_drawer_(immediate_drawer) {}

    // Null when there is no icon or no immediate drawer.
    ImmediateTexture* Get(const std::shared_ptr<const AchievementIcon>& icon);

private:
    ImmediateDrawer* immediate_drawer_;
    std::map<const AchievementIcon*,
             std::pair<std::shared_ptr<const AchievementIcon>, std::unique_ptr<ImmediateTexture>>>
        textures_;
};

// Draws the icon at the given edge, or an empty square of that size.
void DrawAchievementIcon(AchievementIconCache& cache,
                         const std::shared_ptr<const AchievementIcon>& icon, float size);

}  // namespace kiv::ui
