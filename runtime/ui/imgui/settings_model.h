// What the settings dialog edits, apart from ImGui: the registered flags by
// category with an edit text each. Apply sets every edited flag through
// kiv::cvar::SetFlagByName (so the flags' change callbacks fire, exactly as
// for a change from the command line) and then writes the accepted values to
// the configuration file.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runtime/cvar/cvar.h"

namespace kiv::ui {

class SettingsModel {
public:
    struct Entry {
        kiv::cvar::FlagInfo info;
        std::string edit;   // the text being edited
        std::string error;  // why the last apply refused it
        bool edited() const { return edit != info.value; }
    };

    struct ApplyResult {
        size_t applied = 0;   // flags set
        size_t rejected = 0;  // flags whose text the flag refused
        bool saved = false;   // configuration file written
        std::string message;
    };

    explicit SettingsModel(std::filesystem::path config_path);

    // Re-reads every registered flag; edits are dropped.
    void Reload();
    // Category -> entries, ordered by category, then by name.
    std::map<std::string, std::vector<Entry>>& categories() { return categories_; }
    Entry* Find(const std::string& name);
    bool HasEdits() const;

    ApplyResult Apply();
    const std::filesystem::path& config_path() const { return config_path_; }

private:
    std::filesystem::path config_path_;
    std::map<std::string, std::vector<Entry>> categories_;
};

}  // namespace kiv::ui
