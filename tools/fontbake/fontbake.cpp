#include "tools/fontbake/fontbake.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "tools/game_archive/game_archive_writer.h"
#include "tools/texpack/texpack_writer.h"

// One copy of the rasteriser, private to this file.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <imstb_truetype.h>

namespace wobblecrest::tools {

namespace {

// Room left around each glyph on its page, so that filtering never reads a
// neighbour.
constexpr int kGlyphPadding = 1;

void PutFloat(std::string& out, float value) {
    AppendBigEndian(out, std::bit_cast<uint32_t>(value));
}

}  // namespace

bool BakeFont(const std::string& fontData, int faceIndex, const BakeOptions& options,
              BakedFont& out, std::string& error) {
    const auto* data = reinterpret_cast<const unsigned char*>(fontData.data());
    const int offset = stbtt_GetFontOffsetForIndex(data, faceIndex);
    stbtt_fontinfo info;
    if (offset < 0 || !stbtt_InitFont(&info, data, offset)) {
        error = "not a font the rasteriser reads";
        return false;
    }
    const float scale = stbtt_ScaleForPixelHeight(&info, options.pixelHeight);
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    out = BakedFont{};
    out.lineHeight = std::ceil(static_cast<float>(ascent - descent + lineGap) * scale);
    out.pageSize = options.pageSize;

    std::vector<char16_t> codes = options.codes;
    codes.push_back(kFontBakeDefaultCode);
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());

    const int side = static_cast<int>(options.pageSize);
    int penX = kGlyphPadding;
    int penY = kGlyphPadding;
    int rowHeight = 0;
    for (const char16_t code : codes) {
        const int glyph = stbtt_FindGlyphIndex(&info, code);
        if (glyph == 0 && code != kFontBakeDefaultCode) continue;
        int advance = 0;
        int bearing = 0;
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&info, glyph, scale, scale, &x0, &y0, &x1, &y1);
        const int width = x1 - x0;
        const int height = y1 - y0;
        if (width + 2 * kGlyphPadding > side || height + 2 * kGlyphPadding > side) {
            error = "a glyph is larger than a page";
            return false;
        }
        // Shelves: left to right, then a new row, then a new page.
        if (penX + width + kGlyphPadding > side) {
            penX = kGlyphPadding;
            penY += rowHeight + kGlyphPadding;
            rowHeight = 0;
        }
        if (out.pages.empty() || penY + height + kGlyphPadding > side) {
            out.pages.emplace_back(size_t(side) * side * 4, 0);
            for (size_t i = 0; i < out.pages.back().size(); i += 4) {
                std::memset(&out.pages.back()[i], 0xFF, 3);  // white; alpha 0
            }
            penX = kGlyphPadding;
            penY = kGlyphPadding;
            rowHeight = 0;
        }
        std::vector<unsigned char> coverage(size_t(std::max(width, 1)) * std::max(height, 1));
        if (width > 0 && height > 0) {
            stbtt_MakeGlyphBitmap(&info, coverage.data(), width, height, width, scale, scale,
                                  glyph);
        }
        std::vector<uint8_t>& page = out.pages.back();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Little-endian 0xAARRGGBB words: alpha is the fourth byte.
                page[(size_t(penY + y) * side + penX + x) * 4 + 3] =
                    coverage[size_t(y) * width + x];
            }
        }
        const float unit = 1.0f / static_cast<float>(side);
        BakedGlyph baked;
        baked.code = code;
        baked.page = static_cast<uint32_t>(out.pages.size() - 1);
        baked.width = static_cast<float>(width);
        baked.height = static_cast<float>(height);
        baked.texLeft = static_cast<float>(penX) * unit;
        baked.texTop = static_cast<float>(penY) * unit;
        baked.texRight = static_cast<float>(penX + width) * unit;
        baked.texBottom = static_cast<float>(penY + height) * unit;
        baked.offsetX = static_cast<float>(x0);
        baked.offsetY = static_cast<float>(-y0);
        baked.advance = std::round(static_cast<float>(advance) * scale);
        out.glyphs.push_back(baked);
        penX += width + kGlyphPadding;
        rowHeight = std::max(rowHeight, height);
    }
    return true;
}

std::string WriteFontResource(const BakedFont& font) {
    std::string body;
    PutFloat(body, font.lineHeight);
    AppendBigEndian(body, static_cast<uint32_t>(font.glyphs.size()));
    for (const BakedGlyph& g : font.glyphs) {
        AppendBigEndian(body, uint32_t{g.code} << 16);
        AppendBigEndian(body, g.page);
        for (const float value : {g.width, g.height, g.texLeft, g.texTop, g.texRight, g.texBottom,
                                  g.offsetX, g.offsetY, g.advance}) {
            PutFloat(body, value);
        }
    }
    AppendBigEndian(body, static_cast<uint32_t>(font.pages.size()));
    body.resize((body.size() + kFontBakeBodyAlignment - 1) / kFontBakeBodyAlignment *
                    kFontBakeBodyAlignment,
                '\0');
    std::string out;
    AppendBigEndian(out, kTexpackMagic);
    AppendBigEndian(out, kFontBakeTypeWordA);
    AppendBigEndian(out, kFontBakeTypeWordB);
    AppendBigEndian(out, static_cast<uint32_t>(body.size()));
    out.resize(kTexpackHeaderSize, '\0');
    out += body;
    EngineTextureSpec page;
    page.width = font.pageSize;
    page.height = font.pageSize;
    for (const std::vector<uint8_t>& texels : font.pages) out += WriteEngineTexture(page, texels);
    return out;
}

}  // namespace wobblecrest::tools
