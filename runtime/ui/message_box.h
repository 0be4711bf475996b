// A blocking message box for errors the user can act on. On headless runs it
// only logs: when SDL's video driver is "dummy" or "offscreen", or when the
// environment variable KIV_NO_MESSAGE_BOX is "1", nothing is shown.
#pragma once

#include <cstdint>
#include <string_view>

namespace kiv::ui {

enum MessageBoxType : uint32_t {
    kMessageBoxInfo = 0,
    kMessageBoxWarning = 1,
    kMessageBoxError = 2
};

// Returns true when the box was shown (and closed by the user).
bool ShowSimpleMessageBox(uint32_t type, std::string_view text);

// Whether ShowSimpleMessageBox would only log.
bool IsMessageBoxSuppressed();

}  // namespace kiv::ui
