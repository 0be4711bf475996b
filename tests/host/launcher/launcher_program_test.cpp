// Launcher mode end to end: the program itself, copied into a temporary folder so
// that its "game" folder is a temporary one, run as a separate process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include "tests/host/launcher/launcher_cases.h"

namespace wobblecrest {
namespace {

namespace fs = std::filesystem;
using testing::LauncherCase;

struct ProcessResult {
    std::string out;
    int code = -1;
};

ProcessResult RunShell(const std::string& command) {
    ProcessResult run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class LauncherProgram : public ::testing::TestWithParam<LauncherCase> {
protected:
    void SetUp() override { fs::copy_file(WOBBLECREST_PROGRAM, program_ / "WobblecrestRecomp"); }
    std::string Command(const std::string& game) const {
        return Quote((program_ / "WobblecrestRecomp").string()) + " --prepare " +
               Quote("--game=" + game) + " 2>/dev/null";
    }
    testing::TempFolder program_;
    testing::TempFolder inputs_;
};

TEST_P(LauncherProgram, WritesTheProtocolAndExitsWithItsCode) {
    const LauncherCase& c = GetParam();
    if (c.installed) {
        fs::create_directories(program_ / "game");
        testing::WriteFile(program_ / "game" / "default.xex", "program");
    }
    const ProcessResult run = RunShell(Command(c.make_game(inputs_.path())));
    EXPECT_EQ(run.out, testing::ReplaceProgram(c.expected, program_.path()));
    EXPECT_EQ(run.code, c.exit_code);
    EXPECT_FALSE(fs::exists(program_ / "game.tmp"));
}

INSTANTIATE_TEST_SUITE_P(Cases, LauncherProgram, ::testing::ValuesIn(testing::LauncherCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The program itself puts back an old game folder left aside by a kill.
TEST(LauncherProgramRecovery, OldGameLeftAsideIsPutBack) {
    testing::TempFolder program;
    fs::copy_file(WOBBLECREST_PROGRAM, program / "WobblecrestRecomp");
    fs::create_directories(program / "game.old");
    testing::WriteFile(program / "game.old" / "default.xex", "old program");
    const ProcessResult run =
        RunShell(Quote((program / "WobblecrestRecomp").string()) + " --prepare 2>/dev/null");
    EXPECT_EQ(run.out, "progress 1 Already set up\n");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(testing::ReadAll(program / "game" / "default.xex"), "old program");
}

// Launcher mode needs no window: with a video driver SDL cannot start, the
// unpack still runs (SDL's video is never started in this mode).
TEST(LauncherProgramVideo, UnpacksWithoutStartingVideo) {
    testing::TempFolder program;
    testing::TempFolder inputs;
    fs::copy_file(WOBBLECREST_PROGRAM, program / "WobblecrestRecomp");
    tools::PackageBuilder builder;
    builder.AddFile("default.xex", testing::Pattern(1000, 1));
    const std::string package = testing::WritePackageFile(inputs / "p.pkg", builder);
    const ProcessResult run = RunShell("SDL_VIDEODRIVER=no-such-driver " +
                                       Quote((program / "WobblecrestRecomp").string()) +
                                       " --prepare " + Quote("--game=" + package) + " 2>/dev/null");
    EXPECT_EQ(run.out,
              "progress 0 Looking for the game package\n"
              "progress 1.00 Unpacking default.xex\nprogress 1 Ready to play\n");
    EXPECT_EQ(run.code, 0);
}

// Standard output closed, or a reader that goes away at once: the unpack still
// completes and the exit code still says so.
TEST(LauncherProgramOutput, SurvivesClosedOrBrokenStandardOutput) {
    for (const char* redirect : {" >&-", " | true; exit ${PIPESTATUS[0]}"}) {
        SCOPED_TRACE(redirect);
        testing::TempFolder program;
        testing::TempFolder inputs;
        fs::copy_file(WOBBLECREST_PROGRAM, program / "WobblecrestRecomp");
        tools::PackageBuilder builder;
        builder.AddFile("default.xex", testing::Pattern(20'000'000, 5));
        const std::string package = testing::WritePackageFile(inputs / "p.pkg", builder);
        const std::string command = Quote((program / "WobblecrestRecomp").string()) +
                                    " --prepare " + Quote("--game=" + package) + " 2>/dev/null" +
                                    redirect;
        const ProcessResult run = RunShell("bash -c " + Quote(command));
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(testing::ReadAll(program / "game" / "default.xex"),
                  testing::Pattern(20'000'000, 5));
    }
}

}  // namespace
}  // namespace wobblecrest
