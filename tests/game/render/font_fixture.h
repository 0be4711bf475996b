// A font manager over a renderer that has only its texture table, with the
// fonts archive in the game folder: an icon list and two icon textures,
// pad_a (8 x 4, spaced) and coin (16 x 16, not spaced).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/render/font.h"
#include "game/render/font_manager.h"
#include "tests/game/engine/files/file_system_fixture.h"
#include "tests/game/render/font_files.h"
#include "tests/platform/d3dx/image_writers.h"

namespace game::testing {

inline std::string Png(uint32_t width, uint32_t height) {
    const std::vector<uint8_t> rgb(width * height * 3, 0x80);
    const std::vector<uint8_t> png = d3dx::testing_support::WritePng(width, height, false, rgb);
    return std::string(png.begin(), png.end());
}

inline constexpr const char* kIconList = R"(
{ *Name "pad_a" *File "pad_a.png" }
{ *Name "coin" *File "coin.png" *Spaced 0 }
)";

class FontTest : public FileSystemFixture {
protected:
    // The fonts archive with the icon list given, two icon textures and
    // any other files.
    bool Start(const std::string& iconList = kIconList,
               std::vector<PackageWriterEntry> files = {}) {
        files.push_back({"icons.txt", iconList});
        files.push_back({"pad_a.png", Png(8, 4)});
        files.push_back({"coin.png", Png(16, 16)});
        WriteGamePackage("fonts.pak", files);
        StartFileSystem();
        return fonts_->Init();
    }
    void TearDown() override { delete fonts_; }

    // A new font of the manager, loaded from bytes; the test releases it.
    Font* LoadFont(const std::string& bytes, bool* ok) {
        auto* font = static_cast<Font*>(fonts_->Create(false));
        MemoryFile stream(bytes);
        *ok = font->Load(&stream);
        return font;
    }
    int32_t Count(int32_t textureId) {
        textures().AddRef(textureId);
        return textures().Release(textureId);
    }
    TextureManager& textures() { return renderer_.textures(); }

    TextureOnlyRenderer renderer_;
    FontManager* fonts_ = new (kMemoryTagDefault) FontManager(renderer_.renderer);
};

}  // namespace game::testing
