// Fixed sizes, names and patterns of the runtime's logging.
#pragma once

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

inline constexpr const char* kFilePattern = "[%Y-%m-%d %H:%M:%S.%e] [%t] [%n] [%l] [%s:%#] %v";
inline constexpr const char* kStderrPattern = "[%H:%M:%S.%e] [%n] [%^%l%$] %v";

}  // namespace kiv
