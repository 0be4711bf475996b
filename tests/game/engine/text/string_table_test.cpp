// StringTable: the pairs of a string file, the language folders, a switch of
// language, the lookup of a missing key, and the demo's string files.
#include "game/engine/text/string_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/engine/input/language.h"
#include "game/engine/text/text_constants.h"
#include "tests/game/engine/files/file_system_fixture.h"
#include "tools/game_archive/game_archive_writer.h"

namespace game {
namespace {

// A string file's bytes: the mark, then the text's units little-endian.
std::string StringFile(std::u16string_view text, std::string_view mark = "\xFF\xFE") {
    std::string out(mark);
    for (char16_t unit : text) {
        out.push_back(static_cast<char>(unit & 0xFF));
        out.push_back(static_cast<char>(unit >> 8));
    }
    return out;
}

using Texts = std::map<std::string, std::wstring>;

Texts Contents(const StringTable& table) {
    return Texts(table.texts().begin(), table.texts().end());
}

// The name LoadLanguage reads for a folder and file name.
std::string PathOf(const char* folder, const char* file) {
    return std::string(kStringFilePrefix) + folder + file;
}

class StringTableTest : public FileSystemFixture {
protected:
    StringTable table_;
};

TEST_F(StringTableTest, ReadsPairsOfKeyAndTextLines) {
    struct Case {
        const char* name;
        std::string bytes;
        Texts expected;
    };
    const Case cases[] = {
        // The empty line between the pairs is skipped; the last line needs no LF.
        {"mark_example.txt",
         StringFile(u"title\r\nHello\r\n\r\nbye\r\nGoodbye"),
         {{"title", L"Hello"}, {"bye", L"Goodbye"}}},
        // A key whose text is empty is dropped; the next line is a key again.
        {"key_without_text.txt", StringFile(u"orphan\n\nkey\ntext\n"), {{"key", L"text"}}},
        {"lone_last_key.txt", StringFile(u"k\nv\nlast"), {{"k", L"v"}}},
        {"blanks_kept.txt", StringFile(u"k\n  two\r words \n"), {{"k", L"  two words "}}},
        {"repeated_key.txt", StringFile(u"k\none\nk\ntwo"), {{"k", L"two"}}},
        // Keys narrowed through the code page (a unit it lacks becomes '?');
        // texts keep their units, a surrogate pair as two.
        {"narrowed_keys.txt",
         StringFile(u"caf\u00E9\n1\n\u20AC\n2\n\u4E2D\n3\nface\nA\U0001F600"),
         {{"caf\xE9", L"1"}, {"\x80", L"2"}, {"?", L"3"}, {"face", L"A\xD83D\xDE00"}}},
        {"big_endian_mark.txt", StringFile(u"k\nv", "\xFE\xFF"), {}},
        {"no_mark.txt", StringFile(u"k\nv", ""), {}},
        {"mark_only.txt", StringFile(u""), {}},
    };
    std::vector<PackageWriterEntry> entries;
    for (const Case& c : cases) entries.emplace_back(c.name, c.bytes);
    WriteGamePackage("text.pak", entries);
    StartFileSystem();
    for (const Case& c : cases) {
        StringTable table;
        table.LoadFile(c.name);
        EXPECT_EQ(Contents(table), c.expected) << c.name;
    }
    table_.LoadFile("missing.txt");
    EXPECT_TRUE(table_.texts().empty());
}

TEST_F(StringTableTest, EachLanguageNumberReadsItsFolder) {
    // Each folder's first file names the folder.
    std::vector<PackageWriterEntry> entries;
    for (const char* folder : kStringLanguageFolders) {
        entries.emplace_back(PathOf(folder, kStringFileNames[0]),
                             StringFile(u"folder\n" + std::u16string(folder, folder + 3)));
    }
    WriteGamePackage("text.pak", entries);
    StartFileSystem();
    struct Case {
        int32_t language;
        const wchar_t* folder;
    };
    const Case cases[] = {
        {0, L"jap"},   {1, L"eng"},  {2, L"ger"},         {3, L"fre"},
        {4, L"spa"},   {5, L"ita"},  {6, L"oth"},         {7, L"eng"},
        {100, L"eng"}, {-1, L"eng"}, {INT32_MIN, L"eng"}, {INT32_MAX, L"eng"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(table_.LoadLanguage(0, c.language));
        EXPECT_EQ(Contents(table_), (Texts{{"folder", c.folder}})) << c.language;
    }
}

// The second language's table holds nothing of the first but what it shares:
// the table is emptied before the switch.
TEST_F(StringTableTest, ASwitchOfLanguageLeavesNoKeyOfTheOldOne) {
    const char* english = kStringLanguageFolders[kGameLanguageEnglish];
    const char* german = kStringLanguageFolders[kGameLanguageGerman];
    WriteGamePackage(
        "text.pak",
        {{PathOf(english, kStringFileNames.front()), StringFile(u"play\nPlay\nonly.en\nEnglish")},
         // The last file replaces a text of the first.
         {PathOf(english, kStringFileNames.back()), StringFile(u"play\nStart")},
         {PathOf(german, kStringFileNames[2]), StringFile(u"play\nSpielen\nonly.de\nDeutsch")}});
    StartFileSystem();

    EXPECT_TRUE(table_.LoadLanguage(0, kGameLanguageEnglish));
    EXPECT_EQ(Contents(table_), (Texts{{"play", L"Start"}, {"only.en", L"English"}}));
    for (int32_t variant : {0, 2}) {
        EXPECT_TRUE(table_.LoadLanguage(variant, kGameLanguageGerman));
        EXPECT_EQ(Contents(table_), (Texts{{"play", L"Spielen"}, {"only.de", L"Deutsch"}}))
            << variant;
    }
    // A language without files leaves the table empty.
    EXPECT_TRUE(table_.LoadLanguage(0, kGameLanguageFrench));
    EXPECT_TRUE(table_.texts().empty());
}

TEST_F(StringTableTest, AMissingKeyReadsBackAsItself) {
    WriteGamePackage("text.pak", {{"one.txt", StringFile(u"menu.play\nPlay")}});
    StartFileSystem();
    table_.LoadFile("one.txt");
    struct Case {
        std::string key;
        std::wstring expected;
    };
    const Case cases[] = {
        {"menu.play", L"Play"},
        {"menu.quit", L"menu.quit"},
        {"", L""},
        // Through the code page: 0x80 is the euro sign, 0xE9 stays U+00E9.
        {"\x80\xE9", L"\x20AC\xE9"},
    };
    for (const Case& c : cases) {
        std::wstring out = L"old text";
        EXPECT_EQ(&table_.GetWide(out, c.key), &out);
        EXPECT_EQ(out, c.expected) << c.key;
    }
}

// Every language of the demo has all six files, and the same keys.
TEST_F(StringTableTest, TheDemosLanguagesHaveTheSameKeys) {
    std::string archive;
    std::string error;
    ASSERT_TRUE(
        wobblecrest::tools::ArchiveFolderTree(WOBBLECREST_SAMPLES_DIR, "text", archive, error))
        << error;
    game_.Write(std::string("text") + wobblecrest::tools::kGameArchiveExtension, archive);
    StartFileSystem();
    std::set<std::string> keys[2];
    const uint32_t languages[2] = {kGameLanguageEnglish, kGameLanguageGerman};
    for (int i = 0; i < 2; ++i) {
        const char* folder = kStringLanguageFolders[languages[i]];
        for (const char* file : kStringFileNames) {
            StringTable table;
            table.LoadFile(PathOf(folder, file));
            EXPECT_FALSE(table.texts().empty()) << folder << file;
        }
        table_.LoadLanguage(0, static_cast<int32_t>(languages[i]));
        for (const auto& [key, text] : table_.texts()) keys[i].insert(key);
    }
    EXPECT_FALSE(keys[0].empty());
    EXPECT_EQ(keys[0], keys[1]);
    std::wstring text;
    EXPECT_EQ(table_.GetWide(text, "menu.play"), L"Spielen");
}

}  // namespace
}  // namespace game
