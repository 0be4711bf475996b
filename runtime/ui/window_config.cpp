#include "runtime/ui/window_config.h"

#include <charconv>
#include <string>

#include "runtime/cvar/cvar.h"
#include "runtime/ui/ui_constants.h"

KIV_DEFINE_int32(window_width, static_cast<int32_t>(kiv::ui::constants::kDefaultLogicalWidth),
                 "Width of the window in logical pixels", "Display");
KIV_DEFINE_int32(window_height, static_cast<int32_t>(kiv::ui::constants::kDefaultLogicalHeight),
                 "Height of the window in logical pixels", "Display");
KIV_DEFINE_string(resolution, "",
                  "Logical size WIDTHxHEIGHT of the window and of exclusive full screen; "
                  "empty uses window_width and window_height",
                  "Display");
KIV_DEFINE_bool(fullscreen, false, "Show the window in full screen", "Display");
KIV_DEFINE_bool(fullscreen_exclusive, false,
                "Full screen switches the display to the configured resolution instead of "
                "covering the desktop",
                "Display");
KIV_DEFINE_int32(monitor, 0, "Monitor that shows the window (0 = the first)", "Display");

namespace kiv::ui {

namespace {
std::optional<uint32_t> ParseDimension(std::string_view text) {
    uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value == 0 || value > kMaxLogicalSize) return std::nullopt;
    return value;
}

uint32_t UsableOr(int32_t value, uint32_t fallback) {
    if (value <= 0 || static_cast<uint32_t>(value) > kMaxLogicalSize) return fallback;
    return static_cast<uint32_t>(value);
}
}  // namespace

std::optional<std::pair<uint32_t, uint32_t>> ParseResolutionText(std::string_view text) {
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto width = ParseDimension(text.substr(0, x));
    auto height = ParseDimension(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return std::make_pair(*width, *height);
}

std::pair<uint32_t, uint32_t> ConfiguredLogicalSize() {
    if (auto parsed = ParseResolutionText(std::string(FLAGS_resolution))) return *parsed;
    return {UsableOr(FLAGS_window_width, constants::kDefaultLogicalWidth),
            UsableOr(FLAGS_window_height, constants::kDefaultLogicalHeight)};
}

bool ConfiguredFullscreenExclusive() { return FLAGS_fullscreen_exclusive; }

}  // namespace kiv::ui
