// The flag registry: one map of flags and one of change callbacks under one mutex.
#include "runtime/cvar/registry.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "runtime/cvar/cvar.h"
#include "runtime/cvar/cvar_constants.h"

namespace kiv::cvar {
namespace {

struct Flag {
    FlagEntry entry;
    uint32_t source = kSourceUnset;
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, Flag, std::less<>> flags;
    std::map<uint64_t, std::pair<std::string, ChangeCallback>> callbacks;
    uint64_t next_callback_id = 1;
    ReportHandler report_handler;
    std::vector<std::string> unhandled_reports;
};

// Flags register during static initialisation and unregister during static destruction,
// so the registry is made on first use and never destroyed.
Registry& GetRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}

// Higher rank wins; equal rank replaces.
uint32_t Rank(uint32_t source) {
    switch (source) {
        case kSourceConfigFile:
            return 1;
        case kSourceEnvironment:
            return 2;
        case kSourceCommandLine:
            return 3;
        case kSourceProgram:
            return 4;
        default:
            return 0;
    }
}

bool IsUsableName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (c == '=' || c == ' ' || c == '\t' || c == '\n' || c == '\r') return false;
    }
    return true;
}

}  // namespace

FlagRegistrar& FlagRegistrar::lifecycle(uint32_t value) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    if (auto it = registry.flags.find(name_); it != registry.flags.end()) {
        it->second.entry.lifecycle = value;
    }
    return *this;
}

std::optional<FlagRegistrar> RegisterFlag(FlagEntry entry) {
    if (!IsUsableName(entry.name) || !entry.set || !entry.get) return std::nullopt;
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    if (registry.flags.contains(entry.name)) return std::nullopt;
    std::string name = entry.name;
    registry.flags.emplace(name, Flag{std::move(entry), kSourceUnset});
    return FlagRegistrar(std::move(name));
}

bool UnregisterFlag(std::string_view name) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.flags.find(name);
    if (it == registry.flags.end()) return false;
    registry.flags.erase(it);
    return true;
}

uint32_t GetFlagSource(std::string_view name) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.flags.find(name);
    return it == registry.flags.end() ? kSourceUnset : it->second.source;
}

bool SetFlagByName(std::string_view name, std::string_view value) {
    return internal::SetFlag(name, value, kSourceProgram) == internal::SetOutcome::kSet;
}

std::optional<std::string> GetFlagText(std::string_view name) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.flags.find(name);
    if (it == registry.flags.end()) return std::nullopt;
    return it->second.entry.get();
}

uint64_t RegisterChangeCallback(std::string_view name, ChangeCallback callback) {
    if (!callback) return 0;
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    uint64_t id = registry.next_callback_id++;
    registry.callbacks.emplace(id, std::make_pair(std::string(name), std::move(callback)));
    return id;
}

void UnregisterChangeCallback(uint64_t id) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    registry.callbacks.erase(id);
}

std::vector<FlagInfo> ListFlags() {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<FlagInfo> list;
    list.reserve(registry.flags.size());
    for (const auto& [name, flag] : registry.flags) {
        const FlagEntry& e = flag.entry;
        list.push_back(FlagInfo{e.name, e.type, e.category, e.help, e.lifecycle, e.default_value,
                                e.get(), flag.source});
    }
    return list;
}

void SetReportHandler(ReportHandler handler) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    registry.report_handler = std::move(handler);
}

std::vector<std::string> TakeUnhandledReports() {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    return std::exchange(registry.unhandled_reports, {});
}

void ReportProblem(std::string_view line) { internal::Report(line); }

namespace internal {

SetOutcome SetFlag(std::string_view name, std::string_view value, uint32_t source) {
    Registry& registry = GetRegistry();
    std::function<void(std::string_view)> changed;
    std::vector<ChangeCallback> callbacks;
    std::string text;
    {
        std::lock_guard lock(registry.mutex);
        auto it = registry.flags.find(name);
        if (it == registry.flags.end()) return SetOutcome::kUnknown;
        Flag& flag = it->second;
        if (source != kSourceProgram && Rank(source) < Rank(flag.source)) {
            return SetOutcome::kOutranked;
        }
        if (!flag.entry.set(value)) return SetOutcome::kMalformed;
        flag.source = source;
        text = flag.entry.get();
        changed = flag.entry.changed;
        for (const auto& [id, watcher] : registry.callbacks) {
            if (watcher.first == name) callbacks.push_back(watcher.second);
        }
    }
    // Outside the lock: callbacks may read or set flags themselves.
    if (changed) changed(text);
    for (const ChangeCallback& callback : callbacks) callback(name, text);
    return SetOutcome::kSet;
}

std::optional<FlagType> GetFlagType(std::string_view name) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.flags.find(name);
    if (it == registry.flags.end()) return std::nullopt;
    return it->second.entry.type;
}

std::set<std::string, std::less<>> FlagNames() {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    std::set<std::string, std::less<>> names;
    for (const auto& [name, flag] : registry.flags) names.insert(name);
    return names;
}

std::set<std::string, std::less<>> Categories() {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    std::set<std::string, std::less<>> categories;
    for (const auto& [name, flag] : registry.flags) {
        if (!flag.entry.category.empty()) categories.insert(flag.entry.category);
    }
    return categories;
}

void Report(std::string_view line) {
    Registry& registry = GetRegistry();
    ReportHandler handler;
    {
        std::lock_guard lock(registry.mutex);
        handler = registry.report_handler;
        if (!handler && registry.unhandled_reports.size() < kMaxKeptReports) {
            registry.unhandled_reports.emplace_back(line);
        }
    }
    if (handler) {
        handler(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

}  // namespace internal
}  // namespace kiv::cvar
