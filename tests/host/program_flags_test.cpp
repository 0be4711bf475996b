#include "host/program_flags.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace wobblecrest {
namespace {

std::optional<kiv::cvar::FlagInfo> Find(std::string_view name) {
    for (auto& info : kiv::cvar::ListFlags()) {
        if (info.name == name) return info;
    }
    return std::nullopt;
}

TEST(ProgramFlagsTest, RegisteredWithTheirDescriptions) {
    struct Expected {
        const char* name;
        kiv::cvar::FlagType type;
        const char* category;
        const char* default_value;
        uint32_t lifecycle;
        const char* help;
    };
    const Expected flags[] = {
        {"prepare", kiv::cvar::FlagType::kBool, "Wobblecrest", "false", 1,
         "Unpack the game from --game and exit (used by Kettlebrook's setup)"},
        {"game", kiv::cvar::FlagType::kString, "Wobblecrest", "", 1,
         "Your copy of the game: its Xbox Live Arcade package or the folder with it"},
        {"show_fps", kiv::cvar::FlagType::kBool, "Wobblecrest", "false", 1,
         "Show the frame counter in the top-left corner"},
        {"gpu_plugin", kiv::cvar::FlagType::kString, "GPU", "", 0,
         "GPU emulation plugin to load at startup (e.g. 'xenos'); empty disables GPU "
         "emulation"},
    };
    for (const Expected& e : flags) {
        auto info = Find(e.name);
        ASSERT_TRUE(info) << e.name;
        EXPECT_EQ(info->type, e.type) << e.name;
        EXPECT_EQ(info->category, e.category) << e.name;
        EXPECT_EQ(info->default_value, e.default_value) << e.name;
        EXPECT_EQ(info->lifecycle, e.lifecycle) << e.name;
        EXPECT_EQ(info->help, e.help) << e.name;
    }
}

TEST(ProgramFlagsTest, BooleanTextsAreExactAndNeverRefused) {
    const std::pair<const char*, bool> cases[] = {
        {"yes", true}, {"1", true},    {"true", true},   {"True", false}, {"on", false},
        {"0", false},  {"YES", false}, {"false", false}, {"", false},     {" true", false},
    };
    for (const char* flag : {"show_fps", "prepare"}) {
        for (const auto& [text, expected] : cases) {
            // Start from the opposite value so a refused or ignored set shows.
            ASSERT_TRUE(kiv::cvar::SetFlagByName(flag, expected ? "false" : "true"));
            EXPECT_TRUE(kiv::cvar::SetFlagByName(flag, text)) << flag << " '" << text << "'";
            bool value = std::string_view(flag) == "show_fps" ? FLAGS_show_fps : FLAGS_prepare;
            EXPECT_EQ(value, expected) << flag << " '" << text << "'";
            EXPECT_EQ(kiv::cvar::GetFlagText(flag), expected ? "true" : "false");
        }
    }
    kiv::cvar::SetFlagByName("show_fps", "false");
    kiv::cvar::SetFlagByName("prepare", "false");
}

TEST(ProgramFlagsTest, StringFlagsKeepTheTextAsGiven) {
    ASSERT_TRUE(kiv::cvar::SetFlagByName("game", "/home/me/My Games/Skitterby pkg"));
    EXPECT_EQ(FLAGS_game, "/home/me/My Games/Skitterby pkg");
    ASSERT_TRUE(kiv::cvar::SetFlagByName("gpu_plugin", ""));
    EXPECT_EQ(FLAGS_gpu_plugin, "");
    kiv::cvar::SetFlagByName("game", "");
}

}  // namespace
}  // namespace wobblecrest
