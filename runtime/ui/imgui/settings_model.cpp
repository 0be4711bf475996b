#include "runtime/ui/imgui/settings_model.h"

#include <charconv>
#include <limits>
#include <type_traits>
#include <utility>

#include "runtime/cvar/config_file_writer.h"
#include "runtime/cvar/value_text.h"
#include "runtime/logging/logging.h"

namespace kiv::ui {
namespace {

bool IsWholeNumberText(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Empty when `text` is a whole number that fits T.
template <typename T>
std::string NumberProblem(std::string_view text) {
    if (!IsWholeNumberText(text)) return "Not a whole number";
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc() && ptr == end && !(std::is_unsigned_v<T> && text.starts_with('-'))) {
        return {};
    }
    return "Out of range: " + std::to_string(std::numeric_limits<T>::min()) + " to " +
           std::to_string(std::numeric_limits<T>::max());
}

std::string CheckLogLevel(std::string_view text) {
    if (ParseLogLevel(text)) return {};
    return "Unknown log level: use trace, debug, info, warn, error, critical or off";
}

}  // namespace

SettingsModel::SettingsModel(std::filesystem::path config_path)
    : config_path_(std::move(config_path)) {
    checks_.emplace("log_level", CheckLogLevel);
    Reload();
}

void SettingsModel::SetValueCheck(const std::string& name, ValueCheck check) {
    checks_.insert_or_assign(name, std::move(check));
}

void SettingsModel::Reload() {
    categories_.clear();
    for (kiv::cvar::FlagInfo& info : kiv::cvar::ListFlags()) {
        Entry entry;
        entry.edit = info.value;
        entry.info = std::move(info);
        categories_[entry.info.category].push_back(std::move(entry));
    }
}

SettingsModel::Entry* SettingsModel::Find(const std::string& name) {
    for (auto& [category, entries] : categories_) {
        for (Entry& entry : entries) {
            if (entry.info.name == name) {
                return &entry;
            }
        }
    }
    return nullptr;
}

bool SettingsModel::HasEdits() const {
    for (const auto& [category, entries] : categories_) {
        for (const Entry& entry : entries) {
            if (entry.edited()) {
                return true;
            }
        }
    }
    return false;
}

std::string SettingsModel::Problem(const Entry& entry) const {
    if (auto check = checks_.find(entry.info.name); check != checks_.end() && check->second) {
        std::string problem = check->second(entry.edit);
        if (!problem.empty()) return problem;
    }
    switch (entry.info.type) {
        case kiv::cvar::FlagType::kBool:
            return kiv::cvar::ParseBoolText(entry.edit) ? "" : "Use true or false";
        case kiv::cvar::FlagType::kInt32:
            return NumberProblem<int32_t>(entry.edit);
        case kiv::cvar::FlagType::kUint32:
            return NumberProblem<uint32_t>(entry.edit);
        case kiv::cvar::FlagType::kInt64:
            return NumberProblem<int64_t>(entry.edit);
        case kiv::cvar::FlagType::kUint64:
            return NumberProblem<uint64_t>(entry.edit);
        case kiv::cvar::FlagType::kDouble:
            return kiv::cvar::ParseDoubleText(entry.edit) ? "" : "Not a number";
        case kiv::cvar::FlagType::kString:
            break;
    }
    return {};
}

SettingsModel::ApplyResult SettingsModel::Apply() {
    ApplyResult result;
    std::vector<kiv::cvar::FlagValue> accepted;
    for (auto& [category, entries] : categories_) {
        for (Entry& entry : entries) {
            entry.error.clear();
            if (!entry.edited()) {
                continue;
            }
            entry.error = Problem(entry);
            if (entry.error.empty() && !kiv::cvar::SetFlagByName(entry.info.name, entry.edit)) {
                entry.error = "Invalid value";
            }
            if (!entry.error.empty()) {
                ++result.rejected;
                continue;
            }
            // Store the value as the flag now reports it ("1" -> "true").
            entry.info.value = kiv::cvar::GetFlagText(entry.info.name).value_or(entry.edit);
            entry.edit = entry.info.value;
            accepted.push_back(kiv::cvar::FlagValue{entry.info.name, entry.info.category,
                                                    entry.info.type, entry.info.value});
            ++result.applied;
        }
    }
    if (accepted.empty()) {
        result.message = result.rejected != 0 ? "Nothing applied" : "No changes";
        return result;
    }
    std::string error;
    result.saved = kiv::cvar::WriteFlagValues(config_path_, accepted, &error);
    result.message =
        result.saved ? "Saved to " + config_path_.string() : "Applied, but not saved: " + error;
    if (result.rejected != 0) {
        result.message += "; " + std::to_string(result.rejected) + " refused";
    }
    return result;
}

}  // namespace kiv::ui
