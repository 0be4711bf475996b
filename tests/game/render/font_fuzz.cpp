// Fuzz target: any bytes as a font resource followed by its page textures,
// loaded as the font table loads a font, then a text with an icon tag, a
// line feed and a high byte measured and laid out in both forms.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/render/font.h"
#include "game/render/font_manager.h"
#include "game/render/text_run.h"
#include "tests/game/engine/files/game_memory.h"
#include "tests/game/engine/files/memory_file.h"
#include "tests/game/render/font_files.h"

using namespace game;

namespace {

// The font table over a texture table, for the whole run.
struct FontOwner {
    ~FontOwner() { delete fonts; }
    testing::TextureOnlyRenderer textures;
    FontManager* fonts = new (kMemoryTagDefault) FontManager(textures.renderer);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GameMemory memory;
    if (!memory.ready() || size > UINT32_MAX) return 0;
    static FontOwner owner;
    FontManager* fonts = owner.fonts;
    MemoryFile file(data, static_cast<uint32_t>(size));
    auto* font = static_cast<Font*>(fonts->Create(false));
    if (font->Load(&file)) {
        const std::u16string wide = u"a[pad]b\n?\u00ff";
        const std::string narrow = "a[pad]b\n?\xff";
        TextRunMap runs;
        ParseInlineTags(wide, runs);
        std::vector<GlyphQuad> quads;
        font->LayoutText(TextAlign::Center, {10.0f, 20.0f}, {2.0f, 0.5f}, wide.data(),
                         static_cast<uint32_t>(wide.size()), quads, runs, 30.0f);
        font->LayoutTextA(TextAlign::BottomRight, {}, {1.0f, 1.0f}, narrow.data(),
                          static_cast<uint32_t>(narrow.size()), quads, runs, 0.0f);
    }
    font->Release();
    return 0;
}
