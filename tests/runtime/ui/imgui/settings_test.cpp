// Settings: flags applied through the flag system and written back to the
// configuration file without losing what the file held.
#include <gtest/gtest.h>
#include <toml++/toml.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/cvar/cvar.h"
#include "runtime/ui/imgui/settings_model.h"
#include "tests/runtime/cvar/config_file_fixture.h"

KIV_DEFINE_bool(settings_test_bool, false, "A test switch", "SettingsTest");
KIV_DEFINE_int32(settings_test_int, 7, "A test number", "SettingsTest");
KIV_DEFINE_string(settings_test_text, "abc", "A test text", "SettingsTest");
KIV_DEFINE_uint32(settings_test_count, 3, "A test count", "SettingsTest");

namespace kiv::ui {
namespace {

class ConfigFileTest : public kiv::test::ConfigFileFixture {
protected:
    ConfigFileTest() : ConfigFileFixture("kiv_settings_") {}
};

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
    EXPECT_EQ(model.Find("settings_test_int")->error, "Not a whole number");

    const toml::table t = Parse();
    EXPECT_EQ(t["SettingsTest"]["settings_test_bool"].value<bool>(), true);
    EXPECT_FALSE(t["SettingsTest"]["settings_test_int"]);
    // The written file reads back through the flag system.
    ASSERT_TRUE(kiv::cvar::SetFlagByName("settings_test_bool", "false"));
    EXPECT_TRUE(kiv::cvar::LoadConfig(path_));
}

// Values the next start would refuse are refused in the dialog, so the overlay can never
// write a file that ends every later start.
TEST_F(ConfigFileTest, ApplyRefusesWhatTheProgramWouldRefuseAtStart) {
    struct Case {
        const char* flag;
        const char* text;
        const char* error;  // empty: applied
    };
    const Case cases[] = {
        {"settings_test_text", "vulkan", "Unknown plugin"},
        {"settings_test_text", "", ""},
        {"settings_test_text", "xenos", ""},
        {"log_level", "loud",
         "Unknown log level: use trace, debug, info, warn, error, critical or off"},
        {"log_level", "warn", ""},
        {"settings_test_int", "99999999999", "Out of range: -2147483648 to 2147483647"},
        {"settings_test_int", "-2147483648", ""},
        {"settings_test_count", "-1", "Out of range: 0 to 4294967295"},
        {"settings_test_count", "4294967296", "Out of range: 0 to 4294967295"},
        {"settings_test_count", "1e3", "Not a whole number"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(path_);
        SettingsModel model(path_);
        model.SetValueCheck("settings_test_text", [](std::string_view text) -> std::string {
            return text.empty() || text == "xenos" ? "" : "Unknown plugin";
        });
        SettingsModel::Entry* entry = model.Find(c.flag);
        ASSERT_NE(entry, nullptr) << c.flag;
        const std::string before = entry->info.value;
        entry->edit = c.text;
        if (!entry->edited()) entry->info.value += "x";  // the case's text is the current value
        const SettingsModel::ApplyResult result = model.Apply();
        EXPECT_EQ(entry->error, c.error) << c.flag << " = " << c.text;
        if (*c.error != '\0') {
            EXPECT_EQ(result.rejected, 1u) << c.text;
            EXPECT_EQ(kiv::cvar::GetFlagText(c.flag), before) << c.text;
            EXPECT_FALSE(std::filesystem::exists(path_)) << c.text;
        } else {
            EXPECT_EQ(kiv::cvar::GetFlagText(c.flag), c.text);
            EXPECT_NE(Read().find(c.flag), std::string::npos) << c.text;
        }
    }
    ASSERT_TRUE(kiv::cvar::SetFlagByName("log_level", "info"));
}

}  // namespace
}  // namespace kiv::ui
