#include <cstdio>
#include <cstdlib>

#include "runtime/cvar/cvar.h"
#include "runtime/cvar/cvar_constants.h"
#include "runtime/cvar/registry.h"
#include "runtime/cvar/value_text.h"

namespace kiv::cvar {
namespace {

constexpr std::string_view kFlagPrefix = "--";
constexpr std::string_view kBareBoolValue = "true";

}  // namespace

CommandLineResult ParseCommandLine(int argc, const char* const* argv) {
    CommandLineResult result;
    bool flags_ended = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (flags_ended || !arg.starts_with(kFlagPrefix)) {
            result.positional.emplace_back(arg);
            continue;
        }
        if (arg == kFlagPrefix) {
            flags_ended = true;
            continue;
        }
        std::string_view body = arg.substr(kFlagPrefix.size());
        std::string_view name = body;
        std::string_view value;
        bool has_value = false;
        if (auto equals = body.find('='); equals != std::string_view::npos) {
            name = body.substr(0, equals);
            value = body.substr(equals + 1);
            has_value = true;
        }
        std::optional<FlagType> type = internal::GetFlagType(name);
        if (!type) {
            result.error = "Unknown flag --" + ShortenForReport(name, kMaxQuotedChars);
            return result;
        }
        if (!has_value) {
            if (*type == FlagType::kBool) {
                value = kBareBoolValue;
            } else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with(kFlagPrefix)) {
                value = argv[++i];
            } else {
                result.error = "Missing value for --" + std::string(name);
                return result;
            }
        }
        if (internal::SetFlag(name, value, kSourceCommandLine) ==
            internal::SetOutcome::kMalformed) {
            result.error = "Invalid value " + QuoteForReport(value) + " for --" + std::string(name);
            return result;
        }
    }
    return result;
}

std::vector<std::string> Init(int argc, char** argv) {
    CommandLineResult result = ParseCommandLine(argc, argv);
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", result.error.c_str());
        std::exit(1);
    }
    return std::move(result.positional);
}

}  // namespace kiv::cvar
