// The font baker: rasterises character codes of a scalable system font into
// glyph pages and writes them as the game's font resource (the 32-byte
// resource header, the big-endian body of line height, glyph records and
// page count) followed by one engine texture file per page, the stream the
// game's Font::Load reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wobblecrest::tools {

inline constexpr uint32_t kFontBakeTypeWordA = 0x52530006;  // the font kind
inline constexpr uint32_t kFontBakeTypeWordB = 1;
inline constexpr uint32_t kFontBakeBodyAlignment = 32;
inline constexpr char16_t kFontBakeDefaultCode = u'?';  // the game's default glyph
// The Debian package that brings the baker a font where there is none.
inline constexpr const char* kFontBakeFontPackage = "fonts-dejavu-core";

struct BakedGlyph {
    uint16_t code = 0;
    uint32_t page = 0;
    float width = 0.0f;
    float height = 0.0f;
    float texLeft = 0.0f;
    float texTop = 0.0f;
    float texRight = 0.0f;
    float texBottom = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;  // the quad's top above the baseline
    float advance = 0.0f;
};

struct BakedFont {
    float lineHeight = 0.0f;
    std::vector<BakedGlyph> glyphs;
    uint32_t pageSize = 0;
    // A8R8G8B8 texels (white, coverage in alpha) of each square page.
    std::vector<std::vector<uint8_t>> pages;
};

struct BakeOptions {
    float pixelHeight = 24.0f;
    uint32_t pageSize = 256;
    // Codes to bake; those the font lacks are left out, the default code is
    // always baked.
    std::vector<char16_t> codes;
};

// False (with a message) when the font data cannot be read or a glyph does
// not fit a page.
bool BakeFont(const std::string& fontData, int faceIndex, const BakeOptions& options,
              BakedFont& out, std::string& error);
// The resource and its page textures, as one stream.
std::string WriteFontResource(const BakedFont& font);

}  // namespace wobblecrest::tools
