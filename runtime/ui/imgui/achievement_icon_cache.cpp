#include "runtime/ui/imgui/achievement_icon_cache.h"

#include <imgui.h>

namespace kiv::ui {

ImmediateTexture* AchievementIconCache::Get(const std::shared_ptr<const AchievementIcon>& icon) {
    if (!icon || immediate_drawer_ == nullptr ||
        icon->rgba.size() != size_t{icon->width} * icon->height * 4) {
        return nullptr;
    }
    auto it = textures_.find(icon.get());
    if (it == textures_.end()) {
        // The shared reference keeps the key's address from being reused.
        it = textures_
                 .emplace(icon.get(), std::make_pair(icon, immediate_drawer_->CreateTexture(
                                                               icon->width, icon->height,
                                                               ImmediateTextureFilter::kLinear,
                                                               false, icon->rgba.data())))
                 .first;
    }
    return it->second.second.get();
}

void DrawAchievementIcon(AchievementIconCache& cache,
                         const std::shared_ptr<const AchievementIcon>& icon, float size) {
    ImmediateTexture* texture = cache.Get(icon);
    ImTextureID id = texture != nullptr ? texture->imgui_texture_id() : nullptr;
    if (id != nullptr) {
        ImGui::Image(id, ImVec2(size, size));
    } else {
        ImGui::Dummy(ImVec2(size, size));
    }
}

}  // namespace kiv::ui
