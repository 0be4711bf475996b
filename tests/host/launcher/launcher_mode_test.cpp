// Launcher mode in this process, standard output captured.
#include "host/launcher/launcher_mode.h"

#include <gtest/gtest.h>

#include "host/package/game_folder.h"
#include "host/package/game_setup.h"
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

// A run that fails while, meanwhile, the game folder became complete (another
// run finished it) exits with 0.
TEST(LauncherModeRace, FailureWithTheGameFolderCompletedMeanwhileExitsWithZero) {
    testing::TempFolder program;
    testing::TempFolder inputs;
    SetProgramFolderOverride(program.path());
    tools::PackageBuilder builder;
    builder.AddFile("default.xex", "new program");
    const std::string game = testing::WritePackageFile(inputs / "p.pkg", builder);
    SetGameSetupStepHook([&program](GameSetupStep step) {
        if (step != GameSetupStep::kUnpack) return false;
        fs::create_directories(program / "game");
        testing::WriteFile(program / "game" / "default.xex", "program");
        return true;
    });
    ::testing::internal::CaptureStdout();
    const int code = RunPrepare(game);
    const std::string out = ::testing::internal::GetCapturedStdout();
    SetGameSetupStepHook({});
    SetProgramFolderOverride({});
    EXPECT_EQ(out, "progress 0 Looking for the game package\nerror Ran out of space writing " +
                       (program / "game.tmp").string() + ".\n");
    EXPECT_EQ(code, 0);
}

// An exception inside the setup is reported as a line with its message and the
// exit code the message calls for, not an end of the process.
TEST(LauncherModeFailures, AnExceptionIsReportedWithItsExitCode) {
    testing::TempFolder program;
    testing::TempFolder inputs;
    SetProgramFolderOverride(program.path());
    tools::PackageBuilder builder;
    builder.AddFile("default.xex", "new program");
    const std::string game = testing::WritePackageFile(inputs / "p.pkg", builder);
    SetGameSetupStepHook([](GameSetupStep step) -> bool {
        if (step == GameSetupStep::kMoveNewIn) {
            throw fs::filesystem_error("rename", std::make_error_code(std::errc::io_error));
        }
        return false;
    });
    ::testing::internal::CaptureStdout();
    const int code = RunPrepare(game);
    const std::string out = ::testing::internal::GetCapturedStdout();
    SetGameSetupStepHook({});
    SetProgramFolderOverride({});
    EXPECT_EQ(out,
              "progress 0 Looking for the game package\n"
              "progress 1.00 Unpacking default.xex\n"
              "error Couldn't finish setting up the game folder: Input/output error\n");
    EXPECT_EQ(code, 2);
    EXPECT_FALSE(fs::exists(program / "game.tmp"));
}

// A kill between the two renames of an earlier run left the old game aside and
// no game folder: the next run puts it back and finds the game set up.
TEST(LauncherModeFailures, OldGameLeftAsideIsPutBack) {
    testing::TempFolder program;
    SetProgramFolderOverride(program.path());
    fs::create_directories(program / "game.old");
    testing::WriteFile(program / "game.old" / "default.xex", "old program");
    ::testing::internal::CaptureStdout();
    const int code = RunPrepare("");
    const std::string out = ::testing::internal::GetCapturedStdout();
    SetProgramFolderOverride({});
    EXPECT_EQ(out, "progress 1 Already set up\n");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(testing::ReadAll(program / "game" / "default.xex"), "old program");
    EXPECT_FALSE(fs::exists(program / "game.old"));
}

INSTANTIATE_TEST_SUITE_P(Cases, LauncherMode, ::testing::ValuesIn(testing::LauncherCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wobblecrest
