// Font: the kind of the renderer's font table, a bitmap font whose glyph
// pages are textures held in the renderer's texture manager. The font holds
// one reference on every page texture; Unload gives them back and forgets
// the pages, so unloading twice (a failed load, then destruction) releases
// each page once.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/render/render_constants.h"
#include "game/render/resources/resource_handle.h"

namespace game {

// One character's quad: page, size, texture edges, placement and advance,
// in unscaled text units.
struct Glyph {
    uint16_t code = 0;
    uint16_t spare = 0;
    uint32_t page = 0;
    float width = 0.0f;
    float height = 0.0f;
    float texLeft = 0.0f;
    float texTop = 0.0f;
    float texRight = 0.0f;
    float texBottom = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float advance = 0.0f;
};

class Font final : public ResourceHandle {
public:
    Font(void* owner, HandleTable* library, bool pinExempt)
        : ResourceHandle(owner, library, pinExempt) {}
    ~Font() override { Font::Unload(); }

    bool Load(const char* name) override;
    // Releases every page texture (skipping -1), forgets the pages and frees
    // the loaded data. The glyphs stay until destruction.
    void Unload() override;
    uint32_t GetBlobType() const override { return kFontKind; }
    bool Parse() override;
    bool FinishLoad() override { return true; }

    uint32_t pageCount = 0;
    float lineHeight = 0.0f;
    std::map<wchar_t, Glyph> glyphs;
    // Texture ids of the glyph pages in page order; -1 for a page without one.
    std::vector<int32_t> pageTextures;
};

}  // namespace game
