#include "game/render/font.h"

#include "game/render/renderer.h"
#include "game/render/resources/handle_table.h"

namespace game {

bool Font::Load(const char* name) {
    Unload();
    SetName(name);
    // The font file's reader comes with the text code; until then no font loads.
    return false;
}

bool Font::Parse() {
    // The font body's parser comes with the font file's reader.
    return false;
}

void Font::Unload() {
    const auto* renderer = static_cast<const Renderer*>(owner());
    HandleTable* textures = renderer != nullptr ? renderer->textureTable() : nullptr;
    for (const int32_t id : pageTextures) {
        if (id != -1 && textures != nullptr) textures->Release(id);
    }
    pageTextures.clear();
    Destroy();
}

}  // namespace game
