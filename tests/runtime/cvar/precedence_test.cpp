// Command line > environment > configuration file, whatever order they are applied in.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <vector>

#include "runtime/cvar/cvar.h"
#include "tests/runtime/cvar/test_flags.h"

namespace kiv::cvar {
namespace {

class Precedence : public ::testing::Test {
protected:
    void SetUp() override {
        config_ = testing::WriteFile(testing::MakeTestFolder() / "app.toml",
                                     "t_int = 1\nt_str = \"file\"\nt_double = 1.5\n");
        setenv("KIV_T_INT", "2", 1);
        setenv("KIV_T_STR", "env", 1);
    }
    void TearDown() override {
        unsetenv("KIV_T_INT");
        unsetenv("KIV_T_STR");
    }
    void ApplyConfig() { LoadConfig(config_); }
    void ApplyCommandLine() {
        const char* argv[] = {"program", "--t_int=3"};
        ASSERT_TRUE(ParseCommandLine(2, argv).ok());
    }
    void ExpectWinners() {
        EXPECT_EQ(flags_.flag_int, 3);
        EXPECT_EQ(GetFlagSource("t_int"), kSourceCommandLine);
        EXPECT_EQ(flags_.flag_str, "env");
        EXPECT_EQ(GetFlagSource("t_str"), kSourceEnvironment);
        EXPECT_EQ(flags_.flag_double, 1.5);
        EXPECT_EQ(GetFlagSource("t_double"), kSourceConfigFile);
        EXPECT_EQ(GetFlagSource("t_bool"), kSourceUnset);
    }

    testing::TestFlags flags_;
    std::filesystem::path config_;
};

TEST_F(Precedence, LowestSourceFirst) {
    ApplyConfig();
    ApplyEnvironment();
    ApplyCommandLine();
    ExpectWinners();
}

TEST_F(Precedence, HighestSourceFirst) {
    ApplyCommandLine();
    ApplyEnvironment();
    ApplyConfig();
    ExpectWinners();
}

TEST_F(Precedence, ProgramAlwaysSetsAndThenOutranksTheOthers) {
    ApplyCommandLine();
    EXPECT_TRUE(SetFlagByName("t_int", "9"));
    EXPECT_EQ(GetFlagSource("t_int"), kSourceProgram);
    ApplyCommandLine();
    ApplyConfig();
    EXPECT_EQ(flags_.flag_int, 9);
    EXPECT_FALSE(SetFlagByName("t_int", "nine"));
    EXPECT_FALSE(SetFlagByName("no_such_flag", "1"));
    EXPECT_EQ(flags_.flag_int, 9);
}

TEST(Environment, VariableNames) {
    EXPECT_EQ(EnvironmentVariableName("log_level"), "KIV_LOG_LEVEL");
    EXPECT_EQ(EnvironmentVariableName("gpu_plugin"), "KIV_GPU_PLUGIN");
    EXPECT_EQ(EnvironmentVariableName("a.b-c9"), "KIV_A_B_C9");
}

TEST(Environment, MalformedValueIsReportedAndSkipped) {
    testing::TestFlags flags;
    std::vector<std::string> reports;
    SetReportHandler([&](std::string_view line) { reports.emplace_back(line); });
    setenv("KIV_T_INT", "lots", 1);
    setenv("KIV_T_BOOL", "yes", 1);
    ApplyEnvironment();
    unsetenv("KIV_T_INT");
    unsetenv("KIV_T_BOOL");
    SetReportHandler(nullptr);
    EXPECT_EQ(flags.flag_int, 7);
    EXPECT_EQ(GetFlagSource("t_int"), kSourceUnset);
    EXPECT_TRUE(flags.flag_bool);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "Invalid value 'lots' for KIV_T_INT (environment)");
}

}  // namespace
}  // namespace kiv::cvar
