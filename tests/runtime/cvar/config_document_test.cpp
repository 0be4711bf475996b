// Hostile configuration text: deep nesting, long files after a fault, files that are no
// regular file or too big. Every fixture is built here.
#include "runtime/cvar/config_document.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "runtime/cvar/config_scan.h"
#include "runtime/cvar/cvar_constants.h"
#include "tests/runtime/cvar/test_folder.h"

namespace kiv::cvar {
namespace {

using ::testing::HasSubstr;

std::string Repeat(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

constexpr std::size_t kDeep = 32000;

struct DeepCase {
    const char* name;
    std::string line;  // the third line of the file
    uint32_t column;   // where the nesting passes the limit
};

// Each text would overflow the stack inside the TOML library; it is malformed instead, and
// what precedes the deep statement still applies.
TEST(ConfigDocument, NestingDeeperThanTheLimitIsMalformedWithLineAndColumn) {
    const uint32_t limit = kMaxConfigNesting;
    const DeepCase cases[] = {
        {"dotted key", Repeat("a.", kDeep) + "a = 1", 2 * limit - 1},
        {"table header", "[" + Repeat("a.", kDeep) + "a]", 2 * limit + 2},
        {"array of tables", "[[" + Repeat("a.", kDeep) + "a]]", 2 * limit + 1},
        {"array", "x = " + Repeat("[", kDeep), limit + 3},
        {"inline table", "x = " + Repeat("{a=", kDeep), 3 * limit / 2 + 2},
        {"header then key", "[" + Repeat("a.", 100) + "a]\n" + Repeat("b.", 40) + "b = 1", 0},
    };
    for (const DeepCase& c : cases) {
        const std::string text = "kept = 1\n[t]\n" + c.line + "\nlater = 2\n";
        ConfigDocument document = ParseConfigText(text, "deep.toml");
        ASSERT_TRUE(document.error.has_value()) << c.name;
        EXPECT_THAT(document.error->description, HasSubstr("nested deeper than 128")) << c.name;
        EXPECT_EQ(document.error->line, c.column == 0 ? 4u : 3u) << c.name;
        if (c.column != 0) {
            EXPECT_EQ(document.error->column, c.column) << c.name;
        }
        EXPECT_EQ(document.table["kept"].value<int64_t>(), 1) << c.name;
        EXPECT_FALSE(document.table["t"]["later"]) << c.name;
    }
}

TEST(ConfigDocument, NestingWithinTheLimitAndBracketsInStringsAndCommentsAreFine) {
    const std::string deep_but_allowed =
        "x = " + Repeat("[", 100) + Repeat("]", 100) + "\n" + Repeat("k.", 100) + "k = 1\n";
    const std::string in_strings = "a = \"" + Repeat("[{", kDeep) +
                                   "\"\n"
                                   "b = '" +
                                   Repeat("[", kDeep) +
                                   "'\n"
                                   "c = \"\"\"\n" +
                                   Repeat("[", kDeep) + "\\\"\"\"\n\"\"\"\"\n" + "d = '''" +
                                   Repeat("{", kDeep) + "''''\n" + "# " + Repeat("[", kDeep) +
                                   "\n" + "[\"" + Repeat(".", kDeep) +
                                   "\"]\n"
                                   "e = [ # " +
                                   Repeat("[", kDeep) + "\n  1,\n]\n";
    for (const std::string& text : {deep_but_allowed, in_strings}) {
        ConfigDocument document = ParseConfigText(text, "fine.toml");
        EXPECT_FALSE(document.error.has_value()) << document.error->description;
        EXPECT_EQ(document.parses, 1u);
    }
    ConfigDocument document = ParseConfigText(in_strings, "fine.toml");
    EXPECT_EQ(document.table["c"].value<std::string>()->size(), kDeep + 5);
    EXPECT_EQ(document.table["d"].value<std::string>()->size(), kDeep + 1);
}

// The text before the faulty statement is parsed once, not line by line backwards.
TEST(ConfigDocument, AFaultFarBelowAnOpenArrayCostsTwoParses) {
    const std::string text = "kept = 1\nopen = [\n" + Repeat("  1,\n", 20000) + "  oops\n";
    ConfigDocument document = ParseConfigText(text, "long.toml");
    ASSERT_TRUE(document.error.has_value());
    EXPECT_EQ(document.error->line, 20003u);
    EXPECT_EQ(document.parses, 2u);
    EXPECT_EQ(document.table["kept"].value<int64_t>(), 1);
    EXPECT_FALSE(document.table.contains("open"));
}

TEST(ConfigScan, StatementsBeginOnTheirFirstLine) {
    const ConfigScan scan = ScanConfigText(
        "# note\n"
        "a = 1\n"
        "b = [\n"
        "  2, # ]\n"
        "]\n"
        "s = \"\"\"\n"
        "c = 3\n"
        "\"\"\"\n"
        "[t]\n");
    EXPECT_EQ(scan.statement_lines, (std::vector<uint32_t>{2, 3, 6, 9}));
    EXPECT_EQ(StatementStartLine(scan, 4), 3u);
    EXPECT_EQ(StatementStartLine(scan, 7), 6u);
    EXPECT_EQ(StatementStartLine(scan, 1), 1u);
}

class ConfigFileKinds : public ::testing::Test {
protected:
    std::filesystem::path folder_ = testing::MakeTestFolder();
};

TEST_F(ConfigFileKinds, OnlyARegularFileUpToTheCapIsRead) {
    const std::filesystem::path fifo = folder_ / "fifo.toml";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path big = testing::WriteFile(
        folder_ / "big.toml", "a = 1\n" + std::string(kMaxConfigFileBytes, '\n'));
    const std::filesystem::path at_cap = testing::WriteFile(
        folder_ / "at_cap.toml", "a = 1" + std::string(kMaxConfigFileBytes - 5, '\n'));
    struct Case {
        std::filesystem::path path;
        const char* problem;
    };
    const Case refused[] = {
        {fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {folder_, "not a regular file"},
        {big, "larger than 1048576 bytes"},
    };
    for (const Case& c : refused) {
        ConfigDocument document = ReadConfigDocument(c.path);
        EXPECT_TRUE(document.exists) << c.path;
        EXPECT_FALSE(document.read) << c.path;
        EXPECT_EQ(document.problem, c.problem) << c.path;
        EXPECT_TRUE(document.table.empty()) << c.path;
    }
    ConfigDocument document = ReadConfigDocument(at_cap);
    EXPECT_TRUE(document.read);
    EXPECT_EQ(document.table["a"].value<int64_t>(), 1);
    EXPECT_FALSE(ReadConfigDocument(folder_ / "absent.toml").exists);
}

}  // namespace
}  // namespace kiv::cvar
