// Logging set-up against the real global state. Each test sets up what it checks, so the
// tests also pass when run together in one process.
#include "runtime/logging/logging.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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
    EXPECT_THAT(ReadFile(folder / "logs" / "TestApp.1.log"), HasSubstr("earlier run"));
}

// Warnings are in the file as soon as they are logged; everything else follows within the
// flush interval (the wait below is a bound on a hang, not a measured time).
TEST(Logging, LinesReachTheFileWithoutAnExplicitFlush) {
    std::filesystem::path folder = MakeTestFolder();
    static const LogCategory kCategory("flush_test");
    InitLogging(MakeConfig(folder));
    const std::filesystem::path file = folder / "logs" / "TestApp.log";
    KIV_LOG(kCategory, spdlog::level::warn, "a warning");
    EXPECT_THAT(ReadFile(file), HasSubstr("a warning"));

    KIV_LOG(kCategory, spdlog::level::info, "an info line");
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ReadFile(file).find("an info line") == std::string::npos &&
           std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_THAT(ReadFile(file), HasSubstr("an info line"));
}

// Each start opens a new file under the current name; the four starts before keep theirs.
TEST(Logging, EachStartKeepsTheLogsOfTheFourBefore) {
    std::filesystem::path folder = MakeTestFolder();
    static const LogCategory kCategory("runs_test");
    for (int run = 1; run <= 6; ++run) {
        InitLogging(MakeConfig(folder));
        KIV_LOG(kCategory, spdlog::level::info, "run {}", run);
        FlushLogging();
    }
    const std::filesystem::path logs = folder / "logs";
    struct Kept {
        const char* name;
        const char* run;
    };
    for (const Kept& kept : {Kept{"TestApp.log", "run 6"}, Kept{"TestApp.1.log", "run 5"},
                             Kept{"TestApp.2.log", "run 4"}, Kept{"TestApp.3.log", "run 3"},
                             Kept{"TestApp.4.log", "run 2"}}) {
        const std::string text = ReadFile(logs / kept.name);
        EXPECT_THAT(text, HasSubstr(kept.run)) << kept.name;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << kept.name;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(logs),
                            std::filesystem::directory_iterator()),
              5);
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
    std::vector<std::string> reports;
    cvar::SetReportHandler([&](std::string_view line) { reports.emplace_back(line); });
    EXPECT_EQ(ParseCategoryLevelsFromConfig(folder / "app.toml"),
              (CategoryLevels{{"core", spdlog::level::debug}, {"cpu", spdlog::level::err}}));
    EXPECT_TRUE(ParseCategoryLevelsFromConfig(folder / "absent.toml").empty());
    std::ofstream(folder / "flat.toml") << "log_categories = 3\n";
    EXPECT_TRUE(ParseCategoryLevelsFromConfig(folder / "flat.toml").empty());
    cvar::SetReportHandler(nullptr);
    const std::string in = " in " + (folder / "app.toml").string() + " at line ";
    EXPECT_THAT(reports, ::testing::ElementsAre(
                             "Wrong type for log category 'audio'" + in +
                                 "6, column 9: expected a level word",
                             "Unknown log level 'loud' for log category 'gpu'" + in + "5, column 7",
                             "Wrong type for log_categories in " + (folder / "flat.toml").string() +
                                 " at line 1, column 18: expected a table"));
}

}  // namespace
}  // namespace kiv
