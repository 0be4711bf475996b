#include "host/setup/setup_fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "host/setup/setup_constants.h"
#include "runtime/ui/imgui/imgui_drawer.h"

namespace wobblecrest {

namespace {

UiFonts g_ui_fonts;

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Font files: the system's own fonts first, then fontconfig's choice.
bool FindFontFiles(FontFile& regular, FontFile& bold) {
    if (IsRegularFile(setup::kWindowsRegularFont)) {
        regular = FontFile{setup::kWindowsRegularFont, 0};
        bold =
            IsRegularFile(setup::kWindowsBoldFont) ? FontFile{setup::kWindowsBoldFont, 0} : regular;
        return true;
    }
    const std::optional<FontFile> found = FindSansSerifFont(false);
    if (!found) {
        return false;
    }
    regular = *found;
    bold = FindSansSerifFont(true).value_or(regular);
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

std::optional<FontFile> FindSansSerifFont(bool bold) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) {
        return std::nullopt;
    }
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_SEMIBOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    std::optional<FontFile> result;
    if (FcConfigSubstitute(nullptr, pattern, FcMatchPattern)) {
        FcDefaultSubstitute(pattern);
        FcResult match_result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &match_result);
        if (match != nullptr) {
            FcChar8* file = nullptr;
            FcChar8* format = nullptr;
            int index = 0;
            const bool readable =
                FcPatternGetString(match, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
                (std::strcmp(reinterpret_cast<const char*>(format), "TrueType") == 0 ||
                 std::strcmp(reinterpret_cast<const char*>(format), "CFF") == 0);
            if (readable && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
                const std::string path = reinterpret_cast<const char*>(file);
                if (IsRegularFile(path)) {
                    result = FontFile{path, index};
                }
            }
            FcPatternDestroy(match);
        }
    }
    FcPatternDestroy(pattern);
    return result;
}

void LoadUiFonts(ImFontAtlas& atlas) {
    g_ui_fonts = UiFonts{};
    FontFile regular;
    FontFile bold;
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
    auto add = [&](const FontFile& file, float size) {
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
