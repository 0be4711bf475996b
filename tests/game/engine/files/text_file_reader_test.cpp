#include "game/engine/files/text_file_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/engine/files/file_system_fixture.h"

namespace game {

namespace {

class TextFileReaderTest : public FileSystemFixture {};

TEST_F(TextFileReaderTest, ReadsLinesOfLittleEndianUtf16) {
    const std::string two_lines(
        "\xFF\xFE"
        "A\0\r\0\n\0B\0",
        10);
    const std::string with_empty(
        "\xFF\xFE"
        "x\0\n\0\n\0y\0\r\0",
        12);
    WriteGamePackage("text.pak", {{"two.txt", two_lines},
                                  {"empty_line.txt", with_empty},
                                  {"big_endian.txt", std::string("\xFE\xFF\0A", 4)},
                                  {"no_mark.txt", std::string("A\0", 2)},
                                  {"one_byte.txt", "\xFF"},
                                  {"odd.txt", std::string("\xFF\xFE"
                                                          "C",
                                                          3)}});
    StartFileSystem();

    TextFileReader reader;
    ASSERT_TRUE(reader.Open("two.txt"));
    std::u16string line;
    EXPECT_FALSE(reader.ReadLine(line));
    EXPECT_EQ(line, u"A");
    line.clear();
    EXPECT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, u"B");
    line = u"kept";
    EXPECT_TRUE(reader.ReadLine(line));  // at the end: nothing read, nothing cleared
    EXPECT_EQ(line, u"kept");

    ASSERT_TRUE(reader.Open("empty_line.txt"));
    const std::u16string expected[] = {u"x", u"", u"y"};
    for (const std::u16string& want : expected) {
        line.clear();
        reader.ReadLine(line);
        EXPECT_EQ(line, want);
    }
    EXPECT_TRUE(reader.IsAtEnd());

    ASSERT_TRUE(reader.Open("odd.txt"));
    char16_t unit = 0;
    EXPECT_TRUE(reader.ReadChar(unit));
    EXPECT_EQ(unit, u'C');  // the missing high byte counts as zero

    for (const char* refused : {"big_endian.txt", "no_mark.txt", "one_byte.txt", "missing.txt"}) {
        EXPECT_FALSE(reader.Open(refused)) << refused;
        EXPECT_FALSE(reader.open()) << refused;
        EXPECT_TRUE(reader.IsAtEnd()) << refused;
    }
}

}  // namespace

}  // namespace game
