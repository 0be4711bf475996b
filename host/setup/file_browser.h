// A plain file and folder browser drawn with ImGui over the setup screen, for
// systems without a desktop file chooser. It lists one folder at a time
// (folders first, then files, each by name; names starting with '.' hidden),
// and hands back the chosen file, or in folder mode the chosen folder.
#pragma once

#include <imgui.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wobblecrest {

class FileBrowser {
public:
    struct Entry {
        std::string name;  // UTF-8
        bool folder = false;
    };

    // Shows the browser from the next Draw on, listing `start`.
    void Open(bool folder_mode, const std::filesystem::path& start);
    void Close();
    bool is_open() const { return open_; }
    bool folder_mode() const { return folder_mode_; }

    const std::filesystem::path& folder() const { return folder_; }
    const std::vector<Entry>& entries() const { return entries_; }
    int selected() const { return selected_; }

    // Lists another folder; false (and nothing changes) when it cannot be read.
    bool Enter(const std::filesystem::path& folder);
    void Up();
    void Select(int index);
    // The selected file (file mode), or the selected folder or else the listed
    // one (folder mode), as UTF-8; nothing when a file must be selected first.
    std::optional<std::string> Confirm() const;

    // Draws the browser as a modal window while open; returns the chosen path
    // once, in the frame it is confirmed, and closes.
    std::optional<std::string> Draw(ImVec2 display_size);

private:
    std::optional<std::string> DrawContents();

    bool open_ = false;
    bool popup_pending_ = false;
    bool folder_mode_ = false;
    std::filesystem::path folder_;
    std::vector<Entry> entries_;
    int selected_ = -1;
};

}  // namespace wobblecrest
