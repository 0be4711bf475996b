// Setting up the game folder beside the (overridden) program folder.
#include "host/package/game_setup.h"

#include <gtest/gtest.h>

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
    void TearDown() override { SetProgramFolderOverride({}); }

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
