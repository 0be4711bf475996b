#include "host/setup/setup_draw.h"

#include <algorithm>
#include <numbers>

#include "host/setup/setup_constants.h"
#include "host/setup/setup_fonts.h"
#include "host/setup/setup_layout.h"

namespace wobblecrest {

float DrawTextAt(ImDrawList* draw_list, ImFont* font, ImVec2 pos, ImU32 color, const char* text,
                 float wrap_width) {
    ImGui::PushFont(font);
    draw_list->AddText(ImGui::GetFont(), ImGui::GetFontSize(), pos, color, text, nullptr,
                       wrap_width);
    const float height = ImGui::CalcTextSize(text, nullptr, false, wrap_width).y;
    ImGui::PopFont();
    return height;
}

ImVec2 MeasureText(ImFont* font, const char* text, float wrap_width) {
    ImGui::PushFont(font);
    const ImVec2 size = ImGui::CalcTextSize(text, nullptr, false, wrap_width);
    ImGui::PopFont();
    return size;
}

bool DrawButton(ImDrawList* draw_list, const char* id, const char* label, ImVec2 pos, ImVec2 size,
                bool primary) {
    // ImGui refuses items of zero size; a squeezed window still gets a button.
    size = ImVec2(std::max(size.x, 1.0f), std::max(size.y, 1.0f));
    ImGui::SetCursorScreenPos(pos);
    const bool clicked = ImGui::InvisibleButton(id, size);
    const bool hovered = ImGui::IsItemHovered();
    if (hovered) {
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    }
    const ImVec2 max(pos.x + size.x, pos.y + size.y);
    if (primary) {
        draw_list->AddRectFilled(pos, max, hovered ? setup::kAccentHovered : setup::kAccent,
                                 setup::kButtonRounding);
    } else {
        if (hovered) {
            draw_list->AddRectFilled(pos, max, setup::kSecondaryFillHovered,
                                     setup::kButtonRounding);
        }
        draw_list->AddRect(pos, max,
                           hovered ? setup::kSecondaryOutlineHovered : setup::kSecondaryOutline,
                           setup::kButtonRounding, 0, 1.0f);
    }
    ImFont* font = GetUiFonts().label;
    const ImVec2 text = MeasureText(font, label);
    const ImVec2 at(pos.x + (size.x - text.x) / 2, pos.y + (size.y - text.y) / 2);
    DrawTextAt(draw_list, font, at, primary ? setup::kWhite : setup::kPrimaryText, label, 0.0f);
    return clicked;
}

void DrawDashedRoundedRect(ImDrawList* draw_list, ImVec2 min, ImVec2 max, ImU32 color) {
    const float r = setup::kDropZoneRounding;
    const float t = setup::kDashThickness;
    // Sides run between the corner arcs.
    for (const setup::Dash& dash : setup::DashPieces(max.x - min.x - 2 * r)) {
        draw_list->AddLine(ImVec2(min.x + r + dash.start, min.y),
                           ImVec2(min.x + r + dash.end, min.y), color, t);
        draw_list->AddLine(ImVec2(min.x + r + dash.start, max.y),
                           ImVec2(min.x + r + dash.end, max.y), color, t);
    }
    for (const setup::Dash& dash : setup::DashPieces(max.y - min.y - 2 * r)) {
        draw_list->AddLine(ImVec2(min.x, min.y + r + dash.start),
                           ImVec2(min.x, min.y + r + dash.end), color, t);
        draw_list->AddLine(ImVec2(max.x, min.y + r + dash.start),
                           ImVec2(max.x, min.y + r + dash.end), color, t);
    }
    constexpr float kPi = std::numbers::pi_v<float>;
    const struct {
        ImVec2 centre;
        float from;
    } corners[] = {
        {ImVec2(min.x + r, min.y + r), kPi},         // top left
        {ImVec2(max.x - r, min.y + r), 1.5f * kPi},  // top right
        {ImVec2(max.x - r, max.y - r), 0.0f},        // bottom right
        {ImVec2(min.x + r, max.y - r), 0.5f * kPi},  // bottom left
    };
    for (const auto& corner : corners) {
        draw_list->PathArcTo(corner.centre, r, corner.from, corner.from + 0.5f * kPi);
        draw_list->PathStroke(color, 0, t);
    }
}

}  // namespace wobblecrest
