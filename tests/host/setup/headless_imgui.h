// An ImGui context of the test's own, without a window or graphics: frames
// are built and rendered to draw lists only, and the mouse is set by hand.
// Lets the setup screen's clicks and geometry be checked without a display.
#pragma once

#include <imgui.h>

#include <functional>

namespace wobblecrest::testing {

class HeadlessImGui {
public:
    HeadlessImGui(float width, float height) : context_(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(width, height);
        io.DeltaTime = 1.0f / 60.0f;
        unsigned char* pixels = nullptr;
        int w = 0;
        int h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    ~HeadlessImGui() { ImGui::DestroyContext(context_); }
    HeadlessImGui(const HeadlessImGui&) = delete;
    HeadlessImGui& operator=(const HeadlessImGui&) = delete;

    // One frame: `draw` runs between NewFrame and Render.
    ImDrawData* Frame(const std::function<void()>& draw) {
        ImGui::NewFrame();
        draw();
        ImGui::Render();
        return ImGui::GetDrawData();
    }

    // Moves there, presses and releases the left button over three frames.
    void Click(ImVec2 pos, const std::function<void()>& draw) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = pos;
        Frame(draw);
        io.MouseDown[0] = true;
        Frame(draw);
        io.MouseDown[0] = false;
        Frame(draw);
        io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    }

private:
    ImGuiContext* context_;
};

}  // namespace wobblecrest::testing
