#include "game/render/font_manager.h"

#include "game/engine/data/data_node.h"
#include "game/engine/data/data_node_ref.h"
#include "game/engine/data/data_tree_parser.h"
#include "game/render/renderer.h"
#include "game/render/text_convert.h"
#include "game/render/textures/texture_manager.h"

namespace game {

namespace {

std::u16string Widen(const std::string& name) {
    std::u16string wide;
    WideStringAssignMultiByte(name.data(), static_cast<uint32_t>(name.size()), wide);
    return wide;
}

}  // namespace

FontManager::~FontManager() { FontManager::Shutdown(); }

bool FontManager::Init() {
    if (!HandleTable::Init()) return false;
    DataNodeRef document;
    if (!LoadDataTree(document, kIconListDocument, -1) || !document) return false;
    TextureManager* textures = renderer() != nullptr ? renderer()->textureManager : nullptr;
    bool ok = true;
    const uint32_t count = document->child_count();
    for (uint32_t i = 0; i < count && ok; ++i) {
        const DataNodeRef entry = document.GetChildAt(i);
        ok = entry && entry->HasValue(kIconNameKey) && entry->HasValue(kIconFileKey);
        if (!ok) break;
        const std::string name = entry->GetString(kIconNameKey, "");
        const std::string file = entry->GetString(kIconFileKey, "");
        const std::u16string wide = Widen(name);
        ok = !icons.contains(wide);
        const int32_t id = ok && textures != nullptr
                               ? textures->Acquire(file.c_str(), false, kIconTextureMemoryTag)
                               : -1;
        ok = ok && id != -1;
        if (ok) icons[wide] = IconEntry{id, entry->GetBool(kIconSpacedKey, true)};
    }
    return ok;
}

void FontManager::Shutdown() {
    HandleTable* textures = renderer() != nullptr ? renderer()->textureTable() : nullptr;
    for (const auto& [name, icon] : icons) {
        if (icon.textureId != -1 && textures != nullptr) textures->Release(icon.textureId);
    }
    icons.clear();
    Clear();
}

int32_t FontManager::FindIconTexture(const std::u16string& name) const {
    const auto found = icons.find(name);
    return found != icons.end() ? found->second.textureId : -1;
}

bool FontManager::IsIconSpaced(const std::u16string& name) const {
    const auto found = icons.find(name);
    return found == icons.end() || found->second.spaced;
}

int32_t FontManager::FindIconTextureA(const std::string& name) const {
    return FindIconTexture(Widen(name));
}

bool FontManager::IsIconSpacedA(const std::string& name) const { return IsIconSpaced(Widen(name)); }

}  // namespace game
