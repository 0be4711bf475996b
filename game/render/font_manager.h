// FontManager: the renderer's font table, and the table of icons that text
// can show inline, each an icon name mapped to the texture drawn for it and
// whether the layout spaces it. Init reads the icon list document (one block
// per icon: name, texture file, optional spacing flag) and takes a reference
// on each icon's texture in the renderer's texture manager; Shutdown gives
// them back before the table clears.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/render/font.h"
#include "game/render/manager_library.h"

namespace game {

struct IconEntry {
    int32_t textureId = -1;
    bool spaced = true;
};

class FontManager : public ManagerLibrary<Font> {
public:
    explicit FontManager(Renderer* owner) : ManagerLibrary(owner) {}
    ~FontManager() override;

    // Makes the table's lock, then registers every icon of the list. False
    // when the document does not load, a block lacks its name or file, a
    // name repeats or a texture cannot be had; the icons registered before
    // stay.
    bool Init() override;
    // Releases every icon texture (skipping -1), forgets the icons, then Clear.
    void Shutdown() override;

    // The icon's texture id, -1 when there is no such icon.
    int32_t FindIconTexture(const std::u16string& name) const;
    // The icon's spacing flag, true when there is no such icon.
    bool IsIconSpaced(const std::u16string& name) const;
    // The same for an 8-bit name, widened byte by byte.
    int32_t FindIconTextureA(const std::string& name) const;
    bool IsIconSpacedA(const std::string& name) const;

    // Names compare by UTF-16 code units, exactly.
    std::map<std::u16string, IconEntry> icons;
};

}  // namespace game
