// The console overlay (Backtick): the most recent log records from the
// LogCaptureSink ring, coloured by level, with a text filter and a minimum
// level. The ring is copied only when new records arrived.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/logging/log_capture_sink.h"
#include "runtime/ui/imgui/imgui_dialog.h"

namespace kiv::ui {

class ConsoleDialog final : public ImGuiDialog {
public:
    ConsoleDialog(ImGuiDrawer* imgui_drawer, std::shared_ptr<LogCaptureSink> sink);

protected:
    void OnDraw(ImGuiIO& io) override;

private:
    void Refresh();
    bool Passes(const LogCaptureSink::Record& record) const;

    std::shared_ptr<LogCaptureSink> sink_;
    LogCaptureSink::Snapshot snapshot_;
    bool has_snapshot_ = false;
    std::array<char, 128> filter_{};
    int min_level_ = 0;  // spdlog numbering; 0 shows everything
    bool auto_scroll_ = true;
};

}  // namespace kiv::ui
