// Font: the kind of the renderer's font table, a bitmap font. Its resource
// body (big-endian: line height, glyph count, 44-byte glyph records, page
// count) is followed in the same stream by one engine texture file per glyph
// page, which the renderer's texture manager loads under the font's name
// with a three-digit page suffix. The font holds one reference on every page
// texture; Unload gives them back and forgets the pages, so unloading twice
// (a failed load, then destruction) releases each page once, and a second
// load starts from no pages.
//
// Measuring and laying out text (text_layout.h) read the glyph table, the
// pages and, for inline icons, the font manager's icon table.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/engine/math/vec2.h"
#include "game/render/render_constants.h"
#include "game/render/resources/resource_handle.h"
#include "game/render/text_layout.h"
#include "game/render/text_run.h"

namespace game {

class FileBase;
class FontManager;
class TextureManager;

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

    // Opens the named file and loads it as below.
    bool Load(const char* name) override;
    // The resource, then its pageCount page textures from the same stream. A
    // page that fails leaves -1 in its place and does not fail the font.
    bool Load(FileBase* stream) override;
    // Releases the pages, then frees the loaded data. The glyphs stay until
    // destruction or the next parse.
    void Unload() override;
    uint32_t GetBlobType() const override { return kFontKind; }
    // Reads the body; a glyph table reaching past it, or more than
    // kFontMaxPages pages, fails. The first record of a code wins.
    bool Parse() override;
    bool FinishLoad() override { return true; }
    // Releases every page texture (skipping -1) and empties the list.
    void ReleasePages();

    // The code's glyph, else the default glyph's, else null.
    const Glyph* FindGlyph(char16_t code) const;
    // The page's texture id; -1 for a page the font does not have.
    int32_t GetPageTexture(uint32_t page) const;
    // The icon table's texture for the count characters at name (-1 when it
    // has no such icon) and its spacing (true when it has none).
    int32_t FindIconTexture(const char16_t* name, uint32_t count) const;
    bool IsIconSpaced(const char16_t* name, uint32_t count) const;
    // The same for an 8-bit name, widened byte by byte first.
    int32_t FindIconTextureA(const char* name, uint32_t count) const;
    bool IsIconSpacedA(const char* name, uint32_t count) const;

    // The size of the block of text, scaled: the widest line and the lines'
    // heights. A run is measured as its icon plus the advances of its first
    // and last characters, so a line with an icon measures wider than drawn.
    Vec2 MeasureText(const Vec2& scale, const char16_t* text, uint32_t count,
                     const TextRunMap& runs) const;
    Vec2 MeasureTextA(const Vec2& scale, const char* text, uint32_t count,
                      const TextRunMap& runs) const;
    // Replaces quads with one quad per drawn glyph and per icon run, placed
    // by the alignment, then sorted by texture id as an unsigned number
    // (unstable). A character with neither its glyph nor the default glyph
    // is skipped. Rotation is in the display objects' unit.
    void LayoutText(TextAlign align, const Vec2& position, const Vec2& scale, const char16_t* text,
                    uint32_t count, std::vector<GlyphQuad>& quads, const TextRunMap& runs,
                    float rotation) const;
    void LayoutTextA(TextAlign align, const Vec2& position, const Vec2& scale, const char* text,
                     uint32_t count, std::vector<GlyphQuad>& quads, const TextRunMap& runs,
                     float rotation) const;

    FontManager* manager() const;
    // The renderer's texture manager, or null without one.
    TextureManager* textures() const;

    uint32_t pageCount = 0;
    float lineHeight = 0.0f;
    std::map<char16_t, Glyph> glyphs;
    // Texture ids of the glyph pages in page order; -1 for a page without one.
    std::vector<int32_t> pageTextures;
};

}  // namespace game
