// Categories, their loggers and the level flags. Every logger writes to the one
// dist_sink of the state, so adding a sink or switching from early to full
// logging never replaces a logger: pointers handed out by GetLoggerRaw stay
// valid for the life of the process. The level flags are defined here, beside
// what every library that logs uses, so that they are registered wherever a
// logger is linked.
#include <cctype>

#include "runtime/logging/logging_state.h"

// `log_level` refuses words that are no level, so a typo is reported instead of silencing
// the log.
std::string FLAGS_log_level = "info";
namespace {
bool IsLogLevelWord(std::string_view text) { return kiv::ParseLogLevel(text).has_value(); }
const kiv::cvar::detail::StaticFlag<std::string> kLogLevelFlag(
    "log_level", &FLAGS_log_level, "Log level: trace, debug, info, warn, error, critical or off",
    "Logging", IsLogLevelWord);
}  // namespace
KIV_DEFINE_bool(log_verbose, false, "Log everything: turns log_level \"info\" into \"trace\"",
                "Logging");

namespace kiv {
namespace logging_internal {
namespace {

spdlog::level::level_enum LevelFor(const LoggingState& state, const std::string& name) {
    auto it = state.category_levels.find(name);
    return it == state.category_levels.end() ? state.level : it->second;
}

// Under the state mutex.
void CreateLogger(LoggingState& state, const std::string& name, LogCategoryId id) {
    auto logger = std::make_shared<spdlog::logger>(name, state.sinks);
    logger->set_level(LevelFor(state, name));
    logger->flush_on(spdlog::level::warn);
    if (state.loggers.size() < id) state.loggers.resize(id);
    state.loggers[id - 1] = logger;
    state.table[id].store(logger.get(), std::memory_order_release);
}

}  // namespace

LoggingState& GetState() {
    static LoggingState* state = new LoggingState;
    return *state;
}

void LevelAllLoggers(LoggingState& state) {
    for (const auto& [name, id] : state.ids) {
        if (id == kInvalidLogCategory) continue;
        if (state.loggers.size() >= id && state.loggers[id - 1]) {
            state.loggers[id - 1]->set_level(LevelFor(state, name));
        } else {
            CreateLogger(state, name, id);
        }
    }
}

}  // namespace logging_internal

using logging_internal::GetState;
using logging_internal::LoggingState;

namespace {

struct LevelWord {
    std::string_view word;
    spdlog::level::level_enum level;
};
constexpr LevelWord kLevelWords[] = {
    {"trace", spdlog::level::trace}, {"debug", spdlog::level::debug},
    {"info", spdlog::level::info},   {"warn", spdlog::level::warn},
    {"error", spdlog::level::err},   {"critical", spdlog::level::critical},
    {"off", spdlog::level::off},
};

}  // namespace

std::optional<spdlog::level::level_enum> ParseLogLevel(std::string_view text) {
    std::string lower;
    for (char c : text)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const LevelWord& entry : kLevelWords) {
        if (entry.word == lower) return entry.level;
    }
    return std::nullopt;
}

LogCategoryId RegisterLogCategory(std::string_view name) {
    LoggingState& state = GetState();
    std::lock_guard lock(state.mutex);
    if (auto it = state.ids.find(name); it != state.ids.end()) return it->second;
    LogCategoryId id = state.ids.size() < kMaxLogCategories
                           ? static_cast<LogCategoryId>(state.ids.size() + 1)
                           : kInvalidLogCategory;
    state.ids.emplace(std::string(name), id);
    if (id != kInvalidLogCategory && state.started) {
        logging_internal::CreateLogger(state, std::string(name), id);
    }
    return id;
}

spdlog::logger* GetLoggerRaw(LogCategoryId id) {
    if (id == kInvalidLogCategory || id > kMaxLogCategories) return nullptr;
    return GetState().table[id].load(std::memory_order_acquire);
}

LogCategoryId LogCategory::id() const {
    LogCategoryId id = id_.load(std::memory_order_acquire);
    if (id == kInvalidLogCategory) {
        // Racing first uses all get the same id from the registry.
        id = RegisterLogCategory(name_);
        id_.store(id, std::memory_order_release);
    }
    return id;
}

void FlushLogging() { GetState().sinks->flush(); }

}  // namespace kiv
