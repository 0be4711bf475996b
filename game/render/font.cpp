#include "game/render/font.h"

#include <bit>
#include <cstdio>
#include <string>

#include "game/engine/files/data_range.h"
#include "game/render/font_manager.h"
#include "game/render/renderer.h"
#include "game/render/text_convert.h"
#include "game/render/textures/texture_manager.h"
#include "platform/xapi/byte_order.h"

namespace game {

namespace {

float ReadFloat(const uint8_t* at) { return std::bit_cast<float>(xapi::ReadBE32(at)); }

Glyph ReadGlyph(const uint8_t* at) {
    Glyph glyph;
    const uint32_t codeWord = xapi::ReadBE32(at);
    glyph.code = static_cast<uint16_t>(codeWord >> 16);
    glyph.spare = static_cast<uint16_t>(codeWord);
    glyph.page = xapi::ReadBE32(at + 4);
    float* const fields[] = {&glyph.width,   &glyph.height,   &glyph.texLeft,
                             &glyph.texTop,  &glyph.texRight, &glyph.texBottom,
                             &glyph.offsetX, &glyph.offsetY,  &glyph.advance};
    for (uint32_t i = 0; i < std::size(fields); ++i) *fields[i] = ReadFloat(at + 8 + 4 * i);
    return glyph;
}

}  // namespace

FontManager* Font::manager() const { return static_cast<FontManager*>(library()); }

TextureManager* Font::textures() const {
    const auto* renderer = static_cast<const Renderer*>(owner());
    return renderer != nullptr ? renderer->textureManager : nullptr;
}

bool Font::Load(const char* name) {
    Unload();
    SetName(name);
    return name != nullptr && LoadFile(name);
}

bool Font::Load(FileBase* stream) {
    bool ok = ResourceBlob::Load(stream);
    TextureManager* pages = textures();
    if (ok) pageTextures.reserve(pageCount);
    for (uint32_t page = 0; ok && page < pageCount; ++page) {
        // Three digits for every page: no page name of one font can be
        // another font's.
        char suffix[kFontPageSuffixSize] = {};
        std::snprintf(suffix, sizeof(suffix), kFontPageSuffixFormat, page);
        const std::string pageName = name() + suffix;
        pageTextures.push_back(
            pages != nullptr
                ? pages->AcquireFromStream(pageName.c_str(), stream, false, kFontPageMemoryTag)
                : -1);
    }
    if (!ok) Unload();
    SetLoaded(ok);
    return ok;
}

bool Font::Parse() {
    DataRange* range = GetRange();
    if (range == nullptr) return false;
    uint8_t word[4] = {};
    if (!range->Read(word, sizeof(word))) return false;
    lineHeight = ReadFloat(word);
    if (!range->Read(word, sizeof(word))) return false;
    const uint32_t count = xapi::ReadBE32(word);
    const uint8_t* records = range->Tell();
    // The count is outside data: the records must lie within the body.
    const uint64_t recordBytes = uint64_t{count} * kFontGlyphRecordSize;
    if (recordBytes > range->Remaining() ||
        !range->Seek(DataRange::kCursor, static_cast<int32_t>(recordBytes))) {
        return false;
    }
    glyphs.clear();
    for (uint32_t i = 0; i < count; ++i) {
        const Glyph glyph = ReadGlyph(records + uint64_t{i} * kFontGlyphRecordSize);
        glyphs.emplace(static_cast<char16_t>(glyph.code), glyph);
    }
    if (!range->Read(word, sizeof(word))) return false;
    pageCount = xapi::ReadBE32(word);
    return pageCount <= kFontMaxPages;
}

void Font::ReleasePages() {
    TextureManager* pages = textures();
    for (const int32_t id : pageTextures) {
        if (id != -1 && pages != nullptr) pages->Release(id);
    }
    pageTextures.clear();
}

void Font::Unload() {
    ReleasePages();
    Destroy();
}

const Glyph* Font::FindGlyph(char16_t code) const {
    auto found = glyphs.find(code);
    if (found == glyphs.end()) found = glyphs.find(kFontDefaultGlyph);
    return found != glyphs.end() ? &found->second : nullptr;
}

int32_t Font::GetPageTexture(uint32_t page) const {
    return page < pageTextures.size() ? pageTextures[page] : -1;
}

int32_t Font::FindIconTexture(const char16_t* name, uint32_t count) const {
    const FontManager* icons = manager();
    return icons != nullptr ? icons->FindIconTexture(std::u16string(name, count)) : -1;
}

bool Font::IsIconSpaced(const char16_t* name, uint32_t count) const {
    const FontManager* icons = manager();
    return icons == nullptr || icons->IsIconSpaced(std::u16string(name, count));
}

int32_t Font::FindIconTextureA(const char* name, uint32_t count) const {
    const FontManager* icons = manager();
    return icons != nullptr ? icons->FindIconTextureA(std::string(name, count)) : -1;
}

bool Font::IsIconSpacedA(const char* name, uint32_t count) const {
    const FontManager* icons = manager();
    return icons == nullptr || icons->IsIconSpacedA(std::string(name, count));
}

}  // namespace game
