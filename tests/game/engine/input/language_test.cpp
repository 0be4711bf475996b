// The game language from the console's setting, and narrowing text unit by
// unit.
#include "game/engine/input/language.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/engine/input/narrow_text.h"
#include "runtime/cvar/cvar.h"

namespace game {
namespace {

TEST(GameLanguageTest, MapsTheConsoleLanguage) {
    const struct {
        uint32_t console;
        uint32_t game;
    } cases[] = {{1, 1}, {2, 0}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 1}, {12, 1}, {0, 1}, {99, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameLanguageFromConsole(c.console), c.game) << "console language " << c.console;
    }
}

TEST(GameLanguageTest, FollowsTheConsoleLanguageFlag) {
    EXPECT_EQ(GetGameLanguage(), kGameLanguageEnglish) << "English by default";
    ASSERT_TRUE(kiv::cvar::SetFlagByName("console_language", "4"));
    EXPECT_EQ(GetGameLanguage(), kGameLanguageFrench);
    ASSERT_TRUE(kiv::cvar::SetFlagByName("console_language", "1"));
}

struct NarrowCase {
    const char* name;
    std::u16string text;
    uint32_t count;
    std::string before;
    std::string expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const NarrowCase& c, std::ostream* os) { *os << c.name; }

class NarrowTextTest : public ::testing::TestWithParam<NarrowCase> {};

TEST_P(NarrowTextTest, OneBytePerUnit) {
    const NarrowCase& c = GetParam();
    std::string out = c.before;
    NarrowText(c.text.data(), c.count, out);
    EXPECT_EQ(out, c.expected);
    EXPECT_EQ(out.size(), c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NarrowTextTest,
    ::testing::Values(NarrowCase{"IntoEmpty", u"hello", 5, "", "hello"},
                      NarrowCase{"LongerIsCut", u"hello", 5, "0123456789", "hello"},
                      NarrowCase{"CountZeroEmpties", u"hello", 0, "abc", ""},
                      NarrowCase{"PartOfTheText", u"hello", 3, "", "hel"},
                      NarrowCase{"LatinAndWindowsSpecials", u"\u00e9\u20ac", 2, "", "\xe9\x80"},
                      NarrowCase{"OutsideTheCodePage", u"\u65e5a", 2, "", "?a"},
                      NarrowCase{"EmbeddedNul", std::u16string(u"a\0b", 3), 3, "xyz",
                                 std::string("a\0b", 3)}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
