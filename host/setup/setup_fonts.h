// The setup screen's fonts. They are added to the ImGui drawer's atlas when
// the screen first opens (AddUiFonts), never on a start that does not show
// it; the fonts then belong to that atlas. Each font is null when no suitable
// font file was found, and the screen draws with ImGui's default font instead.
#pragma once

#include <imgui.h>

namespace kiv::ui {
class ImGuiDrawer;
}

namespace wobblecrest {

struct UiFonts {
    ImFont* caption = nullptr;  // regular 12.5 px
    ImFont* body = nullptr;     // regular 14 px
    ImFont* label = nullptr;    // bold 15 px
    ImFont* heading = nullptr;  // bold 18 px
    ImFont* title = nullptr;    // bold 30 px
};

// The fonts of the last LoadUiFonts call, each only while it belongs to the
// current ImGui context's atlas (null otherwise, so a screen drawn in another
// context, or after the atlas is gone, falls back to the default font).
UiFonts GetUiFonts();

// Adds the five fonts to the atlas (replacing what an earlier call recorded).
// Uses the system's Segoe UI files where they exist, else a sans-serif font that
// fontconfig finds; adds nothing when neither is there.
void LoadUiFonts(ImFontAtlas& atlas);

// LoadUiFonts on the drawer's atlas unless the fonts are there already.
void AddUiFonts(kiv::ui::ImGuiDrawer& drawer);

}  // namespace wobblecrest
