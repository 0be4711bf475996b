#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/cvar/config_document.h"
#include "runtime/cvar/cvar.h"
#include "runtime/cvar/value_text.h"
#include "tests/runtime/cvar/test_flags.h"

namespace kiv::cvar {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class ConfigFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing::MakeTestFolder();
        SetReportHandler([this](std::string_view line) { reports_.emplace_back(line); });
    }
    void TearDown() override { SetReportHandler(nullptr); }
    bool Load(std::string_view text) {
        return LoadConfig(testing::WriteFile(folder_ / "a.toml", text));
    }

    testing::TestFlags flags_;
    std::filesystem::path folder_;
    std::vector<std::string> reports_;
};

TEST_F(ConfigFile, TopLevelKeysAndCategoryTablesWithTomlTypes) {
    EXPECT_TRUE(
        Load("t_bool = true\n"
             "t_int = -4\n"
             "[Other]\n"
             "t_double = 0.25\n"
             "t_str = \"hello\"\n"
             "[log_categories]\n"  // not a category: left alone
             "core = \"debug\"\n"));
    EXPECT_TRUE(flags_.flag_bool);
    EXPECT_EQ(flags_.flag_int, -4);
    EXPECT_EQ(flags_.flag_double, 0.25);
    EXPECT_EQ(flags_.flag_str, "hello");
    EXPECT_EQ(GetFlagSource("t_str"), kSourceConfigFile);
    EXPECT_THAT(reports_, IsEmpty());
}

TEST_F(ConfigFile, CategoryTableAppliesAfterTopLevel) {
    EXPECT_TRUE(Load("[Test]\nt_int = 2\n\n# comment\n\n"));
    EXPECT_EQ(flags_.flag_int, 2);
    EXPECT_TRUE(Load("t_int = 1\n[Test]\nt_int = 3\n"));
    EXPECT_EQ(flags_.flag_int, 3);
}

TEST_F(ConfigFile, BadValuesAndUnknownKeysAreReportedWhileTheRestApplies) {
    EXPECT_TRUE(
        Load("t_uint = -1\n"
             "no_such_flag = 1\n"
             "t_bool = true\n"));
    EXPECT_TRUE(flags_.flag_bool);
    EXPECT_EQ(flags_.flag_uint, 0u);
    std::string path = (folder_ / "a.toml").string();
    EXPECT_THAT(reports_,
                ElementsAre("Unknown flag no_such_flag in " + path,
                            "Invalid value '-1' for t_uint in " + path + " at line 1, column 10"));
}

// A value of another TOML type than its flag's is reported where it stands and ignored,
// never converted to text ("gpu_plugin = true" is no plugin named "true").
TEST_F(ConfigFile, ValuesOfTheWrongTomlTypeAreReportedAndIgnored) {
    EXPECT_TRUE(
        Load("t_str = true\n"
             "t_int = \"many\"\n"
             "t_bool = \"yes\"\n"
             "t_uint = 1.5\n"
             "[Other]\n"
             "t_str = [1, 2]\n"
             "t_double = 2\n"));
    EXPECT_EQ(flags_.flag_str, "default");
    EXPECT_EQ(flags_.flag_int, 7);
    EXPECT_FALSE(flags_.flag_bool);
    EXPECT_EQ(flags_.flag_uint, 0u);
    EXPECT_EQ(flags_.flag_double, 2.0) << "an integer serves a floating-point flag";
    std::string at = " in " + (folder_ / "a.toml").string() + " at line ";
    EXPECT_THAT(
        reports_,
        ElementsAre(
            "Wrong type for t_bool" + at + "3, column 10: expected a boolean, found a string",
            "Wrong type for t_int" + at + "2, column 9: expected an integer, found a string",
            "Wrong type for t_str" + at + "1, column 9: expected a string, found a boolean",
            "Wrong type for t_uint" + at +
                "4, column 10: expected an integer, found a floating-point number",
            "Wrong type for t_str" + at + "6, column 9: expected a string, found an array"));
}

// Reports quote at most 80 characters of what the user wrote.
TEST_F(ConfigFile, ReportsQuoteLongTextCut) {
    const std::string huge(10 * 1024 * 1024, 'k');
    const std::string key(300 * 1024, 'k');  // the file stays below its size cap
    Load(key + " = 1\n\"" + key + "\" = 1\n\"" + key + "\" = 2\n");
    const char* argv[] = {"program", "--t_int=", nullptr};
    std::string arg = "--t_int=" + huge;
    argv[1] = arg.c_str();
    CommandLineResult result = ParseCommandLine(2, argv);
    std::string unknown_arg = "--" + huge;
    argv[1] = unknown_arg.c_str();
    CommandLineResult unknown = ParseCommandLine(2, argv);
    ASSERT_EQ(reports_.size(), 2u);
    for (const std::string& line : {reports_[0], reports_[1], result.error, unknown.error}) {
        EXPECT_LT(line.size(), 400u) << line.substr(0, 200);
        EXPECT_THAT(line, HasSubstr(std::string(79, 'k') + "..."));
        EXPECT_THAT(line, Not(HasSubstr(std::string(81, 'k'))));
    }
    EXPECT_EQ(QuoteForReport("\xc3\xa4" + std::string(79, 'a') + "\xc3\xa4\xc3\xa4"),
              "'\xc3\xa4" + std::string(79, 'a') + "...'")
        << "counts characters, keeps them whole";
}

TEST_F(ConfigFile, FilesThatAreNoRegularFileAreReportedAndSkipped) {
    EXPECT_FALSE(LoadConfig("/dev/zero"));
    EXPECT_FALSE(LoadConfig(folder_));
    EXPECT_THAT(reports_, ElementsAre("Cannot read config file /dev/zero: not a regular file",
                                      "Cannot read config file " + folder_.string() +
                                          ": not a regular file"));
}

TEST_F(ConfigFile, MalformedFileReportsLineAndColumnAndKeepsWhatPrecedes) {
    EXPECT_FALSE(
        Load("t_int = 5\n"
             "[Other]\n"
             "t_str = \"kept\"\n"
             "t_double = = 2\n"
             "t_bool = true\n"));
    EXPECT_EQ(flags_.flag_int, 5);
    EXPECT_EQ(flags_.flag_str, "kept");
    EXPECT_FALSE(flags_.flag_bool);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_THAT(reports_[0], HasSubstr("Config error in " + (folder_ / "a.toml").string() +
                                       " at line 4, column "));
}

TEST(ConfigDocument, FaultInsideAnOpenArrayFallsBackBeforeTheArray) {
    ConfigDocument document = ParseConfigText(
        "a = 1\n"
        "b = [\n"
        "  1,\n"
        "  oops,\n"
        "]\n",
        "x.toml");
    ASSERT_TRUE(document.error.has_value());
    EXPECT_EQ(document.error->line, 4u);
    EXPECT_EQ(document.error->column, 3u);
    EXPECT_EQ(document.table["a"].value<int64_t>(), 1);
    EXPECT_FALSE(document.table.contains("b"));
}

TEST(ConfigDocument, FaultOnTheFirstLineKeepsNothing) {
    ConfigDocument document = ParseConfigText("= 1\na = 2\n", "x.toml");
    ASSERT_TRUE(document.error.has_value());
    EXPECT_EQ(document.error->line, 1u);
    EXPECT_TRUE(document.table.empty());
}

TEST_F(ConfigFile, MissingFileIsFalseWithoutReport) {
    EXPECT_FALSE(LoadConfig(folder_ / "absent.toml"));
    EXPECT_THAT(reports_, IsEmpty());
}

}  // namespace
}  // namespace kiv::cvar
