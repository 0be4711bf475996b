// The runtime's flag system: named, typed values with help text and a category.
//
// Values arrive from four sources. Precedence, highest first:
//   program (SetFlagByName) > command line (Init) > environment (ApplyEnvironment)
//   > configuration file (LoadConfig) > the flag's own default.
// A set from a source ranked below the source of the current value is ignored, so the
// order in which the sources are applied does not matter; a set from the same or a higher
// source replaces the value. SetFlagByName always sets.
//
// Environment: a flag `name` is read from KIV_<NAME>, the name in upper case with every
// character that is not a letter or digit replaced by '_' (log_level -> KIV_LOG_LEVEL).
//
// Configuration file (TOML): flags as top-level keys, or inside a table named after the
// flag's category ([GPU] gpu_plugin = "xenos"). Top-level keys apply first, then category
// tables. Tables whose name is not a category are left to others (e.g. [log_categories]).
// A value must have the flag's TOML type (boolean, integer, float, string) and is handed
// to the flag as text.
//
// Threads: every function here may be called from any thread. A flag's set/get run under
// the registry lock and must not call back into this registry. Change callbacks (the
// entry's `changed` and those of RegisterChangeCallback) run on the setting thread after
// every successful set, outside the lock, with the value as the flag's get returns it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiv::cvar {

enum class FlagType : uint32_t {
    kBool = 0,
    kInt32 = 1,
    kUint32 = 2,
    kInt64 = 3,
    kUint64 = 4,
    kDouble = 5,
    kString = 6
};

// Where the current value came from. 0 means nobody set it.
enum FlagSourceCode : uint32_t {
    kSourceUnset = 0,
    kSourceCommandLine = 1,
    kSourceEnvironment = 2,
    kSourceConfigFile = 3,
    kSourceProgram = 4
};

// Lifecycle codes: whether a change takes effect while the program runs.
inline constexpr uint32_t kLifecycleStartup = 0;  // read once at start; a change applies next start
inline constexpr uint32_t kLifecycleLive = 1;     // followed while running

struct FlagEntry {
    std::string name;
    FlagType type = FlagType::kBool;
    std::string category;
    std::string help;
    std::function<bool(std::string_view)> set;      // parse + store; false = malformed
    std::function<std::string()> get;               // value as text
    std::function<void(std::string_view)> changed;  // after a successful set
    uint32_t lifecycle = kLifecycleLive;
    std::string default_value;
};

// Handle returned by a successful registration.
class FlagRegistrar {
public:
    explicit FlagRegistrar(std::string name) : name_(std::move(name)) {}
    // Sets the lifecycle code of the registered flag.
    FlagRegistrar& lifecycle(uint32_t value);
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// Refused (empty result) when the name is empty, holds '=' or white space, is already
// registered, or when set or get is missing. The value is not touched: the flag's storage
// already holds its default.
std::optional<FlagRegistrar> RegisterFlag(FlagEntry entry);
bool UnregisterFlag(std::string_view name);

// Result of parsing a command line: positional arguments, or the error text of the first
// bad argument ("Unknown flag --foo", "Invalid value 'x' for --monitor",
// "Missing value for --game").
struct CommandLineResult {
    std::vector<std::string> positional;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Parses argv[1..argc): `--name=value`, `--name value` (not for booleans; a following
// argument that starts with "--" is not taken as a value), bare `--name` for a boolean
// (sets "true"); `--` ends the flags; every other argument is positional. Flags before a
// bad argument keep the values they got.
CommandLineResult ParseCommandLine(int argc, const char* const* argv);

// ParseCommandLine; on error writes the error as one line to stderr and exits with code 1.
std::vector<std::string> Init(int argc, char** argv);

// The environment variable that overrides a flag (see above).
std::string EnvironmentVariableName(std::string_view flag_name);
// Reads KIV_<NAME> for every registered flag; a malformed value is reported and skipped.
void ApplyEnvironment();

// Applies a TOML file. Returns false when the file is missing, unreadable or malformed.
// Only a regular file up to 1 MiB is read (see config_document.h); anything else is
// reported and skipped. A malformed file is reported as one line with line and column,
// and every value before the faulty statement still applies. Unknown flags, values whose
// TOML type is not the flag's (an integer serves a floating-point flag) and malformed
// values are reported and skipped; reports quote at most 80 characters of a value.
bool LoadConfig(const std::filesystem::path& path);

uint32_t GetFlagSource(std::string_view name);  // FlagSourceCode, 0 = unset or unknown
bool SetFlagByName(std::string_view name, std::string_view value);  // source: program
std::optional<std::string> GetFlagText(std::string_view name);

using ChangeCallback = std::function<void(std::string_view name, std::string_view value)>;
// The flag need not be registered yet. Returns 0 for an empty callback; ids are never 0.
uint64_t RegisterChangeCallback(std::string_view name, ChangeCallback callback);
void UnregisterChangeCallback(uint64_t id);

// A copy of one flag's description and state, for settings screens.
struct FlagInfo {
    std::string name;
    FlagType type = FlagType::kBool;
    std::string category;
    std::string help;
    uint32_t lifecycle = kLifecycleLive;
    std::string default_value;
    std::string value;
    uint32_t source = kSourceUnset;
};
std::vector<FlagInfo> ListFlags();  // ordered by name

// Where problems with the environment or the configuration file are reported, one line
// each. Without a handler (or after setting an empty one) they go to stderr and are kept
// (the first kMaxKeptReports) until TakeUnhandledReports, so that a log opened later
// still holds them. Logging installs a handler that writes them to the log.
using ReportHandler = std::function<void(std::string_view line)>;
void SetReportHandler(ReportHandler handler);
// The kept lines, oldest first; the list is empty afterwards.
std::vector<std::string> TakeUnhandledReports();
// Reports one line the way the flag system reports its own problems; for readers of the
// configuration file's other tables.
void ReportProblem(std::string_view line);

}  // namespace kiv::cvar

#include "runtime/cvar/flag_macros.h"
