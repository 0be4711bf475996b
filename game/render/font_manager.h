// FontManager: the renderer's font table, and the table of icons that text can
// show inline, each an icon name mapped to the texture drawn for it. The
// icons' textures are held in the renderer's texture manager; Shutdown gives
// them back before the table clears. Init makes the table's lock; the icon
// list document is read with the text code, which fills the icon table.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/render/font.h"
#include "game/render/manager_library.h"

namespace game {

struct IconEntry {
    int32_t textureId = -1;
    bool flag = false;
};

class FontManager : public ManagerLibrary<Font> {
public:
    explicit FontManager(Renderer* owner) : ManagerLibrary(owner) {}
    ~FontManager() override;

    // Releases every icon texture (skipping -1), forgets the icons, then Clear.
    void Shutdown() override;

    std::map<std::wstring, IconEntry> iconTable;
};

}  // namespace game
