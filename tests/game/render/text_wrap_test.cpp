// Inline tags, wrapping by a width in characters, and 8-bit text widened
// byte by byte.
#include "game/render/text_wrap.h"

#include <gtest/gtest.h>

#include <string>

#include "game/render/render_constants.h"
#include "game/render/text_convert.h"
#include "game/render/text_run.h"

namespace game::testing {
namespace {

struct TagCase {
    const char* name;
    std::u16string rest;
    TextRun expected;
};

class ParseInlineTagTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(ParseInlineTagTest, FindsATagOnlyAtTheStart) {
    TextRun run{9, 9, 9};
    ParseInlineTag(run, GetParam().rest);
    EXPECT_EQ(run.nameLength, GetParam().expected.nameLength);
    EXPECT_EQ(run.openLength, GetParam().expected.openLength);
    EXPECT_EQ(run.closeLength, GetParam().expected.closeLength);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, ParseInlineTagTest,
    ::testing::Values(TagCase{"Icon", u"[pad]rest", {3, 1, 1}},
                      TagCase{"NotAtTheStart", u"x[pad]", {}},
                      // Exactly as long as both delimiters: no tag, even empty.
                      TagCase{"OnlyDelimiters", u"[]", {}}, TagCase{"EmptyName", u"[]x", {0, 1, 1}},
                      TagCase{"Unclosed", u"[pad", {}},
                      TagCase{"OpenInsideName", u"[[pad]", {4, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseInlineTagsTest, AddsEveryTagWithAName) {
    TextRunMap runs;
    runs[99] = TextRun{1, 1, 1};  // kept: the caller empties the map
    ParseInlineTags(u"a[] [pad] [[x]", runs);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs.at(4).nameLength, 3u);
    EXPECT_EQ(runs.at(10).nameLength, 2u);
    EXPECT_EQ(runs.at(11).nameLength, 1u);
    EXPECT_EQ(runs.count(1), 0u);
}

struct WrapCase {
    const char* name;
    std::u16string source;
    uint32_t width;
    uint32_t lineLimit;
    std::u16string expected;
    bool result = true;
};

class WrapTextTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextTest, BreaksLinesByWidth) {
    const WrapCase& c = GetParam();
    std::u16string out = u">";
    TextRunMap tags;
    EXPECT_EQ(WrapText(c.source, out, c.width, c.lineLimit, true, tags), c.result);
    EXPECT_EQ(out, u">" + c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTextTest,
    ::testing::Values(WrapCase{"TwoWords", u"abc def", 3, 0, u"abc\ndef\n"},
                      WrapCase{"WrappingOff", u"abc def@x", kWrapOffWidth, 0, u"", false},
                      WrapCase{"Empty", u"", 3, 0, u""},
                      WrapCase{"FitsOnOneLine", u"ab cd", 10, 0, u"ab cd\n"},
                      WrapCase{"LongWordLosesOneCharacter", u"abcdefg", 3, 0, u"abc\nefg\n"},
                      WrapCase{"TwoAtSigns", u"@@", 10, 0, u"\n@\n"},
                      WrapCase{"EmptyLineBetween", u"a@@b", 10, 0, u"a\n\nb\n"},
                      WrapCase{"FinalBlankKept", u"ab ", 10, 0, u"ab \n"},
                      WrapCase{"LineLimitOne", u"abc def", 3, 1, u""},
                      WrapCase{"LineLimitTwo", u"abc def ghi", 3, 2, u"abc\n"},
                      // A tag counts as one character and is never split at its blank.
                      WrapCase{"TagIsOneCharacter", u"a [b c] d", 3, 0, u"a [b c]\nd\n"},
                      // Width 0 would divide by zero in the line limit: it counts as 1.
                      WrapCase{"WidthZero", u"a b", 0, 0, u"a\nb\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WrapTextInPlaceTest, ReplacesOnlyWhenItWraps) {
    TextRunMap tags;
    std::u16string text = u"abc def";
    WrapTextInPlace(text, 3, 0, false, tags);
    EXPECT_EQ(text, u"abc\ndef\n");
    WrapTextInPlace(text, kWrapOffWidth, 0, true, tags);
    EXPECT_EQ(text, u"abc\ndef\n");
    // A stale tag that reaches past the text is read as plain characters.
    tags.clear();
    tags[1] = TextRun{50, 1, 1};
    text = u"ab";
    WrapTextInPlace(text, 3, 0, false, tags);
    EXPECT_EQ(text, u"ab\n");
}

TEST(WideStringAssignMultiByteTest, OneUnitPerByteThroughTheCodePage) {
    std::u16string target = u"longer than the bytes";
    WideStringAssignMultiByte("a\x80\xe9\xc3\xa9", 5, target);
    // Windows-1252: 0x80 is the euro sign; a UTF-8 pair stays two units.
    EXPECT_EQ(target, u"a\u20ac\u00e9\u00c3\u00a9");
    WideStringAssignMultiByte("xyz", 0, target);
    EXPECT_TRUE(target.empty());
}

}  // namespace
}  // namespace game::testing
