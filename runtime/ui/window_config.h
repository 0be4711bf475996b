// The window's runtime flags and how they turn into a logical window size.
// Flags: window_width, window_height (int32), resolution ("WIDTHxHEIGHT"),
// fullscreen, fullscreen_exclusive (bool), monitor (int32).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace kiv::ui {

// "1920x1080" (or "1920X1080") as width and height; empty for anything else,
// including zero or sizes beyond kMaxLogicalSize.
std::optional<std::pair<uint32_t, uint32_t>> ParseResolutionText(std::string_view text);

// The configured logical size: the flag resolution when it parses, else the
// flags window_width and window_height (each falling back to the default size
// when it is not a usable value).
std::pair<uint32_t, uint32_t> ConfiguredLogicalSize();

bool ConfiguredFullscreenExclusive();

inline constexpr uint32_t kMaxLogicalSize = 16384;

}  // namespace kiv::ui
