#include "runtime/cvar/config_file_writer.h"

#include <toml++/toml.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "runtime/cvar/config_document.h"
#include "runtime/cvar/cvar_constants.h"
#include "runtime/cvar/value_text.h"

namespace kiv::cvar {
namespace {

// The value as the TOML type of the flag, so the file stays readable and
// typed; a text that does not convert is kept as a string.
void Assign(toml::table& table, const FlagValue& value) {
    switch (value.type) {
        case FlagType::kBool:
            if (auto parsed = ParseBoolText(value.text)) {
                table.insert_or_assign(value.name, *parsed);
                return;
            }
            break;
        case FlagType::kInt32:
        case FlagType::kUint32:
        case FlagType::kInt64:
            try {
                size_t used = 0;
                const int64_t number = std::stoll(value.text, &used, 10);
                if (used == value.text.size()) {
                    table.insert_or_assign(value.name, number);
                    return;
                }
            } catch (const std::exception&) {
            }
            break;
        case FlagType::kDouble:
            if (auto parsed = ParseDoubleText(value.text)) {
                table.insert_or_assign(value.name, *parsed);
                return;
            }
            break;
        case FlagType::kUint64:  // may not fit TOML's signed integers
        case FlagType::kString:
            break;
    }
    table.insert_or_assign(value.name, value.text);
}

bool ReadTable(const std::filesystem::path& path, toml::table* table, std::string* error) {
    ConfigDocument document = ReadConfigDocument(path);
    if (!document.exists) return true;  // a new file
    if (!document.read) {
        *error = "cannot read " + path.string() + ": " + document.problem;
        return false;
    }
    if (document.error) {
        *error = document.error->description + " at line " + std::to_string(document.error->line) +
                 ":" + std::to_string(document.error->column);
        return false;
    }
    *table = std::move(document.table);
    return true;
}

}  // namespace

bool WriteFlagValues(const std::filesystem::path& path, const std::vector<FlagValue>& values,
                     std::string* error) {
    std::string ignored;
    error = error != nullptr ? error : &ignored;
    toml::table root;
    if (!ReadTable(path, &root, error)) {
        return false;
    }
    for (const FlagValue& value : values) {
        // The flag system reads category tables after top-level keys, so a
        // value present in both places is updated in both.
        const bool at_top = root.contains(value.name) && !root.get(value.name)->is_table();
        toml::node* category = value.category.empty() ? nullptr : root.get(value.category);
        if (category != nullptr && !category->is_table()) {
            *error = "'" + value.category + "' in the file is not a table";
            return false;
        }
        const bool in_category = category != nullptr && category->as_table()->contains(value.name);
        if (at_top || value.category.empty()) {
            Assign(root, value);
        }
        if (in_category || (!at_top && !value.category.empty())) {
            if (category == nullptr) {
                category = &root.insert_or_assign(value.category, toml::table{}).first->second;
            }
            Assign(*category->as_table(), value);
        }
    }

    std::ostringstream text;
    text << root << "\n";
    // Never replace the file with text the next start could not read.
    if (ConfigDocument check = ParseConfigText(text.str(), path.string()); check.error) {
        *error = "the new file would not read back: " + check.error->description;
        return false;
    }
    std::filesystem::path temp = path;
    temp += kConfigTempSuffix;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text.str();
        out.flush();
        if (!out) {
            *error = "cannot write " + temp.string();
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        *error = "cannot replace " + path.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace kiv::cvar
