#include "host/setup/setup_fonts.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "host/setup/setup_constants.h"
#include "runtime/ui/imgui/imgui_drawer.h"
#include "runtime/ui/system_fonts.h"

namespace wobblecrest {

namespace {

UiFonts g_ui_fonts;

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Font files: the system's own fonts first, then fontconfig's choice.
bool FindFontFiles(kiv::ui::SystemFontFile& regular, kiv::ui::SystemFontFile& bold) {
    if (IsRegularFile(setup::kWindowsRegularFont)) {
        regular = kiv::ui::SystemFontFile{setup::kWindowsRegularFont, 0};
        bold = IsRegularFile(setup::kWindowsBoldFont)
                   ? kiv::ui::SystemFontFile{setup::kWindowsBoldFont, 0}
                   : regular;
        return true;
    }
    const std::optional<kiv::ui::SystemFontFile> found = kiv::ui::FindSansSerifFont(false);
    if (!found) {
        return false;
    }
    regular = *found;
    bold = kiv::ui::FindSansSerifFont(true).value_or(regular);
    return true;
}

}  // namespace

UiFonts GetUiFonts() {
    ImGuiContext* context = ImGui::GetCurrentContext();
    if (context == nullptr) {
        return UiFonts{};
    }
    const ImVector<ImFont*>& loaded = ImGui::GetIO().Fonts->Fonts;
    auto current = [&](ImFont* font) {
        return std::find(loaded.begin(), loaded.end(), font) != loaded.end() ? font : nullptr;
    };
    return UiFonts{current(g_ui_fonts.caption), current(g_ui_fonts.body), current(g_ui_fonts.label),
                   current(g_ui_fonts.heading), current(g_ui_fonts.title)};
}

void LoadUiFonts(ImFontAtlas& atlas) {
    g_ui_fonts = UiFonts{};
    kiv::ui::SystemFontFile regular;
    kiv::ui::SystemFontFile bold;
    if (!FindFontFiles(regular, bold)) {
        return;
    }
    // The first font of an atlas is every window's default; keep ImGui's own
    // there so the other overlays look as they always do.
    if (atlas.Fonts.empty()) {
        atlas.AddFontDefault();
    }
    ImFontConfig config;
    config.OversampleH = setup::kFontOversample;
    config.OversampleV = setup::kFontOversample;
    auto add = [&](const kiv::ui::SystemFontFile& file, float size) {
        config.FontNo = file.index;
        return atlas.AddFontFromFileTTF(file.path.c_str(), size, &config, setup::kFontGlyphRanges);
    };
    g_ui_fonts.caption = add(regular, setup::kCaptionFontSize);
    g_ui_fonts.body = add(regular, setup::kBodyFontSize);
    g_ui_fonts.label = add(bold, setup::kLabelFontSize);
    g_ui_fonts.heading = add(bold, setup::kHeadingFontSize);
    g_ui_fonts.title = add(bold, setup::kTitleFontSize);
}

}  // namespace wobblecrest

namespace wobblecrest {

void AddUiFonts(kiv::ui::ImGuiDrawer& drawer) {
    const ImVector<ImFont*>& loaded = drawer.GetIO().Fonts->Fonts;
    if (g_ui_fonts.caption != nullptr &&
        std::find(loaded.begin(), loaded.end(), g_ui_fonts.caption) != loaded.end()) {
        return;
    }
    drawer.AddFonts(LoadUiFonts);
}

}  // namespace wobblecrest
