// Internal seam of the logging: the state the loggers' front (categories and
// their loggers) shares with the set-up (sinks, levels, the log file). The
// front lives in kiv_logging_front so that libraries which only log need no
// sinks, flags or configuration file; the set-up in kiv_logging fills it.
#pragma once

#include <spdlog/common.h>
#include <spdlog/details/periodic_worker.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/logging/logging.h"
#include "runtime/logging/logging_constants.h"

namespace kiv::logging_internal {

struct LoggingState {
    std::mutex mutex;
    std::map<std::string, LogCategoryId, std::less<>> ids;
    std::vector<std::shared_ptr<spdlog::logger>> loggers;  // index id - 1, once created
    std::array<std::atomic<spdlog::logger*>, kMaxLogCategories + 1> table{};
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks =
        std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::vector<spdlog::sink_ptr> added_sinks;
    bool started = false;
    spdlog::level::level_enum level = spdlog::level::info;
    CategoryLevels category_levels;
    uint64_t level_callback = 0;
    bool file_open = false;                  // a log file has been opened
    std::vector<std::string> early_reports;  // configuration problems before that
    std::unique_ptr<spdlog::details::periodic_worker> flusher;
};

// Loggers may be used during static destruction; the state is never destroyed.
LoggingState& GetState();

// Under the state mutex: gives every category a logger at its current level.
void LevelAllLoggers(LoggingState& state);

}  // namespace kiv::logging_internal
