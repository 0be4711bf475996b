// The logging flags change where their values came from, which no test can undo; this
// suite runs in its own executable, in the order written.
#include <gtest/gtest.h>

#include <fstream>

#include "runtime/logging/logging.h"

namespace kiv {
namespace {

TEST(LogFlags, LevelWordsAreCheckedByTheFlag) {
    EXPECT_FALSE(cvar::SetFlagByName("log_level", "verbose"));
    EXPECT_EQ(cvar::GetFlagSource("log_level"), cvar::kSourceUnset);
    EXPECT_EQ(FLAGS_log_level, "info");
}

TEST(LogFlags, OnlyALevelFromAboveTheFileDropsTheFileCategoryLevels) {
    std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "log_flags.toml";
    std::ofstream(file) << "[Logging]\nlog_level = \"warn\"\n";
    ASSERT_TRUE(cvar::LoadConfig(file));
    ASSERT_EQ(cvar::GetFlagSource("log_level"), cvar::kSourceConfigFile);

    const CategoryLevels levels{{"core", spdlog::level::debug}};
    LogConfig config = BuildLogConfig(FLAGS_log_level, levels);
    ApplyLogCvarOverrides(config);
    EXPECT_EQ(config.level, spdlog::level::warn);
    EXPECT_EQ(config.category_levels, levels);

    const char* argv[] = {"program", "--log_level=error"};
    ASSERT_TRUE(cvar::ParseCommandLine(2, argv).ok());
    config = BuildLogConfig(FLAGS_log_level, levels);
    ApplyLogCvarOverrides(config);
    EXPECT_EQ(config.level, spdlog::level::err);
    EXPECT_TRUE(config.category_levels.empty());
}

TEST(LogFlags, ChangingLogLevelRelevelsCategoriesWithoutTheirOwnLevel) {
    static const LogCategory kPlain("plain");
    static const LogCategory kPinned("pinned");
    LogConfig config = BuildLogConfig("info", {{"pinned", spdlog::level::debug}});
    InitLogging(config);
    RegisterLogLevelCallback();
    RegisterLogLevelCallback();  // a second registration adds nothing

    ASSERT_TRUE(cvar::SetFlagByName("log_level", "error"));
    EXPECT_EQ(kPlain.logger()->level(), spdlog::level::err);
    EXPECT_EQ(kPinned.logger()->level(), spdlog::level::debug);

    ASSERT_TRUE(cvar::SetFlagByName("log_verbose", "true"));
    ASSERT_TRUE(cvar::SetFlagByName("log_level", "info"));
    EXPECT_EQ(kPlain.logger()->level(), spdlog::level::trace);
    EXPECT_EQ(kPinned.logger()->level(), spdlog::level::debug);
}

TEST(LogFlags, EarlyLoggingFollowsTheFlags) {
    ASSERT_TRUE(cvar::SetFlagByName("log_verbose", "false"));
    ASSERT_TRUE(cvar::SetFlagByName("log_level", "warn"));
    InitLoggingEarly();
    static const LogCategory kEarly("early");
    ASSERT_NE(kEarly.logger(), nullptr);
    EXPECT_EQ(kEarly.logger()->level(), spdlog::level::warn);
}

}  // namespace
}  // namespace kiv
