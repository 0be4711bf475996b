#include "game/render/font_manager.h"

#include "game/render/renderer.h"

namespace game {

FontManager::~FontManager() { FontManager::Shutdown(); }

void FontManager::Shutdown() {
    HandleTable* textures = renderer()->textureTable();
    for (const auto& [name, icon] : iconTable) {
        if (icon.textureId != -1 && textures != nullptr) textures->Release(icon.textureId);
    }
    iconTable.clear();
    Clear();
}

}  // namespace game
