// The setup screen's panel: the choice (Idle, Failed) or the progress
// (Working, Done). Text is wrapped at the panel's right edge: callers hand
// DrawTextAt the width from the text's x to that edge.
#include <algorithm>
#include <string>

#include "host/setup/setup_constants.h"
#include "host/setup/setup_dialog.h"
#include "host/setup/setup_draw.h"
#include "host/setup/setup_fonts.h"
#include "host/setup/setup_layout.h"

namespace wobblecrest {

using namespace setup;

namespace {

// The wrap width for text at x that must stay left of `right`.
float WrapTo(float right, float x) { return std::max(right - x, 1.0f); }

}  // namespace

void SetupDialog::DrawPanel(ImDrawList* draw_list, float left, float top, float width,
                            SetupState state) {
    // The background is known only once the content has been laid out, so the
    // content goes to the upper channel and the background under it.
    ImDrawListSplitter splitter;
    splitter.Split(draw_list, 2);
    splitter.SetCurrentChannel(draw_list, 1);
    const float x0 = left + kPanelPad;
    const float y = top + kPanelPad;
    const float w = width - 2 * kPanelPad;
    const float end = state == SetupState::kWorking || state == SetupState::kDone
                          ? DrawProgressPanel(draw_list, x0, y, w, state)
                          : DrawChoosePanel(draw_list, x0, y, w, state);
    splitter.SetCurrentChannel(draw_list, 0);
    const ImVec2 min(left, top);
    const ImVec2 max(left + width, end + kPanelPad);
    draw_list->AddRectFilled(min, max, kPanelFill, kPanelRounding);
    draw_list->AddRect(min, max, kSeparator, kPanelRounding, 0, 1.0f);
    splitter.Merge(draw_list);
}

float SetupDialog::DrawChoosePanel(ImDrawList* draw_list, float x0, float y, float w,
                                   SetupState state) {
    const UiFonts fonts = GetUiFonts();
    const float right = x0 + w;
    y += DrawTextAt(draw_list, fonts.heading, ImVec2(x0, y), kPrimaryText, kChooseTitle,
                    WrapTo(right, x0)) +
         kTitleGap;
    y += DrawTextAt(draw_list, fonts.body, ImVec2(x0, y), kSecondaryText, kChooseSubtitle,
                    WrapTo(right, x0)) +
         kSubtitleGap;

    // Drop zone.
    ImGui::SetCursorScreenPos(ImVec2(x0, y));
    if (ImGui::InvisibleButton(kDropId, ImVec2(std::max(w, 1.0f), kDropZoneHeight))) {
        Pick(false);
    }
    const bool hovered = ImGui::IsItemHovered();
    const ImVec2 zone_min(x0, y);
    const ImVec2 zone_max(right, y + kDropZoneHeight);
    if (hovered) {
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        draw_list->AddRectFilled(zone_min, zone_max, kDropFillHovered, kDropZoneRounding);
    }
    DrawDashedRoundedRect(draw_list, zone_min, zone_max, hovered ? kDropDashHovered : kDropDash);
    const ImU32 mark = hovered ? kPrimaryText : kSecondaryText;
    const float cx = x0 + w / 2;
    const float b = y + kUploadMarkBase;
    draw_list->AddLine(ImVec2(cx, b + 6), ImVec2(cx, b - 10), mark, kUploadMarkThickness);
    draw_list->AddLine(ImVec2(cx - 6, b - 4), ImVec2(cx, b - 10), mark, kUploadMarkThickness);
    draw_list->AddLine(ImVec2(cx + 6, b - 4), ImVec2(cx, b - 10), mark, kUploadMarkThickness);
    const ImVec2 tray[] = {ImVec2(cx - 10, b + 3), ImVec2(cx - 10, b + 10), ImVec2(cx + 10, b + 10),
                           ImVec2(cx + 10, b + 3)};
    draw_list->AddPolyline(tray, 4, mark, 0, kUploadMarkThickness);
    const float drop_width = MeasureText(fonts.label, kDropHere).x;
    DrawTextAt(draw_list, fonts.label, ImVec2(cx - drop_width / 2, y + kDropTitleTop), kPrimaryText,
               kDropHere, 0.0f);
    const float browse_width = MeasureText(fonts.caption, kBrowseBelow).x;
    DrawTextAt(draw_list, fonts.caption, ImVec2(cx - browse_width / 2, y + kDropHintTop),
               kSecondaryText, kBrowseBelow, 0.0f);
    y += kDropZoneAdvance;

    if (state == SetupState::kFailed) {
        const std::string message = error();
        const float text_x = x0 + kErrorPad;
        const float wrap = WrapTo(right - kErrorPad, text_x);
        const float h = MeasureText(fonts.body, message.c_str(), wrap).y;
        const ImVec2 box_min(x0, y);
        const ImVec2 box_max(right, y + h + kErrorBoxExtra);
        draw_list->AddRectFilled(box_min, box_max, kErrorFill, kErrorRounding);
        draw_list->AddRect(box_min, box_max, kErrorOutline, kErrorRounding, 0, 1.0f);
        DrawTextAt(draw_list, fonts.body, ImVec2(text_x, y + kErrorBoxExtra / 2), kErrorText,
                   message.c_str(), wrap);
        y += h + kErrorBoxExtra + kErrorGap;
    }

    const float half = (w - kButtonGap) / 2;
    if (DrawButton(draw_list, kFileId, kChooseFile, ImVec2(x0, y), ImVec2(half, kButtonHeight),
                   true)) {
        Pick(false);
    }
    if (DrawButton(draw_list, kFolderId, kChooseFolder, ImVec2(x0 + half + kButtonGap, y),
                   ImVec2(half, kButtonHeight), false)) {
        Pick(true);
    }
    y += kButtonAdvance;
    draw_list->AddLine(ImVec2(x0, y), ImVec2(right, y), kSeparator, 1.0f);
    y += kSeparatorGap;

    DrawTextAt(draw_list, fonts.caption, ImVec2(x0, y), kSecondaryText, kHintLookFor, 0.0f);
    const float x = x0 + MeasureText(fonts.caption, kHintLookFor).x + 2;
    const ImVec2 chip = MeasureText(fonts.caption, kHintChip);
    draw_list->AddRectFilled(ImVec2(x - 2, y - 2), ImVec2(x + chip.x + 10, y + chip.y + 2),
                             kChipFill, kChipRounding);
    DrawTextAt(draw_list, fonts.caption, ImVec2(x + 4, y), kChipText, kHintChip, 0.0f);
    const float rest_x = x + chip.x + 14;
    DrawTextAt(draw_list, fonts.caption, ImVec2(rest_x, y), kSecondaryText, kHintRest,
               WrapTo(right, rest_x));
    y += chip.y + kHintLineGap;
    return y + DrawTextAt(draw_list, fonts.caption, ImVec2(x0, y), kSecondaryText, kOwnCopy,
                          WrapTo(right, x0));
}

float SetupDialog::DrawProgressPanel(ImDrawList* draw_list, float x0, float y, float w,
                                     SetupState state) {
    const UiFonts fonts = GetUiFonts();
    const float right = x0 + w;
    const bool done = state == SetupState::kDone;
    y += DrawTextAt(draw_list, fonts.heading, ImVec2(x0, y), kPrimaryText,
                    done ? kAllSet : kUnpacking, WrapTo(right, x0)) +
         kTitleGap;
    std::string current;
    std::string from;
    {
        std::lock_guard<std::mutex> guard(lock_);
        current = current_file_;
        from = done ? std::string(kStarting)
                    : kFromPrefix + ShortenSourceName(source_name_) + kFromSuffix;
    }
    y += DrawTextAt(draw_list, fonts.body, ImVec2(x0, y), kSecondaryText, from.c_str(),
                    WrapTo(right, x0)) +
         kSourceGap;

    const uint64_t total = bytes_total();
    const uint64_t written = bytes_done();
    const float fraction = ProgressFraction(done, written, total);
    draw_list->AddRectFilled(ImVec2(x0, y), ImVec2(right, y + kProgressHeight), kProgressTrack,
                             kProgressRounding);
    if (fraction > 0) {
        draw_list->AddRectFilled(
            ImVec2(x0, y),
            ImVec2(x0 + std::max(w * fraction, kProgressMinFill), y + kProgressHeight), kAccent,
            kProgressRounding);
    }
    y += kProgressAdvance;

    const char* status = current.empty() ? kReadingPackage : current.c_str();
    float h = DrawTextAt(draw_list, fonts.caption, ImVec2(x0, y), kSecondaryText, status, 0.0f);
    if (total > 0) {
        const std::string sizes = FormatMegabytes(written) + kSizeOf + FormatMegabytes(total);
        const float sizes_width = MeasureText(fonts.caption, sizes.c_str()).x;
        h = std::max(h, DrawTextAt(draw_list, fonts.caption, ImVec2(right - sizes_width, y),
                                   kSecondaryText, sizes.c_str(), 0.0f));
    }
    y += h + kStatusGap;
    draw_list->AddLine(ImVec2(x0, y), ImVec2(right, y), kSeparator, 1.0f);
    const float end = y + kSeparatorGap +
                      DrawTextAt(draw_list, fonts.caption, ImVec2(x0, y + kSeparatorGap),
                                 kSecondaryText, kKeepOpen, WrapTo(right, x0));
    if (done && !continue_posted_) {
        continue_posted_ = true;
        post_(continue_);
    }
    return end;
}

}  // namespace wobblecrest
