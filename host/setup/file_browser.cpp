#include "host/setup/file_browser.h"

#include <algorithm>
#include <iterator>
#include <system_error>
#include <utility>

#include "host/setup/setup_constants.h"
#include "host/setup/setup_fonts.h"
#include "host/setup/utf8_path.h"

namespace wobblecrest {

namespace {

constexpr const char* kPopupId = "##browser";

bool ListFolder(const std::filesystem::path& folder, bool folders_only,
                std::vector<FileBrowser::Entry>& out) {
    std::error_code error;
    std::filesystem::directory_iterator it(
        folder, std::filesystem::directory_options::skip_permission_denied, error);
    if (error) {
        return false;
    }
    std::vector<FileBrowser::Entry> entries;
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error) {
            break;
        }
        const std::string name = Utf8FromPath(it->path().filename());
        if (name.empty() || name.front() == '.') {
            continue;
        }
        std::error_code kind_error;
        const bool is_folder = it->is_directory(kind_error);
        if (!is_folder && (folders_only || !it->is_regular_file(kind_error))) {
            continue;
        }
        entries.push_back(FileBrowser::Entry{name, is_folder});
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        if (a.folder != b.folder) return a.folder;
        return a.name < b.name;
    });
    out = std::move(entries);
    return true;
}

}  // namespace

void FileBrowser::Open(bool folder_mode, const std::filesystem::path& start) {
    folder_mode_ = folder_mode;
    open_ = true;
    popup_pending_ = true;
    if (!Enter(start)) {
        Enter(start.root_path().empty() ? std::filesystem::path("/") : start.root_path());
    }
}

void FileBrowser::Close() {
    open_ = false;
    popup_pending_ = false;
}

bool FileBrowser::Enter(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path target = std::filesystem::weakly_canonical(folder, error);
    if (error) {
        target = folder;
    }
    std::vector<Entry> entries;
    if (!ListFolder(target, folder_mode_, entries)) {
        return false;
    }
    folder_ = target;
    entries_ = std::move(entries);
    selected_ = -1;
    return true;
}

void FileBrowser::Up() {
    if (folder_.has_parent_path() && folder_.parent_path() != folder_) {
        Enter(folder_.parent_path());
    }
}

void FileBrowser::Select(int index) {
    selected_ = index >= 0 && index < static_cast<int>(entries_.size()) ? index : -1;
}

std::optional<std::string> FileBrowser::Confirm() const {
    if (selected_ >= 0) {
        const Entry& entry = entries_[selected_];
        if (entry.folder == folder_mode_) {
            return Utf8FromPath(folder_ / PathFromUtf8(entry.name));
        }
    }
    if (folder_mode_) {
        return Utf8FromPath(folder_);
    }
    return std::nullopt;
}

std::optional<std::string> FileBrowser::Draw(ImVec2 display_size) {
    if (!open_) {
        return std::nullopt;
    }
    if (popup_pending_) {
        ImGui::OpenPopup(kPopupId);
        popup_pending_ = false;
    }
    const float margin = setup::kContentSideMargins;
    ImGui::SetNextWindowPos(ImVec2(display_size.x / 2, display_size.y / 2), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(ImVec2(std::min(setup::kBrowserWidth, display_size.x - margin),
                                    std::min(setup::kBrowserHeight, display_size.y - margin)));
    std::optional<std::string> chosen;
    // In the setup screen's colours.
    const std::pair<ImGuiCol, ImU32> colours[] = {
        {ImGuiCol_PopupBg, setup::kPanelFill},
        {ImGuiCol_ChildBg, setup::kWindowBackground},
        {ImGuiCol_Border, setup::kSeparator},
        {ImGuiCol_Text, setup::kPrimaryText},
        {ImGuiCol_Button, setup::kAccent},
        {ImGuiCol_ButtonHovered, setup::kAccentHovered},
        {ImGuiCol_ButtonActive, setup::kAccentHovered},
        {ImGuiCol_Header, setup::kChipFill},
        {ImGuiCol_HeaderHovered, setup::kSecondaryOutline},
        {ImGuiCol_HeaderActive, setup::kSecondaryOutlineHovered},
        {ImGuiCol_ModalWindowDimBg, setup::kBrowserDim},
    };
    for (const auto& [index, colour] : colours) {
        ImGui::PushStyleColor(index, colour);
    }
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, setup::kPanelRounding);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, setup::kChipRounding);
    const bool shown =
        ImGui::BeginPopupModal(kPopupId, nullptr,
                               ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
    if (shown) {
        chosen = DrawContents();
        ImGui::EndPopup();
    }
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor(static_cast<int>(std::size(colours)));
    return chosen;
}

std::optional<std::string> FileBrowser::DrawContents() {
    std::optional<std::string> chosen;
    ImGui::PushFont(GetUiFonts().heading);
    ImGui::TextUnformatted(folder_mode_ ? setup::kPickFolderTitle : setup::kPickFileTitle);
    ImGui::PopFont();
    ImGui::PushFont(GetUiFonts().body);
    if (ImGui::Button(setup::kBrowserUp)) {
        Up();
    }
    ImGui::SameLine();
    ImGui::TextUnformatted(Utf8FromPath(folder_).c_str());
    const float footer = ImGui::GetFrameHeightWithSpacing() + ImGui::GetStyle().ItemSpacing.y;
    if (ImGui::BeginChild("##entries", ImVec2(0, -footer), true)) {
        std::optional<std::filesystem::path> enter;
        for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
            const Entry& entry = entries_[i];
            ImGui::PushID(i);
            const std::string label = entry.folder ? entry.name + "/" : entry.name;
            if (ImGui::Selectable(label.c_str(), selected_ == i,
                                  ImGuiSelectableFlags_AllowDoubleClick)) {
                selected_ = i;
                if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) {
                    if (entry.folder) {
                        enter = folder_ / PathFromUtf8(entry.name);
                    } else {
                        chosen = Confirm();
                    }
                }
            }
            ImGui::PopID();
        }
        if (enter) {
            Enter(*enter);
        }
    }
    ImGui::EndChild();
    const std::optional<std::string> confirmable = Confirm();
    ImGui::BeginDisabled(!confirmable.has_value());
    if (ImGui::Button(folder_mode_ ? setup::kBrowserUseFolder : setup::kBrowserOpen)) {
        chosen = confirmable;
    }
    ImGui::EndDisabled();
    ImGui::SameLine();
    const bool cancelled = ImGui::Button(setup::kBrowserCancel);
    ImGui::PopFont();
    if (chosen || cancelled) {
        Close();
        ImGui::CloseCurrentPopup();
    }
    return chosen;
}

}  // namespace wobblecrest
