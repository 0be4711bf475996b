// The setup screen's frame: window, header, footer and the left column.
#include <algorithm>
#include <iterator>
#include <string>

#include "host/setup/setup_constants.h"
#include "host/setup/setup_dialog.h"
#include "host/setup/setup_draw.h"
#include "host/setup/setup_fonts.h"
#include "host/setup/setup_layout.h"

namespace wobblecrest {

using namespace setup;

void SetupDialog::OnDraw(ImGuiIO& io) {
    // One read decides the whole frame; the quit link reads the state again.
    const SetupState state = this->state();
    const float width = io.DisplaySize.x;
    const float height = io.DisplaySize.y;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, kWindowBackground);
    ImGui::Begin(kWindowId, nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImDrawList* draw_list = ImGui::GetWindowDrawList();
    DrawHeader(draw_list, width);
    DrawFooter(draw_list, width, height);
    const ContentFrame frame = ComputeContentFrame(width, height);
    if (frame.wide) {
        DrawLeftColumn(draw_list, frame.left, frame.top, state);
    }
    DrawPanel(draw_list, frame.panel_left, frame.top, frame.panel_width, state);
    ImGui::End();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(3);

    if (std::optional<std::string> chosen = browser_.Draw(io.DisplaySize)) {
        Start(*chosen);
    }
}

ImTextureID SetupDialog::IconTextureId() const {
    return icon_texture_ ? icon_texture_->imgui_texture_id() : ImTextureID{};
}

void SetupDialog::DrawHeader(ImDrawList* draw_list, float width) {
    const UiFonts fonts = GetUiFonts();
    draw_list->AddLine(ImVec2(0, kHeaderHeight), ImVec2(width, kHeaderHeight), kSeparator, 1.0f);
    float title_x = kPageMargin;
    if (icon_texture_) {
        if (const ImTextureID icon = IconTextureId()) {
            draw_list->AddImageRounded(
                icon, ImVec2(kHeaderIconLeft, kHeaderIconTop),
                ImVec2(kHeaderIconLeft + kHeaderIconSize, kHeaderIconTop + kHeaderIconSize),
                ImVec2(0, 0), ImVec2(1, 1), kWhite, kHeaderIconRounding);
        }
        title_x = kHeaderTitleLeftWithIcon;
    }
    const float title_y = (kHeaderHeight - MeasureText(fonts.label, "A").y) / 2;
    DrawTextAt(draw_list, fonts.label, ImVec2(title_x, title_y), kPrimaryText, kTitle, 0.0f);
    const ImVec2 version = MeasureText(fonts.caption, kVersion);
    const float version_y = (kHeaderHeight - MeasureText(fonts.caption, "A").y) / 2;
    DrawTextAt(draw_list, fonts.caption, ImVec2(width - kPageMargin - version.x, version_y),
               kSecondaryText, kVersion, 0.0f);
}

void SetupDialog::DrawFooter(ImDrawList* draw_list, float width, float height) {
    ImFont* font = GetUiFonts().caption;
    const float top = height - kFooterHeight;
    draw_list->AddLine(ImVec2(0, top), ImVec2(width, top), kSeparator, 1.0f);
    const float fy = top + (kFooterHeight - MeasureText(font, "A").y) / 2;
    DrawTextAt(draw_list, font, ImVec2(kPageMargin, fy), kFooterText, kCredit, 0.0f);

    const ImVec2 quit = MeasureText(font, kQuit);
    const float qx = width - kPageMargin - quit.x;
    ImGui::SetCursorScreenPos(ImVec2(qx - kQuitPadX, fy - kQuitPadY));
    const bool clicked =
        ImGui::InvisibleButton(kQuitId, ImVec2(quit.x + 2 * kQuitPadX, quit.y + 2 * kQuitPadY));
    const bool hovered = ImGui::IsItemHovered();
    if (hovered) {
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    }
    if (clicked) {
        const SetupState now = state();
        if (now != SetupState::kWorking && now != SetupState::kDone) {
            post_(quit_);
        }
    }
    DrawTextAt(draw_list, font, ImVec2(qx, fy), hovered ? kPrimaryText : kFooterText, kQuit, 0.0f);
}

void SetupDialog::DrawLeftColumn(ImDrawList* draw_list, float left, float top, SetupState state) {
    const UiFonts fonts = GetUiFonts();
    float y = top;
    if (icon_texture_) {
        draw_list->AddRectFilled(ImVec2(left + kLargeIconShadowX, top + kLargeIconShadowY),
                                 ImVec2(left + kLargeIconShadowX + kLargeIconSize,
                                        top + kLargeIconShadowY + kLargeIconSize),
                                 kIconShadow, kLargeIconRounding);
        if (const ImTextureID icon = IconTextureId()) {
            draw_list->AddImageRounded(icon, ImVec2(left, top),
                                       ImVec2(left + kLargeIconSize, top + kLargeIconSize),
                                       ImVec2(0, 0), ImVec2(1, 1), kWhite, kLargeIconRounding);
        }
        y = top + kLargeIconSpace;
    }
    const bool done = state == SetupState::kDone;
    y += DrawTextAt(draw_list, fonts.title, ImVec2(left, y), kPrimaryText,
                    done ? kHeadingDone : kHeadingSetUp, 0.0f) +
         kHeadingGap;
    y += DrawTextAt(draw_list, fonts.body, ImVec2(left, y), kSecondaryText,
                    done ? kIntroDone : kIntroSetUp, kLeftColumnWidth) +
         kIntroGap;

    const int current = state == SetupState::kWorking ? 1 : done ? 2 : 0;
    for (int i = 0; i < static_cast<int>(std::size(kStepLabels)); ++i) {
        const ImVec2 centre(left + kStepCentre,
                            y + kStepPitch * static_cast<float>(i) + kStepCentre);
        const std::string digit = std::to_string(i + 1);
        const ImVec2 digit_size = MeasureText(fonts.caption, digit.c_str());
        const ImVec2 digit_at(centre.x - digit_size.x / 2, centre.y - digit_size.y / 2);
        const float label_y = centre.y - MeasureText(fonts.body, kStepLabels[i]).y / 2;
        if (i > current) {
            draw_list->AddCircle(centre, kStepOutlineRadius, kSeparator, kStepSegments, 1.0f);
            DrawTextAt(draw_list, fonts.caption, digit_at, kSecondaryText, digit.c_str(), 0.0f);
        } else {
            draw_list->AddCircleFilled(centre, kStepRadius, kAccent, kStepSegments);
            if (i < current) {
                ImVec2 check[std::size(kCheckPoints)];
                for (size_t p = 0; p < std::size(kCheckPoints); ++p) {
                    check[p] = ImVec2(centre.x + kCheckPoints[p][0], centre.y + kCheckPoints[p][1]);
                }
                draw_list->AddPolyline(check, static_cast<int>(std::size(check)), kWhite, 0,
                                       kCheckThickness);
            } else {
                DrawTextAt(draw_list, fonts.caption, digit_at, kWhite, digit.c_str(), 0.0f);
            }
        }
        DrawTextAt(draw_list, fonts.body, ImVec2(left + kStepLabelLeft, label_y),
                   i > current ? kSecondaryText : kPrimaryText, kStepLabels[i], 0.0f);
    }
}

}  // namespace wobblecrest
