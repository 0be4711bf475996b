// Settings: flags applied through the flag system and written back to the
// configuration file without losing what the file held.
#include <gtest/gtest.h>
#include <toml++/toml.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/cvar/cvar.h"
#include "runtime/ui/imgui/config_file_writer.h"
#include "runtime/ui/imgui/settings_model.h"

KIV_DEFINE_bool(settings_test_bool, false, "A test switch", "SettingsTest");
KIV_DEFINE_int32(settings_test_int, 7, "A test number", "SettingsTest");
KIV_DEFINE_string(settings_test_text, "abc", "A test text", "SettingsTest");

namespace kiv::ui {
namespace {

class ConfigFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("kiv_settings_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        path_ = dir_ / "config.toml";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void Write(const std::string& text) { std::ofstream(path_) << text; }
    std::string Read() const {
        std::ifstream in(path_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    toml::table Parse() const { return toml::parse_file(path_.string()); }

    std::filesystem::path dir_;
    std::filesystem::path path_;
};

using kiv::cvar::FlagType;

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

TEST_F(ConfigFileTest, ApplySetsFlagsFiresCallbacksAndSavesOnlyAcceptedValues) {
    ASSERT_TRUE(kiv::cvar::SetFlagByName("settings_test_int", "7"));
    ASSERT_TRUE(kiv::cvar::SetFlagByName("settings_test_bool", "false"));
    std::vector<std::string> changes;
    const uint64_t id = kiv::cvar::RegisterChangeCallback(
        "settings_test_bool",
        [&](std::string_view, std::string_view value) { changes.emplace_back(value); });

    SettingsModel model(path_);
    ASSERT_NE(model.Find("settings_test_bool"), nullptr);
    ASSERT_TRUE(model.categories().contains("SettingsTest"));
    EXPECT_FALSE(model.HasEdits());
    model.Find("settings_test_bool")->edit = "1";
    model.Find("settings_test_int")->edit = "not a number";
    EXPECT_TRUE(model.HasEdits());

    const SettingsModel::ApplyResult result = model.Apply();
    kiv::cvar::UnregisterChangeCallback(id);
    EXPECT_EQ(result.applied, 1u);
    EXPECT_EQ(result.rejected, 1u);
    EXPECT_TRUE(result.saved) << result.message;
    EXPECT_TRUE(FLAGS_settings_test_bool);
    EXPECT_EQ(FLAGS_settings_test_int, 7);
    EXPECT_EQ(changes, std::vector<std::string>{"true"});
    EXPECT_EQ(model.Find("settings_test_bool")->edit, "true") << "normalised by the flag";
    EXPECT_EQ(model.Find("settings_test_int")->error, "invalid value");

    const toml::table t = Parse();
    EXPECT_EQ(t["SettingsTest"]["settings_test_bool"].value<bool>(), true);
    EXPECT_FALSE(t["SettingsTest"]["settings_test_int"]);
    // The written file reads back through the flag system.
    ASSERT_TRUE(kiv::cvar::SetFlagByName("settings_test_bool", "false"));
    EXPECT_TRUE(kiv::cvar::LoadConfig(path_));
}

}  // namespace
}  // namespace kiv::ui
