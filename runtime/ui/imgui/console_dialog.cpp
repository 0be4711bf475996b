#include "runtime/ui/imgui/console_dialog.h"

#include <string_view>
#include <utility>

#include "runtime/ui/imgui/imgui_constants.h"
#include "runtime/ui/imgui/imgui_drawer.h"

namespace kiv::ui {
namespace {

constexpr const char* kLevelNames[] = {"trace", "debug", "info", "warn", "error", "critical"};

ImVec4 LevelColor(const Style& style, int32_t level) {
    if (level >= spdlog::level::err) {
        return style.log_error_color;
    }
    if (level == spdlog::level::warn) {
        return style.log_warning_color;
    }
    if (level <= spdlog::level::debug) {
        return style.log_debug_color;
    }
    return style.log_info_color;
}

}  // namespace

ConsoleDialog::ConsoleDialog(ImGuiDrawer* imgui_drawer, std::shared_ptr<LogCaptureSink> sink)
    : ImGuiDialog(imgui_drawer), sink_(std::move(sink)) {}

void ConsoleDialog::Refresh() {
    if (!sink_) {
        return;
    }
    // total() only grows, so an unchanged total means an unchanged ring.
    if (!has_snapshot_ || sink_->total() != snapshot_.total) {
        snapshot_ = sink_->Read();
        has_snapshot_ = true;
    }
}

bool ConsoleDialog::Passes(const LogCaptureSink::Record& record) const {
    if (record.level < min_level_) {
        return false;
    }
    const std::string_view filter(filter_.data());
    return filter.empty() || record.text.find(filter) != std::string::npos ||
           record.category.find(filter) != std::string::npos;
}

void ConsoleDialog::OnDraw(ImGuiIO& io) {
    Refresh();
    const Style style = imgui_drawer() ? imgui_drawer()->style() : Style{};
    ImGui::SetNextWindowPos(ImVec2(kOverlayMargin, io.DisplaySize.y - kOverlayMargin),
                            ImGuiCond_FirstUseEver, ImVec2(0.0f, 1.0f));
    ImGui::SetNextWindowSize(ImVec2(kConsoleWidth, kConsoleHeight), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Console##kiv_console", nullptr, ImGuiWindowFlags_NoSavedSettings)) {
        ImGui::SetNextItemWidth(kConsoleFilterWidth);
        ImGui::InputTextWithHint("##filter", "filter", filter_.data(), filter_.size());
        ImGui::SameLine();
        ImGui::SetNextItemWidth(kConsoleLevelWidth);
        ImGui::Combo("level", &min_level_, kLevelNames, IM_ARRAYSIZE(kLevelNames));
        ImGui::SameLine();
        ImGui::Checkbox("auto-scroll", &auto_scroll_);
        ImGui::SameLine();
        ImGui::TextDisabled("%zu of %llu records", snapshot_.records.size(),
                            static_cast<unsigned long long>(snapshot_.total));
        ImGui::Separator();
        if (ImGui::BeginChild("##records", ImVec2(0, 0), false,
                              ImGuiWindowFlags_HorizontalScrollbar)) {
            for (const LogCaptureSink::Record& record : snapshot_.records) {
                if (!Passes(record)) {
                    continue;
                }
                ImGui::PushStyleColor(ImGuiCol_Text, LevelColor(style, record.level));
                ImGui::Text("[%s] %s", record.category.c_str(), record.text.c_str());
                ImGui::PopStyleColor();
            }
            if (auto_scroll_ && ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) {
                ImGui::SetScrollHereY(1.0f);
            }
        }
        ImGui::EndChild();
    }
    ImGui::End();
}

}  // namespace kiv::ui
