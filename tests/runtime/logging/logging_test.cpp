// Logging set-up against the real global state. Each test sets up what it checks, so the
// tests also pass when run together in one process.
#include "runtime/logging/logging.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "runtime/logging/log_capture_sink.h"
#include "tests/runtime/cvar/test_folder.h"

namespace kiv {
namespace {

using cvar::testing::MakeTestFolder;
using ::testing::HasSubstr;
using ::testing::Not;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

LogConfig MakeConfig(const std::filesystem::path& folder, CategoryLevels levels = {}) {
    LogConfig config = BuildLogConfig("info", levels);
    config.app_name = "TestApp";
    config.log_folder = folder / "logs";
    return config;
}

std::vector<std::string> Texts(const LogCaptureSink& sink) {
    std::vector<std::string> texts;
    for (const auto& record : sink.Read().records)
        texts.push_back(record.category + ":" + record.text);
    return texts;
}

TEST(Logging, FileInTheConfiguredFolderTruncatedAtEachStartWithSourceLocation) {
    std::filesystem::path folder = MakeTestFolder();
    std::filesystem::create_directories(folder / "logs");
    std::ofstream(folder / "logs" / "TestApp.log") << "from an earlier run\n";

    static const LogCategory kCategory("file_test");
    InitLogging(MakeConfig(folder));
    KIV_LOG(kCategory, spdlog::level::info, "hello {}", 42);
    KIV_LOG(kCategory, spdlog::level::debug, "below the level");
    FlushLogging();

    std::string text = ReadFile(folder / "logs" / "TestApp.log");
    EXPECT_THAT(text, HasSubstr("[file_test] [info] [logging_test.cpp:"));
    EXPECT_THAT(text, HasSubstr("hello 42"));
    EXPECT_THAT(text, Not(HasSubstr("below the level")));
    EXPECT_THAT(text, Not(HasSubstr("earlier run")));
}

TEST(Logging, PerCategoryLevelsAndLateCategories) {
    auto sink = std::make_shared<LogCaptureSink>();
    sink->set_pattern("%v");
    AddSink(sink);
    InitLogging(MakeConfig(MakeTestFolder(),
                           {{"chatty", spdlog::level::debug}, {"quiet", spdlog::level::err}}));
    static const LogCategory kChatty("chatty");
    static const LogCategory kQuiet("quiet");
    static const LogCategory kLate("registered_after_init");
    KIV_LOG(kChatty, spdlog::level::debug, "a");
    KIV_LOG(kQuiet, spdlog::level::warn, "b");
    KIV_LOG(kQuiet, spdlog::level::err, "c");
    KIV_LOG(kLate, spdlog::level::info, "d");
    KIV_LOG(kLate, spdlog::level::debug, "e");
    EXPECT_THAT(Texts(*sink),
                ::testing::ElementsAre("chatty:a", "quiet:c", "registered_after_init:d"));
}

TEST(Logging, CategoriesShareIdsAndRegisterOnceUnderConcurrentFirstUse) {
    static const LogCategory kRace("race");
    std::vector<LogCategoryId> ids(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        threads.emplace_back([&, i] { ids[i] = kRace.id(); });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_NE(ids[0], kInvalidLogCategory);
    EXPECT_THAT(ids, ::testing::Each(ids[0]));
    EXPECT_EQ(RegisterLogCategory("race"), ids[0]);
    EXPECT_NE(RegisterLogCategory("race2"), ids[0]);
    EXPECT_EQ(GetLoggerRaw(kInvalidLogCategory), nullptr);
}

TEST(Logging, ConfigProblemsGoToTheLogOnceLoggingIsUp) {
    std::filesystem::path folder = MakeTestFolder();
    auto sink = std::make_shared<LogCaptureSink>();
    sink->set_pattern("%v");
    AddSink(sink);
    InitLogging(MakeConfig(folder));
    std::ofstream(folder / "bad.toml") << "log_verbose = false\nlog_verbose = = 1\n";
    EXPECT_FALSE(cvar::LoadConfig(folder / "bad.toml"));
    std::vector<std::string> texts = Texts(*sink);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_THAT(texts[0], HasSubstr("config:Config error in "));
    EXPECT_THAT(texts[0], HasSubstr("at line 2, column"));
}

TEST(LogLevels, ParseWordsAndVerboseRule) {
    EXPECT_EQ(ParseLogLevel("trace"), spdlog::level::trace);
    EXPECT_EQ(ParseLogLevel("warn"), spdlog::level::warn);
    EXPECT_EQ(ParseLogLevel("error"), spdlog::level::err);
    EXPECT_EQ(ParseLogLevel("CRITICAL"), spdlog::level::critical);
    EXPECT_EQ(ParseLogLevel("off"), spdlog::level::off);
    EXPECT_EQ(ParseLogLevel("warning"), std::nullopt);
    EXPECT_EQ(ParseLogLevel("verbose"), std::nullopt);
    EXPECT_EQ(BuildLogConfig("nonsense", {}).level, spdlog::level::info);
    EXPECT_EQ(BuildLogConfig("INFO", {}).level, spdlog::level::info);

    struct Case {
        const char* level;
        bool verbose;
        const char* effective;
    };
    const Case cases[] = {
        {"info", true, "trace"}, {"info", false, "info"}, {"debug", true, "debug"},
        {"INFO", true, "INFO"},  {"warn", true, "warn"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EffectiveLevelText(c.level, c.verbose), c.effective) << c.level << c.verbose;
    }
}

TEST(LogLevels, CategoryLevelsFromTheConfigFile) {
    std::filesystem::path folder = MakeTestFolder();
    std::ofstream(folder / "app.toml") << "log_level = \"warn\"\n"
                                          "[log_categories]\n"
                                          "core = \"debug\"\n"
                                          "cpu = \"ERROR\"\n"
                                          "gpu = \"loud\"\n"
                                          "audio = 3\n"
                                          "net = = \"x\"\n"
                                          "ui = \"trace\"\n";
    EXPECT_EQ(ParseCategoryLevelsFromConfig(folder / "app.toml"),
              (CategoryLevels{{"core", spdlog::level::debug}, {"cpu", spdlog::level::err}}));
    EXPECT_TRUE(ParseCategoryLevelsFromConfig(folder / "absent.toml").empty());
}

}  // namespace
}  // namespace kiv
