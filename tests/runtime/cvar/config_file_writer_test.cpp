// The configuration file writer keeps what the file held and writes values where the flag
// system reads them.
#include "runtime/cvar/config_file_writer.h"

#include <gtest/gtest.h>
#include <toml++/toml.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/runtime/cvar/config_file_fixture.h"

namespace kiv::cvar {
namespace {

class ConfigFileTest : public kiv::test::ConfigFileFixture {
protected:
    ConfigFileTest() : ConfigFileFixture("kiv_config_writer_") {}
};

TEST_F(ConfigFileTest, KeepsUnknownContentAndPlacesValuesWhereTheFlagSystemReadsThem) {
    Write(
        "mystery = 5\n"
        "fullscreen = false\n"
        "[log_categories]\ncore = \"debug\"\n"
        "[Display]\nmonitor = 1\n"
        "[GPU]\nunknown_key = \"keep me\"\n");
    ASSERT_TRUE(WriteFlagValues(path_,
                                {{"fullscreen", "Display", FlagType::kBool, "true"},
                                 {"monitor", "Display", FlagType::kInt32, "2"},
                                 {"gpu_plugin", "GPU", FlagType::kString, "xenos"},
                                 {"log_level", "Logging", FlagType::kString, "debug"},
                                 {"scale", "Display", FlagType::kDouble, "1.5"}},
                                nullptr));
    const toml::table t = Parse();
    EXPECT_EQ(t["mystery"].value<int64_t>(), 5);
    EXPECT_EQ(t["log_categories"]["core"].value<std::string>(), "debug");
    EXPECT_EQ(t["GPU"]["unknown_key"].value<std::string>(), "keep me");
    // Top-level stays top-level, typed.
    EXPECT_EQ(t["fullscreen"].value<bool>(), true);
    EXPECT_FALSE(t["Display"]["fullscreen"]);
    EXPECT_EQ(t["Display"]["monitor"].value<int64_t>(), 2);
    EXPECT_EQ(t["GPU"]["gpu_plugin"].value<std::string>(), "xenos");
    EXPECT_EQ(t["Logging"]["log_level"].value<std::string>(), "debug");
    EXPECT_EQ(t["Display"]["scale"].value<double>(), 1.5);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "config.toml.tmp"));
}

TEST_F(ConfigFileTest, ValueInBothPlacesIsUpdatedInBoth) {
    // The category table is read last and would win over the top-level key.
    Write("vsync = true\n[GPU]\nvsync = true\n");
    ASSERT_TRUE(WriteFlagValues(path_, {{"vsync", "GPU", FlagType::kBool, "false"}}, nullptr));
    const toml::table t = Parse();
    EXPECT_EQ(t["vsync"].value<bool>(), false);
    EXPECT_EQ(t["GPU"]["vsync"].value<bool>(), false);
}

TEST_F(ConfigFileTest, MissingFileIsCreatedMalformedFileIsLeftAlone) {
    ASSERT_TRUE(WriteFlagValues(path_, {{"game", "Wobblecrest", FlagType::kString, "x"}}, nullptr));
    EXPECT_EQ(Parse()["Wobblecrest"]["game"].value<std::string>(), "x");

    const std::string broken = "a = 1\nthis is not toml\n";
    Write(broken);
    std::string error;
    EXPECT_FALSE(WriteFlagValues(path_, {{"game", "Wobblecrest", FlagType::kString, "y"}}, &error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_EQ(Read(), broken);

    // A category name taken by a plain value cannot hold the flag.
    Write("Wobblecrest = 3\n");
    EXPECT_FALSE(WriteFlagValues(path_, {{"game", "Wobblecrest", FlagType::kString, "y"}}, &error));
    EXPECT_EQ(Read(), "Wobblecrest = 3\n");
}

// The writer reads the file through the same checks as the flag system: a file it could
// not read safely is never replaced.
TEST_F(ConfigFileTest, DeepFilesAndSpecialFilesAreLeftAlone) {
    std::string deep = "a = 1\n";
    for (int i = 0; i < 32000; ++i) deep += "k.";
    deep += "k = 1\n";
    Write(deep);
    std::string error;
    EXPECT_FALSE(WriteFlagValues(path_, {{"game", "Wobblecrest", FlagType::kString, "y"}}, &error));
    EXPECT_NE(error.find("nested deeper than 128 levels at line 2"), std::string::npos) << error;
    EXPECT_EQ(Read(), deep);

    EXPECT_FALSE(WriteFlagValues(dir_, {{"game", "Wobblecrest", FlagType::kString, "y"}}, &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace
}  // namespace kiv::cvar
