// Any arguments (one per line of the input) as a command line, and any text as a flag's
// value: parsing answers with values or one error line, never more than a cut quote of
// what it was given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/cvar/cvar.h"
#include "runtime/cvar/value_text.h"

KIV_DEFINE_string(fuzz_name, "", "A text", "Fuzz");
KIV_DEFINE_int32(fuzz_count, 0, "A number", "Fuzz");
KIV_DEFINE_uint32(fuzz_size, 0, "An unsigned number", "Fuzz");
KIV_DEFINE_double(fuzz_scale, 1.0, "A scale", "Fuzz");
KIV_DEFINE_bool(fuzz_on, false, "A switch", "Fuzz");

namespace {
// An error line: its fixed words, the flag's name and at most a cut quote of a value.
constexpr std::size_t kMaxErrorLine = 512;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args{"program"};
    std::size_t start = 0;
    while (start <= input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        args.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    const kiv::cvar::CommandLineResult result =
        kiv::cvar::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    if (result.error.size() > kMaxErrorLine) std::abort();

    kiv::cvar::ParseBoolText(input);
    kiv::cvar::ParseInt32Text(input);
    kiv::cvar::ParseUint32Text(input);
    if (auto value = kiv::cvar::ParseDoubleText(input)) {
        if (kiv::cvar::ParseDoubleText(kiv::cvar::FormatDoubleText(*value)) != value) std::abort();
    }
    kiv::cvar::EnvironmentVariableName(input);
    kiv::cvar::QuoteForReport(input);
    return 0;
}
