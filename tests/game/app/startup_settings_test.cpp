// Start-up settings: the document's values over main's defaults, and the
// start-mode names.
#include "game/app/startup_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/app/app_constants.h"
#include "game/app/app_mode.h"
#include "game/engine/data/data_node.h"
#include "game/engine/data/data_node_ref.h"
#include "game/engine/data/data_tree_parser.h"
#include "game/engine/input/language.h"
#include "game/online/game_region.h"
#include "tests/game/engine/files/file_system_fixture.h"

namespace game {
namespace {

TEST(ModeKindFromNameTest, PositionsOneToFiveAndTheFallBack) {
    const struct {
        const char* name;
        int32_t kind;
    } cases[] = {
        {"startup", 1}, {"frontend", 2}, {"game", 3}, {"pictures", 4},
        {"layer", 5},   {"none", 2},  // the first entry names no mode
        {"Game", 2},    {"gam", 2},      {"", 2},     {nullptr, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name != nullptr ? c.name : "null");
        EXPECT_EQ(ModeKindFromName(c.name), c.kind);
    }
}

class StartupSettingsTest : public FileSystemFixture {
protected:
    StartupSettings Read() {
        StartupSettings settings;
        WriteStartupDefaults(settings);
        ReadStartupSettings(settings);
        return settings;
    }
};

TEST_F(StartupSettingsTest, WithoutTheDocumentEveryValueTakesItsDefault) {
    StartFileSystem();
    const StartupSettings settings = Read();
    EXPECT_EQ(settings.startModeKind, ModeKindFromName(kDefaultStartModeName));
    EXPECT_EQ(settings.inputOption, kDefaultInputOption);
    EXPECT_EQ(settings.documentFlagA, kDefaultDocumentFlagA);
    EXPECT_EQ(settings.documentFlagB, kDefaultDocumentFlagB);
    EXPECT_FLOAT_EQ(settings.soundLevelA, 1.0f);
    EXPECT_FLOAT_EQ(settings.soundLevelB, kDefaultSoundLevelB);
    EXPECT_FLOAT_EQ(settings.soundLevelC, 1.0f);
    EXPECT_EQ(settings.extraFlag, 0);
    // The platform step always runs.
    EXPECT_EQ(settings.platformMarkA, 1);
    EXPECT_EQ(settings.platformMarkB, 0);
    EXPECT_EQ(settings.rendererOption, 0);
    EXPECT_EQ(settings.soundMode, 1);
    EXPECT_EQ(settings.regionClass, GetGameRegionClass());
    EXPECT_EQ(settings.language, static_cast<int32_t>(GetGameLanguage()));
    EXPECT_EQ(settings.backBufferWidth, kDefaultBackBufferWidth);
}

TEST_F(StartupSettingsTest, TheDocumentsValuesWinAndAWrongTypeKeepsTheDefault) {
    WriteGamePackage("startup.pak", {{kStartupDocumentName,
                                      "*InputOption 0\n*StartMode \"pictures\"\n"
                                      "*RendererFlagA 0\n*RendererFlagB \"text\"\n"
                                      "*SoundLevelA 0.5\n*SoundLevelB 0.25\n"
                                      "*SoundLevelC 0.75\n*ExtraFlag 1\n"}});
    StartFileSystem();
    const StartupSettings settings = Read();
    EXPECT_EQ(settings.inputOption, 0);
    EXPECT_EQ(settings.startModeKind, 4);
    EXPECT_EQ(settings.documentFlagA, 0);
    EXPECT_EQ(settings.documentFlagB, kDefaultDocumentFlagB);
    EXPECT_FLOAT_EQ(settings.soundLevelA, 0.5f);
    EXPECT_FLOAT_EQ(settings.soundLevelB, 0.25f);
    EXPECT_FLOAT_EQ(settings.soundLevelC, 0.75f);
    EXPECT_EQ(settings.extraFlag, 1);
}

// The demo's document as pack_samples puts it in the demo package: one archive
// in the game folder, which is all the FileSystem mounts.
TEST_F(StartupSettingsTest, TheDemosDocumentIsReadFromItsArchive) {
    std::string archive;
    std::string error;
    ASSERT_TRUE(wobblecrest::tools::ArchiveFolder(
        std::filesystem::path(WOBBLECREST_SAMPLES_DIR) / "startup", archive, error))
        << error;
    game_.Write(std::string("startup") + wobblecrest::tools::kGameArchiveExtension, archive);
    StartFileSystem();
    ASSERT_TRUE(FileSystem::Get()->Exists(kStartupDocumentName));
    DataNodeRef document;
    ASSERT_TRUE(LoadDataTree(document, kStartupDocumentName, -1));
    EXPECT_STREQ(document->GetString(kSettingStartMode, nullptr), "game");
    EXPECT_EQ(Read().startModeKind, kModeGameFlowController);
}

TEST(GameRegionTest, RegionCodesToClasses) {
    EXPECT_EQ(RegionClassFromCode(0xFF), 1);
    EXPECT_EQ(RegionClassFromCode(0x101), 2);
    EXPECT_EQ(RegionClassFromCode(0x102), 0);
    EXPECT_EQ(RegionClassFromCode(0), 0);
}

}  // namespace
}  // namespace game
