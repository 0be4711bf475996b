// Internal seam of the flag system: setting a flag on behalf of a source, and reporting.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "runtime/cvar/cvar.h"

namespace kiv::cvar::internal {

enum class SetOutcome { kSet, kUnknown, kMalformed, kOutranked };

// Sets `name` from `source` (a FlagSourceCode) subject to precedence, then runs the change
// callbacks on this thread.
SetOutcome SetFlag(std::string_view name, std::string_view value, uint32_t source);

// The flag's type; empty for an unknown flag.
std::optional<FlagType> GetFlagType(std::string_view name);

std::set<std::string, std::less<>> FlagNames();
std::set<std::string, std::less<>> Categories();

// One line to the report handler, or to stderr without one.
void Report(std::string_view line);

}  // namespace kiv::cvar::internal
