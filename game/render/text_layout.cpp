// Font::MeasureText and Font::LayoutText, the wide and the 8-bit forms: one
// walk for both, differing in how a character becomes a glyph code and how
// an icon's name is looked up.
#include <algorithm>
#include <cmath>

#include "game/render/font.h"
#include "game/render/math/math_constants.h"
#include "game/render/textures/texture_manager.h"
#include "game/ui/angle.h"

namespace game {

namespace {

constexpr char16_t kLineFeed = u'\n';

char16_t Code(char16_t ch) { return ch; }
char16_t Code(char ch) { return static_cast<uint8_t>(ch); }

int32_t IconTexture(const Font& font, const char16_t* name, uint32_t count) {
    return font.FindIconTexture(name, count);
}
int32_t IconTexture(const Font& font, const char* name, uint32_t count) {
    return font.FindIconTextureA(name, count);
}
bool IconSpaced(const Font& font, const char16_t* name, uint32_t count) {
    return font.IsIconSpaced(name, count);
}
bool IconSpaced(const Font& font, const char* name, uint32_t count) {
    return font.IsIconSpacedA(name, count);
}

TextureSize IconSize(const Font& font, int32_t textureId) {
    TextureManager* textures = font.textures();
    return textures != nullptr ? *textures->GetTextureSize(textureId) : kDefaultTextureSize;
}

Vec2 Add(const Vec2& a, const Vec2& b) { return Vec2{a.x + b.x, a.y + b.y}; }
Vec2 Sub(const Vec2& a, const Vec2& b) { return Vec2{a.x - b.x, a.y - b.y}; }
Vec2 Mul(float s, const Vec2& v) { return Vec2{s * v.x, s * v.y}; }

// One icon run: its texture and, when spaced, the lead-in and advance factor.
struct Icon {
    int32_t textureId;
    float lead;
    float factor;
};

template <class Char>
Icon LookUpIcon(const Font& font, const Char* text, uint32_t key, const TextRun& run) {
    const Char* name = text + key + run.openLength;
    const bool spaced = IconSpaced(font, name, run.nameLength);
    return Icon{IconTexture(font, name, run.nameLength), spaced ? kIconLeadIn : 0.0f,
                spaced ? kIconAdvance : 1.0f};
}

template <class Char>
Vec2 Measure(const Font& font, const Vec2& scale, const Char* text, uint32_t count,
             const TextRunMap& runs) {
    if (text == nullptr) count = 0;
    Vec2 size{0.0f, font.lineHeight};
    float lineWidth = 0.0f;
    for (uint32_t i = 0; i < count; ++i) {
        const Char ch = text[i];
        if (const TextRun* run = FindTextRun(runs, i, count)) {
            const Icon icon = LookUpIcon(font, text, i, *run);
            const float width = static_cast<float>(IconSize(font, icon.textureId).width);
            lineWidth = std::fma(width * (icon.lead + 1.0f), icon.factor, lineWidth);
            // On to the run's last character, which is measured as a glyph,
            // as is the first one below: both add their advances.
            i += static_cast<uint32_t>(run->Length()) - 2;
        }
        if (Code(ch) == kLineFeed) {
            size.x = std::max(size.x, lineWidth);
            lineWidth = 0.0f;
            size.y += font.lineHeight;
        } else if (const Glyph* glyph = font.FindGlyph(Code(ch))) {
            lineWidth += glyph->advance;
        }
    }
    size.x = std::max(size.x, lineWidth);
    return Vec2{size.x * scale.x, size.y * scale.y};
}

template <class Char>
void Layout(const Font& font, TextAlign align, const Vec2& position, const Vec2& scale,
            const Char* text, uint32_t count, std::vector<GlyphQuad>& quads, const TextRunMap& runs,
            float rotation) {
    if (text == nullptr) count = 0;
    const Vec2 size = Measure(font, scale, text, count, runs);
    // Counted with the walk's own steps, so that runs overlapping one
    // another never make the count larger than the quads the walk writes.
    uint32_t visible = 0;
    for (uint32_t i = 0; i < count; ++visible) {
        const TextRun* run = FindTextRun(runs, i, count);
        i += run != nullptr ? static_cast<uint32_t>(run->Length()) : 1;
    }
    quads.clear();
    quads.resize(visible);

    float s = 0.0f;
    float c = 0.0f;
    SinCos(rotation * kDisplayAngleFactor * kAngleScaleB, &s, &c);
    const Vec2 d{c, s};
    const Vec2 n{-s, c};
    const float sx = scale.x;
    const float sy = scale.y;
    const float w = size.x;
    const float h = size.y;
    const Vec2 base = Add(position, Mul(font.lineHeight * sy, n));
    Vec2 origin;
    switch (align) {
        case TextAlign::TopLeft:
            origin = base;
            break;
        case TextAlign::TopRight:
            origin = Sub(base, Mul(w, d));
            break;
        case TextAlign::BottomLeft:
            origin = Sub(base, Mul(h, n));
            break;
        case TextAlign::BottomRight:
            origin = Sub(Sub(base, Mul(w, d)), Mul(h, n));
            break;
        case TextAlign::Center:
            origin = Sub(Sub(base, Mul(kHalfFactor * w, d)), Mul(kHalfFactor * h, n));
            break;
        default:
            origin = Vec2{w, h};
            break;
    }

    Vec2 pen = origin;
    uint32_t line = 0;
    size_t written = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const Char ch = text[i];
        if (const TextRun* run = FindTextRun(runs, i, count)) {
            const Icon icon = LookUpIcon(font, text, i, *run);
            const TextureSize extent = IconSize(font, icon.textureId);
            const float iw = static_cast<float>(extent.width);
            const float ih = static_cast<float>(extent.height);
            GlyphQuad& q = quads[written++];
            q.textureId = icon.textureId;
            q.origin = Sub(Add(pen, Mul(icon.lead * iw * sx, d)), Mul(kIconRaise * ih * sy, n));
            q.edge1 = Mul(std::max(iw * sx, kTextMinExtent), d);
            q.edge2 = Mul(std::max(ih * sy, kTextMinExtent), n);
            q.glyph = nullptr;
            pen = Add(pen, Mul((iw + icon.lead * iw) * sx * icon.factor, d));
            i += static_cast<uint32_t>(run->Length()) - 1;
        } else if (Code(ch) == kLineFeed) {
            ++line;
            pen = Add(origin, Mul(static_cast<float>(line) * font.lineHeight * sy, n));
        } else if (const Glyph* g = font.FindGlyph(Code(ch))) {
            GlyphQuad& q = quads[written++];
            q.origin = Sub(Add(pen, Mul(g->offsetX * sx, d)), Mul(g->offsetY * sy, n));
            q.edge1 = Mul(std::max(g->width * sx, kTextMinExtent), d);
            q.edge2 = Mul(std::max(g->height * sy, kTextMinExtent), n);
            q.textureId = font.GetPageTexture(g->page);
            q.glyph = g;
            pen = Add(pen, Mul(g->advance * sx, d));
        }
    }
    quads.resize(written);
    std::sort(quads.begin(), quads.end(), [](const GlyphQuad& a, const GlyphQuad& b) {
        return static_cast<uint32_t>(a.textureId) < static_cast<uint32_t>(b.textureId);
    });
}

}  // namespace

Vec2 Font::MeasureText(const Vec2& scale, const char16_t* text, uint32_t count,
                       const TextRunMap& runs) const {
    return Measure(*this, scale, text, count, runs);
}

Vec2 Font::MeasureTextA(const Vec2& scale, const char* text, uint32_t count,
                        const TextRunMap& runs) const {
    return Measure(*this, scale, text, count, runs);
}

void Font::LayoutText(TextAlign align, const Vec2& position, const Vec2& scale,
                      const char16_t* text, uint32_t count, std::vector<GlyphQuad>& quads,
                      const TextRunMap& runs, float rotation) const {
    Layout(*this, align, position, scale, text, count, quads, runs, rotation);
}

void Font::LayoutTextA(TextAlign align, const Vec2& position, const Vec2& scale, const char* text,
                       uint32_t count, std::vector<GlyphQuad>& quads, const TextRunMap& runs,
                       float rotation) const {
    Layout(*this, align, position, scale, text, count, quads, runs, rotation);
}

}  // namespace game
