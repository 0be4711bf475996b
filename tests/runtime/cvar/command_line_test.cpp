#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/cvar/cvar.h"
#include "tests/runtime/cvar/test_flags.h"

namespace kiv::cvar {
namespace {

CommandLineResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "program");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

struct ValueCase {
    const char* name;
    std::vector<const char*> args;
    const char* flag;
    const char* value;
    std::vector<std::string> positional;
};

class CommandLine : public ::testing::TestWithParam<ValueCase> {
protected:
    testing::TestFlags flags_;
};

TEST_P(CommandLine, SetsFlagAndCollectsPositionals) {
    const ValueCase& c = GetParam();
    CommandLineResult result = Parse(c.args);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(GetFlagText(c.flag), c.value);
    EXPECT_EQ(GetFlagSource(c.flag), kSourceCommandLine);
    EXPECT_EQ(result.positional, c.positional);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLine,
    ::testing::Values(ValueCase{"BareBool", {"--t_bool"}, "t_bool", "true", {}},
                      ValueCase{"BoolEqualsFalse", {"--t_bool=false"}, "t_bool", "false", {}},
                      ValueCase{"BoolEqualsYes", {"--t_bool=yes"}, "t_bool", "true", {}},
                      // A bool never takes the next argument as its value.
                      ValueCase{
                          "BoolKeepsNextArg", {"--t_bool", "false"}, "t_bool", "true", {"false"}},
                      ValueCase{"IntSpaceValue", {"--t_int", "5", "file"}, "t_int", "5", {"file"}},
                      ValueCase{"IntEqualsNegative", {"--t_int=-3"}, "t_int", "-3", {}},
                      ValueCase{"IntSpaceNegative", {"--t_int", "-3"}, "t_int", "-3", {}},
                      ValueCase{"UintMax", {"--t_uint=4294967295"}, "t_uint", "4294967295", {}},
                      ValueCase{"DoubleSpaceValue", {"--t_double", "2.25"}, "t_double", "2.25", {}},
                      ValueCase{"StringWithBlank", {"--t_str", "a b"}, "t_str", "a b", {}},
                      ValueCase{"StringWithEquals", {"--t_str=x=y"}, "t_str", "x=y", {}},
                      ValueCase{"StringEmpty", {"--t_str="}, "t_str", "", {}},
                      ValueCase{"StringLooksLikeFlag", {"--t_str=--x"}, "t_str", "--x", {}},
                      ValueCase{"LastOneWins", {"--t_int=1", "--t_int=2"}, "t_int", "2", {}},
                      ValueCase{"SingleDashIsPositional",
                                {"-x", "--t_int=4", "-", "pkg"},
                                "t_int",
                                "4",
                                {"-x", "-", "pkg"}}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST(CommandLineEnd, DoubleDashMakesTheRestPositional) {
    testing::TestFlags flags;
    CommandLineResult result = Parse({"a", "--", "--t_bool", "--nope", "--", "b"});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_THAT(result.positional, ::testing::ElementsAre("a", "--t_bool", "--nope", "--", "b"));
    EXPECT_FALSE(flags.flag_bool);
    EXPECT_EQ(GetFlagSource("t_bool"), kSourceUnset);
}

TEST(CommandLineErrors, FirstBadArgumentIsReported) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--nope"}, "Unknown flag --nope"},
        {{"--nope=1"}, "Unknown flag --nope"},
        {{"--=1"}, "Unknown flag --"},
        {{"--t_int=abc"}, "Invalid value 'abc' for --t_int"},
        {{"--t_int=99999999999"}, "Invalid value '99999999999' for --t_int"},
        {{"--t_uint", "-1"}, "Invalid value '-1' for --t_uint"},
        {{"--t_bool=maybe"}, "Invalid value 'maybe' for --t_bool"},
        {{"--t_bool="}, "Invalid value '' for --t_bool"},
        {{"--t_int"}, "Missing value for --t_int"},
        {{"--t_str", "--t_bool"}, "Missing value for --t_str"},
        {{"--t_int=1", "--nope", "--t_int=2"}, "Unknown flag --nope"},
    };
    for (const Case& c : cases) {
        testing::TestFlags flags;
        EXPECT_EQ(Parse(c.args).error, c.error) << c.args[0];
    }
}

TEST(CommandLineErrors, FlagsBeforeTheBadArgumentKeepTheirValues) {
    testing::TestFlags flags;
    EXPECT_FALSE(Parse({"--t_int=1", "--nope", "--t_int=2"}).ok());
    EXPECT_EQ(flags.flag_int, 1);
}

TEST(CommandLineInitDeathTest, BadFlagPrintsOneLineAndExitsWithOne) {
    testing::TestFlags flags;
    const char* argv[] = {"program", "--t_int=x", nullptr};
    EXPECT_EXIT(Init(2, const_cast<char**>(argv)), ::testing::ExitedWithCode(1),
                "^Invalid value 'x' for --t_int\n$");
}

TEST(CommandLineInit, ReturnsPositionals) {
    testing::TestFlags flags;
    const char* argv[] = {"program", "game.pkg", "--t_bool", nullptr};
    EXPECT_THAT(Init(3, const_cast<char**>(argv)), ::testing::ElementsAre("game.pkg"));
    EXPECT_TRUE(flags.flag_bool);
}

}  // namespace
}  // namespace kiv::cvar
