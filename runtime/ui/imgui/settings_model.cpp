#include "runtime/ui/imgui/settings_model.h"

#include <utility>

#include "runtime/ui/imgui/config_file_writer.h"

namespace kiv::ui {

SettingsModel::SettingsModel(std::filesystem::path config_path)
    : config_path_(std::move(config_path)) {
    Reload();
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

SettingsModel::ApplyResult SettingsModel::Apply() {
    ApplyResult result;
    std::vector<FlagValue> accepted;
    for (auto& [category, entries] : categories_) {
        for (Entry& entry : entries) {
            entry.error.clear();
            if (!entry.edited()) {
                continue;
            }
            if (!kiv::cvar::SetFlagByName(entry.info.name, entry.edit)) {
                entry.error = "invalid value";
                ++result.rejected;
                continue;
            }
            // Store the value as the flag now reports it ("1" -> "true").
            entry.info.value = kiv::cvar::GetFlagText(entry.info.name).value_or(entry.edit);
            entry.edit = entry.info.value;
            accepted.push_back(
                FlagValue{entry.info.name, entry.info.category, entry.info.type, entry.info.value});
            ++result.applied;
        }
    }
    if (accepted.empty()) {
        result.message = result.rejected != 0 ? "Nothing applied" : "No changes";
        return result;
    }
    std::string error;
    result.saved = WriteFlagValues(config_path_, accepted, &error);
    result.message =
        result.saved ? "Saved to " + config_path_.string() : "Applied, but not saved: " + error;
    return result;
}

}  // namespace kiv::ui
