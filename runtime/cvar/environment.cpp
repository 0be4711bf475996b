#include <cctype>
#include <cstdlib>

#include "runtime/cvar/cvar.h"
#include "runtime/cvar/cvar_constants.h"
#include "runtime/cvar/registry.h"
#include "runtime/cvar/value_text.h"

namespace kiv::cvar {

std::string EnvironmentVariableName(std::string_view flag_name) {
    std::string variable(kEnvironmentPrefix);
    for (char c : flag_name) {
        unsigned char u = static_cast<unsigned char>(c);
        variable.push_back(std::isalnum(u) != 0 && u < 0x80 ? static_cast<char>(std::toupper(u))
                                                            : '_');
    }
    return variable;
}

void ApplyEnvironment() {
    for (const std::string& name : internal::FlagNames()) {
        std::string variable = EnvironmentVariableName(name);
        const char* value = std::getenv(variable.c_str());
        if (value == nullptr) continue;
        if (internal::SetFlag(name, value, kSourceEnvironment) ==
            internal::SetOutcome::kMalformed) {
            internal::Report("Invalid value " + QuoteForReport(value) + " for " + variable +
                             " (environment)");
        }
    }
}

}  // namespace kiv::cvar
