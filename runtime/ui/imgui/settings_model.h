// What the settings dialog edits, apart from ImGui: the registered flags by
// category with an edit text each. Apply sets every edited flag through
// kiv::cvar::SetFlagByName (so the flags' change callbacks fire, exactly as
// for a change from the command line) and then writes the accepted values to
// the configuration file.
// Apply refuses, with a message on the entry, a text the program would refuse
// at its next start even where the flag itself takes it: a number outside its
// flag's type, a word the log does not know for `log_level`, and whatever a
// check set with SetValueCheck answers (the host checks the GPU plugin name).
// Otherwise one bad value in the file would end every later start.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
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

    // Empty when the text may be applied, else why not (shown under the value).
    using ValueCheck = std::function<std::string(std::string_view text)>;

    explicit SettingsModel(std::filesystem::path config_path);

    // Replaces the check of one flag's edited text.
    void SetValueCheck(const std::string& name, ValueCheck check);

    // Re-reads every registered flag; edits are dropped.
    void Reload();
    // Category -> entries, ordered by category, then by name.
    std::map<std::string, std::vector<Entry>>& categories() { return categories_; }
    Entry* Find(const std::string& name);
    bool HasEdits() const;

    ApplyResult Apply();
    const std::filesystem::path& config_path() const { return config_path_; }

private:
    std::string Problem(const Entry& entry) const;

    std::filesystem::path config_path_;
    std::map<std::string, std::vector<Entry>> categories_;
    std::map<std::string, ValueCheck, std::less<>> checks_;
};

}  // namespace kiv::ui
