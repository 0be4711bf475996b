// StringTable: every text the player reads (menu labels, messages, level
// names), looked up by a short narrow key in the current language. The one
// table lives behind Get(); GameApp makes it at start-up and LoadLanguage
// fills it from the six string files of the language's folder, again
// whenever the language changes.
//
// A string file is UTF-16 little-endian text behind the mark FF FE, read as
// pairs of lines: a key, then its text. Keys are narrowed unit by unit to the
// console's code page; texts are kept as they are, one UTF-16 unit per
// wchar_t, blanks included. A key without a text reads back as the key itself,
// widened, so a missing translation shows its key on screen.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "game/engine/memory/game_alloc.h"
#include "game/engine/memory/game_allocator_adaptor.h"

namespace game {

class StringTable : public GameAllocated {
public:
    using TextMap = std::map<std::string, std::wstring, std::less<>,
                             GameAllocatorAdaptor<std::pair<const std::string, std::wstring>>>;

    // The current table; null before Create and after Destroy.
    static StringTable* Get();
    // Destroys an old table and makes an empty one; true even when none was made.
    static bool Create();
    static void Destroy();

    // Empties the table, then loads the language's six files in their order.
    // The variant does not change the folder. Always true: a missing or
    // rejected file adds nothing.
    bool LoadLanguage(int32_t variant, int32_t language);
    // Adds the pairs of one string file (a name of the game's FileSystem); a
    // key met again replaces the earlier text.
    void LoadFile(const std::string& path);
    // The key's text, or else the key converted from the console's code page.
    std::wstring& GetWide(std::wstring& out, const std::string& key) const;

    const TextMap& texts() const { return texts_; }

private:
    TextMap texts_;
};

}  // namespace game
