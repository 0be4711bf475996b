// Launcher mode in this process, standard output captured.
#include "host/launcher/launcher_mode.h"

#include <gtest/gtest.h>

#include "host/package/game_folder.h"
#include "tests/host/launcher/launcher_cases.h"

namespace wobblecrest {
namespace {

namespace fs = std::filesystem;
using testing::LauncherCase;

class LauncherMode : public ::testing::TestWithParam<LauncherCase> {
protected:
    void TearDown() override { SetProgramFolderOverride({}); }
};

TEST_P(LauncherMode, WritesTheProtocolAndReturnsTheExitCode) {
    const LauncherCase& c = GetParam();
    testing::TempFolder program;
    testing::TempFolder inputs;
    SetProgramFolderOverride(program.path());
    if (c.installed) {
        fs::create_directories(program / "game");
        testing::WriteFile(program / "game" / "default.xex", "program");
    }
    const std::string game = c.make_game(inputs.path());

    ::testing::internal::CaptureStdout();
    const int code = RunPrepare(game);
    const std::string out = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(out, testing::ReplaceProgram(c.expected, program.path()));
    EXPECT_EQ(code, c.exit_code);
    EXPECT_FALSE(fs::exists(program / "game.tmp"));
    EXPECT_EQ(IsGameInstalled(), c.exit_code == 0);
}

TEST(LauncherModeRace, FailureWithTheGameFolderCompletedMeanwhileExitsWithZero) {
    testing::TempFolder program;
    testing::TempFolder inputs;
    SetProgramFolderOverride(program.path());
    std::string out;
    int code = -1;
    {
        testing::GameCompletedMeanwhile meanwhile(inputs.path(), program.path());
        ::testing::internal::CaptureStdout();
        code = RunPrepare(meanwhile.game());
        out = ::testing::internal::GetCapturedStdout();
    }
    SetProgramFolderOverride({});
    EXPECT_EQ(out, testing::GameCompletedMeanwhile::Expected());
    EXPECT_EQ(code, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LauncherMode, ::testing::ValuesIn(testing::LauncherCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wobblecrest
