// Drawing helpers of the setup screen, used inside an ImGui window. A null
// font means ImGui's current font.
#pragma once

#include <imgui.h>

namespace wobblecrest {

// Adds `text` at `pos` in `font` at its own size, wrapped at `wrap_width`
// (0 or less: no wrapping), and returns the height it takes.
float DrawTextAt(ImDrawList* draw_list, ImFont* font, ImVec2 pos, ImU32 color, const char* text,
                 float wrap_width);

// The size `text` takes in `font`, wrapped at `wrap_width` when above 0.
ImVec2 MeasureText(ImFont* font, const char* text, float wrap_width = 0.0f);

// A rounded button of the setup screen: filled in the accent colour when
// primary, outlined otherwise, with its label centred. True when clicked.
bool DrawButton(ImDrawList* draw_list, const char* id, const char* label, ImVec2 pos, ImVec2 size,
                bool primary);

// The drop zone's outline: dashed sides and quarter-arc corners.
void DrawDashedRoundedRect(ImDrawList* draw_list, ImVec2 min, ImVec2 max, ImU32 color);

}  // namespace wobblecrest
