// Names and texts of the program that several host files share.
#pragma once

#include <cstddef>
#include <string_view>

namespace wobblecrest::constants {

inline constexpr std::string_view kAppName = "WobblecrestRecomp";
// Appended (after a blank) to the application name in the first window title.
inline constexpr std::string_view kRuntimeTitleTag = "[Thornkit-v0.10.1-Release]";
// The title once the paths are final.
inline constexpr std::string_view kWindowTitle = "Wobblecrest Recomp";

inline constexpr std::string_view kConfigExtension = ".toml";
inline constexpr std::string_view kLogFolderName = "logs";
inline constexpr std::string_view kCacheFolderName = "cache";

inline constexpr std::string_view kDefaultGpuPlugin = "xenos";

// Set by the launcher that starts the program; "bigpicture" asks for full screen.
inline constexpr const char* kLauncherModeVariable = "KETTLEBROOK_MODE";
inline constexpr std::string_view kLauncherFullscreenMode = "bigpicture";

// Without a setup screen the unpack logs its progress in steps of this many percent.
inline constexpr int kHeadlessSetupProgressStep = 10;

inline constexpr std::string_view kEntryModulePath = "game:\\default.xex";

// Where the runtime's overlays sit among the window's drawers and input listeners.
inline constexpr size_t kOverlayDrawerZOrder = 64;
// Above every other layer: it must draw last in a paint.
inline constexpr size_t kFirstFrameExitZOrder = 1024;

// Key binds of the overlays; OnDestroy removes them.
inline constexpr std::string_view kOverlayBinds[] = {"bind_debug_overlay", "bind_console",
                                                     "bind_settings", "bind_achievements"};

}  // namespace wobblecrest::constants
