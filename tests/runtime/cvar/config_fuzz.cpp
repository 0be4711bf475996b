// Any text as the configuration file: the reader answers with settings or a fault and
// never recurses without bound; the flags and the category levels take what it gives; and
// when the settings writer accepts the file, what it writes reads back with the values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "runtime/cvar/config_document.h"
#include "runtime/cvar/config_file_writer.h"
#include "runtime/cvar/cvar.h"
#include "runtime/logging/logging.h"

KIV_DEFINE_string(fuzz_text, "", "A text", "Fuzz");
KIV_DEFINE_int32(fuzz_number, 0, "A number", "Fuzz");
KIV_DEFINE_bool(fuzz_switch, false, "A switch", "");

namespace {

const std::filesystem::path& ConfigPath() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("kiv_config_fuzz_" + std::to_string(getpid()) + ".toml");
    return path;
}

bool Holds(const toml::table& table, const kiv::cvar::FlagValue& value) {
    const toml::node* node = table.get(value.name);
    if (node == nullptr || node->is_table()) {
        const toml::node* category = table.get(value.category);
        node = category != nullptr && category->is_table() ? category->as_table()->get(value.name)
                                                           : nullptr;
    }
    if (node == nullptr) return false;
    switch (value.type) {
        case kiv::cvar::FlagType::kString:
            return node->value<std::string>() == value.text;
        case kiv::cvar::FlagType::kInt32:
            return node->value<int64_t>() == std::stoll(value.text);
        case kiv::cvar::FlagType::kBool:
            return node->value<bool>() == (value.text == "true");
        default:
            return true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        kiv::cvar::SetReportHandler([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    kiv::cvar::ParseConfigText(text, "fuzz.toml");

    const std::filesystem::path& path = ConfigPath();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), text.size());
    kiv::cvar::LoadConfig(path);
    kiv::ParseCategoryLevelsFromConfig(path);

    const std::vector<kiv::cvar::FlagValue> values = {
        {"fuzz_text", "Fuzz", kiv::cvar::FlagType::kString, "quote \" and\nline"},
        {"fuzz_number", "Fuzz", kiv::cvar::FlagType::kInt32, "-5"},
        {"fuzz_switch", "", kiv::cvar::FlagType::kBool, "true"},
    };
    std::string error;
    if (kiv::cvar::WriteFlagValues(path, values, &error)) {
        const kiv::cvar::ConfigDocument written = kiv::cvar::ReadConfigDocument(path);
        if (!written.read || written.error) std::abort();
        for (const kiv::cvar::FlagValue& value : values) {
            if (!Holds(written.table, value)) std::abort();
        }
    }
    std::filesystem::remove(path);
    return 0;
}
