// Configuration problems found before the log file opens reach it once it opens. The log
// file is opened once per process here, so this suite has its own executable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "runtime/cvar/cvar.h"
#include "runtime/logging/logging.h"
#include "tests/runtime/cvar/test_folder.h"

namespace kiv {
namespace {

using ::testing::HasSubstr;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(EarlyReports, ProblemsBeforeTheLogOpensAreWrittenIntoIt) {
    const std::filesystem::path folder = cvar::testing::MakeTestFolder();
    // Before any logging: the flag system alone (as for the environment in main).
    cvar::LoadConfig(cvar::testing::WriteFile(folder / "first.toml", "log_verbose = = 1\n"));
    InitLoggingEarly();
    const std::filesystem::path config = cvar::testing::WriteFile(
        folder / "second.toml", "log_verbose = \"yes\"\n[log_categories]\ncore = \"loud\"\n");
    cvar::LoadConfig(config);
    ParseCategoryLevelsFromConfig(config);

    LogConfig log_config = BuildLogConfig("info", {});
    log_config.app_name = "EarlyApp";
    log_config.log_folder = folder / "logs";
    InitLogging(log_config);
    cvar::LoadConfig(cvar::testing::WriteFile(folder / "third.toml", "no_such_flag = 1\n"));

    const std::string text = ReadFile(folder / "logs" / "EarlyApp.log");
    EXPECT_THAT(text, HasSubstr("[config] [error] [:] Config error in " +
                                (folder / "first.toml").string() + " at line 1, column 15"));
    EXPECT_THAT(text, HasSubstr("Wrong type for log_verbose in " + config.string() +
                                " at line 1, column 15: expected a boolean, found a string"));
    EXPECT_THAT(text, HasSubstr("Unknown log level 'loud' for log category 'core' in " +
                                config.string() + " at line 3, column 8"));
    EXPECT_THAT(text,
                HasSubstr("Unknown flag no_such_flag in " + (folder / "third.toml").string()));
    EXPECT_TRUE(cvar::TakeUnhandledReports().empty());
}

}  // namespace
}  // namespace kiv
