// Setting up the game folder beside the (overridden) program folder.
#include "host/package/game_setup.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "host/package/game_folder.h"
#include "tests/host/package/package_fixtures.h"

namespace wobblecrest {
namespace {

namespace fs = std::filesystem;
using testing::ReadAll;
using testing::TempFolder;
using tools::PackageBuilder;

class GameSetup : public ::testing::Test {
protected:
    void SetUp() override { SetProgramFolderOverride(program_.path()); }
    void TearDown() override {
        SetGameSetupStepHook({});
        SetProgramFolderOverride({});
    }

    fs::path Game() const { return program_ / "game"; }
    fs::path Staging() const { return program_ / "game.tmp"; }

    fs::path MakePackage(const std::string& name, bool with_program) {
        PackageBuilder builder;
        if (with_program) builder.AddFile("default.xex", "new program");
        builder.AddFile("data.bin", testing::Pattern(70'000, 4));
        const fs::path path = inputs_ / name;
        testing::WritePackage(builder, path);
        return path;
    }

    void MakeOldGame() {
        fs::create_directories(Game());
        testing::WriteFile(Game() / "default.xex", "old program");
        testing::WriteFile(Game() / "old-only.txt", "old");
    }

    bool HasOldGame() const {
        return ReadAll(Game() / "default.xex") == "old program" &&
               ReadAll(Game() / "old-only.txt") == "old" && !fs::exists(Game() / "data.bin");
    }
    bool HasNewGame() const {
        return ReadAll(Game() / "default.xex") == "new program" &&
               ReadAll(Game() / "data.bin") == testing::Pattern(70'000, 4) &&
               !fs::exists(Game() / "old-only.txt");
    }

    TempFolder program_;
    TempFolder inputs_;
};

TEST_F(GameSetup, GameFolderIsBesideTheProgram) {
    EXPECT_EQ(GetGameFolder(), program_ / "game");
    SetProgramFolderOverride({});
    EXPECT_EQ(GetGameFolder().filename(), "game");
    EXPECT_NE(GetGameFolder(), program_ / "game");
}

TEST_F(GameSetup, IsGameInstalledNeedsTheProgramFile) {
    EXPECT_FALSE(IsGameInstalled());
    fs::create_directories(Game() / "default.xex");
    EXPECT_FALSE(IsGameInstalled());  // a folder of that name
    fs::remove(Game() / "default.xex");
    fs::create_symlink(inputs_ / "missing", Game() / "default.xex");
    EXPECT_FALSE(IsGameInstalled());  // a dangling link
    testing::WriteFile(inputs_ / "missing", "program");
    EXPECT_TRUE(IsGameInstalled());  // the link now leads to a file
    fs::remove(Game() / "default.xex");
    testing::WriteFile(Game() / "default.xex", "program");
    EXPECT_TRUE(IsGameInstalled());
}

TEST_F(GameSetup, ReplacesTheOldGameFolderAndLeavesNoStaging) {
    MakeOldGame();
    const fs::path package = MakePackage("p.pkg", true);
    // A staging folder left by an interrupted run is cleared first.
    fs::create_directories(Staging());
    testing::WriteFile(Staging() / "stale.txt", "stale");

    std::string error;
    ASSERT_TRUE(SetupGame(package.string(), {}, error)) << error;
    EXPECT_EQ(ReadAll(Game() / "default.xex"), "new program");
    EXPECT_EQ(ReadAll(Game() / "data.bin"), testing::Pattern(70'000, 4));
    EXPECT_FALSE(fs::exists(Game() / "old-only.txt"));
    EXPECT_FALSE(fs::exists(Game() / "stale.txt"));
    EXPECT_FALSE(fs::exists(Staging()));
    EXPECT_TRUE(IsGameInstalled());
}

TEST_F(GameSetup, FailureLeavesTheOldGameFolderAndNoStaging) {
    MakeOldGame();
    const fs::path package = MakePackage("p.pkg", false);
    std::string error;
    EXPECT_FALSE(SetupGame(package.string(), {}, error));
    EXPECT_EQ(error, "The package didn't contain the game program (default.xex).");
    EXPECT_EQ(ReadAll(Game() / "default.xex"), "old program");
    EXPECT_EQ(ReadAll(Game() / "old-only.txt"), "old");
    EXPECT_FALSE(fs::exists(Staging()));
}

constexpr GameSetupStep kSteps[] = {GameSetupStep::kClearStaging, GameSetupStep::kUnpack,
                                    GameSetupStep::kSyncStaging,  GameSetupStep::kMoveOldAside,
                                    GameSetupStep::kMoveNewIn,    GameSetupStep::kRemoveOld};

// A step the system refuses: the old game stays, or the new one is whole in its
// place (a folder left over by a failed removal goes at the next start).
TEST_F(GameSetup, AFailedStepLeavesTheOldOrTheWholeNewGame) {
    const fs::path package = MakePackage("p.pkg", true);
    for (const GameSetupStep step : kSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        fs::remove_all(Game());
        MakeOldGame();
        SetGameSetupStepHook([step](GameSetupStep at) { return at == step; });
        std::string error;
        const bool ok = SetupGame(package.string(), {}, error);
        SetGameSetupStepHook({});
        EXPECT_TRUE(ok ? HasNewGame() : HasOldGame()) << error;
        EXPECT_FALSE(fs::exists(Staging()));
        RecoverGameFolder();
        EXPECT_FALSE(fs::exists(program_ / "game.old"));
        EXPECT_TRUE(ok ? HasNewGame() : HasOldGame());
        if (step == GameSetupStep::kMoveOldAside || step == GameSetupStep::kMoveNewIn) {
            EXPECT_EQ(error, "Couldn't finish setting up the game folder: Input/output error");
        }
        if (step == GameSetupStep::kSyncStaging || step == GameSetupStep::kUnpack) {
            EXPECT_EQ(error, "Ran out of space writing " + Staging().string() + ".");
        }
    }
}

// The process killed before each step (a child that ends there): after the next
// start's recovery the old game or the whole new one is in place, and a new
// setup then succeeds.
TEST_F(GameSetup, AKillAtAnyStepLeavesTheOldOrTheWholeNewGame) {
    const fs::path package = MakePackage("p.pkg", true);
    for (const GameSetupStep step : kSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        fs::remove_all(Game());
        MakeOldGame();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SetGameSetupStepHook([step](GameSetupStep at) {
                if (at == step) std::_Exit(0);
                return false;
            });
            std::string error;
            SetupGame(package.string(), {}, error);
            std::_Exit(1);  // never reached the step
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        RecoverGameFolder();
        EXPECT_FALSE(fs::exists(program_ / "game.old"));
        EXPECT_TRUE(step == GameSetupStep::kRemoveOld ? HasNewGame() : HasOldGame());

        std::string error;
        ASSERT_TRUE(SetupGame(package.string(), {}, error)) << error;
        EXPECT_TRUE(HasNewGame());
        EXPECT_FALSE(fs::exists(Staging()));
    }
}

// An exception on the way (here from the file system) is a failure with the
// message of an unfinished game folder, never an escape from SetupGame.
TEST_F(GameSetup, AnExceptionIsAFailureThatKeepsTheOldGame) {
    MakeOldGame();
    const fs::path package = MakePackage("p.pkg", true);
    SetGameSetupStepHook([](GameSetupStep at) -> bool {
        if (at == GameSetupStep::kSyncStaging) {
            throw fs::filesystem_error("sync", std::make_error_code(std::errc::no_space_on_device));
        }
        return false;
    });
    std::string error;
    EXPECT_FALSE(SetupGame(package.string(), {}, error));
    EXPECT_EQ(error, "Couldn't finish setting up the game folder: No space left on device");
    EXPECT_TRUE(HasOldGame());
    EXPECT_FALSE(fs::exists(Staging()));
}

TEST_F(GameSetup, FindsThePackageInAFolderGivenAsUtf8) {
    const fs::path folder = inputs_ / "D\xC3\xA9j\xC3\xA0 vu";
    fs::create_directories(folder / "inner");
    PackageBuilder builder;
    builder.AddFile("default.xex", testing::Pattern(60'000, 9));
    testing::WritePackage(builder, folder / "inner" / "p");
    std::string error;
    ASSERT_TRUE(SetupGame(folder.string(), {}, error)) << error;
    EXPECT_EQ(ReadAll(Game() / "default.xex"), testing::Pattern(60'000, 9));
}

}  // namespace
}  // namespace wobblecrest
