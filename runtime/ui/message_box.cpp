#include "runtime/ui/message_box.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/logging/logging.h"
#include "runtime/ui/ui_constants.h"

namespace kiv::ui {

namespace {
kiv::LogCategory kUiLog("ui");
}

bool IsMessageBoxSuppressed() {
    const char* env = std::getenv(constants::kNoMessageBoxEnv);
    if (env && std::strcmp(env, "1") == 0) return true;
    // The driver in use, or the one SDL will pick when video is not started yet.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) driver = std::getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

bool ShowSimpleMessageBox(uint32_t type, std::string_view text) {
    std::string message(text);
    if (IsMessageBoxSuppressed()) {
        KIV_LOG(kUiLog, spdlog::level::info, "Message box not shown (headless): {}", message);
        return false;
    }
    uint32_t flags = SDL_MESSAGEBOX_INFORMATION;
    const char* title = "Information";
    if (type == kMessageBoxWarning) {
        flags = SDL_MESSAGEBOX_WARNING;
        title = "Warning";
    } else if (type == kMessageBoxError) {
        flags = SDL_MESSAGEBOX_ERROR;
        title = "Error";
    }
    if (SDL_ShowSimpleMessageBox(flags, title, message.c_str(), nullptr) != 0) {
        KIV_LOG(kUiLog, spdlog::level::warn, "Message box failed ({}): {}", SDL_GetError(),
                message);
        return false;
    }
    return true;
}

}  // namespace kiv::ui
