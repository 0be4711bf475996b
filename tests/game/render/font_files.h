// Font resources built in the test from their byte table: a big-endian body
// (line height, glyph count, 44-byte glyph records, page count) in a resource
// blob, followed by the page textures, plus a renderer holding only its
// texture table, the owner fonts and the font manager need.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/engine/memory/memory_tag.h"
#include "game/render/font.h"
#include "game/render/renderer.h"
#include "game/render/textures/texture_manager.h"
#include "tests/game/engine/files/blob_writer.h"
#include "tests/game/render/textures/texture_files.h"

namespace game::testing {

struct FontSpec {
    float lineHeight = 20.0f;
    std::vector<Glyph> glyphs;
    uint32_t pageCount = 0;
    // Set to claim another glyph count than the records written.
    std::optional<uint32_t> claimedCount;
    // Set to end the body early (before the blob's padding).
    std::optional<size_t> cutAt;

    FontSpec& Line(float value) { return lineHeight = value, *this; }
    FontSpec& Glyphs(std::vector<Glyph> value) { return glyphs = std::move(value), *this; }
    FontSpec& Pages(uint32_t value) { return pageCount = value, *this; }
    FontSpec& Claim(uint32_t value) { return claimedCount = value, *this; }
    FontSpec& Cut(size_t value) { return cutAt = value, *this; }
};

inline std::string FontBody(const FontSpec& spec) {
    std::string body;
    PutBE32(body, std::bit_cast<uint32_t>(spec.lineHeight));
    PutBE32(body, spec.claimedCount.value_or(static_cast<uint32_t>(spec.glyphs.size())));
    for (const Glyph& g : spec.glyphs) {
        PutBE32(body, uint32_t{g.code} << 16 | g.spare);
        PutBE32(body, g.page);
        for (float f : {g.width, g.height, g.texLeft, g.texTop, g.texRight, g.texBottom, g.offsetX,
                        g.offsetY, g.advance}) {
            PutBE32(body, std::bit_cast<uint32_t>(f));
        }
    }
    PutBE32(body, spec.pageCount);
    if (spec.cutAt) body.resize(*spec.cutAt);
    return body;
}

// The font resource, then each page as given (an engine texture file, or
// any bytes standing for a broken one).
inline std::string FontFile(const FontSpec& spec, const std::vector<std::string>& pages = {}) {
    std::string out = BlobFile(kFontKind, FontBody(spec));
    for (const std::string& page : pages) out += page;
    return out;
}

inline std::string PageTexture() { return EngineTextureFile({}, CountingTexels(32)); }

// A glyph of the given code whose other fields are easy to tell apart.
inline Glyph MakeGlyph(char16_t code, float advance, uint32_t page = 0) {
    Glyph g;
    g.code = static_cast<uint16_t>(code);
    g.page = page;
    g.width = advance - 1.0f;
    g.height = 12.0f;
    g.texLeft = 0.25f;
    g.texTop = 0.5f;
    g.texRight = 0.75f;
    g.texBottom = 1.0f;
    g.offsetX = 1.0f;
    g.offsetY = 10.0f;
    g.advance = advance;
    return g;
}

// A renderer with only its texture table; destroying it deletes the table.
struct TextureOnlyRenderer {
    TextureOnlyRenderer() {
        renderer->textureManager = new (kMemoryTagDefault) TextureManager(renderer);
        renderer->textureManager->Init();
    }
    ~TextureOnlyRenderer() { delete renderer; }
    TextureOnlyRenderer(const TextureOnlyRenderer&) = delete;
    TextureOnlyRenderer& operator=(const TextureOnlyRenderer&) = delete;
    TextureManager& textures() { return *renderer->textureManager; }
    Renderer* renderer = new (kMemoryTagDefault) Renderer();
};

}  // namespace game::testing
