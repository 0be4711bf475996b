#include "game/engine/text/string_table.h"

#include "game/engine/files/text_file_reader.h"
#include "game/engine/input/narrow_text.h"
#include "game/engine/text/text_constants.h"
#include "platform/xapi/locale/locale_constants.h"
#include "platform/xapi/locale/text_conversion.h"

namespace game {

namespace {

StringTable* g_string_table = nullptr;

const char* LanguageFolder(int32_t language) {
    if (language < 0 || static_cast<uint32_t>(language) >= kStringLanguageFolders.size()) {
        return kStringLanguageFolders[kStringFallbackLanguage];
    }
    return kStringLanguageFolders[static_cast<uint32_t>(language)];
}

}  // namespace

StringTable* StringTable::Get() { return g_string_table; }

bool StringTable::Create() {
    Destroy();
    g_string_table = new (kMemoryTagGameObject) StringTable();
    return true;
}

void StringTable::Destroy() {
    delete g_string_table;
    g_string_table = nullptr;
}

bool StringTable::LoadLanguage(int32_t /*variant*/, int32_t language) {
    // Emptied first: a key that only the previous language had would
    // otherwise keep showing that language's text.
    texts_.clear();
    const std::string folder = std::string(kStringFilePrefix) + LanguageFolder(language);
    for (const char* name : kStringFileNames) LoadFile(folder + name);
    return true;
}

void StringTable::LoadFile(const std::string& path) {
    TextFileReader reader;
    if (!reader.Open(path)) return;
    std::u16string key;
    std::u16string text;
    std::string narrow;
    while (!reader.IsAtEnd()) {
        key.clear();
        reader.ReadLine(key);
        if (key.empty()) continue;
        // A key whose text line is empty is dropped; the next line is a key.
        text.clear();
        reader.ReadLine(text);
        if (text.empty()) continue;
        // A line holds fewer units than its file's 32-bit size.
        NarrowText(key.data(), static_cast<uint32_t>(key.size()), narrow);
        texts_.insert_or_assign(narrow, std::wstring(text.begin(), text.end()));
    }
}

std::wstring& StringTable::GetWide(std::wstring& out, const std::string& key) const {
    const auto found = texts_.find(key);
    if (found != texts_.end()) {
        out = found->second;
        return out;
    }
    out.resize(key.size());
    for (size_t i = 0; i < key.size(); ++i) {
        // One byte in, one unit out: every byte of the code page has a unit.
        char16_t unit = 0;
        xapi::MultiByteToWideChar(xapi::kCodePageDefault, 0, &key[i], 1, &unit, 1);
        out[i] = unit;
    }
    return out;
}

}  // namespace game
