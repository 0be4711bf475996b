// Fixed sizes, names and patterns of the runtime's logging.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace kiv {

// Records the console overlay's ring keeps.
inline constexpr std::size_t kLogCaptureRecords = 2048;
// Categories that can have a logger; ids are looked up without a lock in a table this big.
inline constexpr uint32_t kMaxLogCategories = 256;

// The configuration file's table of per-category levels.
inline constexpr const char* kLogCategoriesTable = "log_categories";
inline constexpr const char* kLogFileExtension = ".log";
// Used for the log file when the configuration names no application.
inline constexpr const char* kDefaultLogAppName = "kiv";
// Category of the flag system's reports once logging is up.
inline constexpr const char* kConfigReportCategory = "config";

// Records below warning level reach the log file at least this often; warnings and
// errors are written at once.
inline constexpr std::chrono::seconds kLogFlushInterval{1};
// Logs of earlier starts kept beside the current one: "<app>.1.log" is the previous
// start's, up to "<app>.4.log". A start whose log outgrows kMaxLogFileBytes goes on in a
// fresh file and the older ones move up, so a runaway log cannot fill the disk.
inline constexpr std::size_t kKeptEarlierLogs = 4;
inline constexpr std::size_t kMaxLogFileBytes = std::size_t{64} * 1024 * 1024;
// Configuration problems reported before the log file opens, kept to be written into it.
inline constexpr std::size_t kMaxEarlyReports = 256;

inline constexpr const char* kFilePattern = "[%Y-%m-%d %H:%M:%S.%e] [%t] [%n] [%l] [%s:%#] %v";
inline constexpr const char* kStderrPattern = "[%H:%M:%S.%e] [%n] [%^%l%$] %v";

}  // namespace kiv
