#include "host/program_flags.h"

#include <cstdlib>
#include <mutex>

#include "runtime/ui/frame_counter.h"

bool FLAGS_prepare = false;
std::string FLAGS_game;
bool FLAGS_show_fps = false;
std::string FLAGS_gpu_plugin;

namespace wobblecrest {

bool IsProgramFlagTrue(std::string_view text) {
    return text == "1" || text == "yes" || text == "true";
}

namespace {

// Names the flag system accepted; unregistered again when the process exits.
// The handler is installed after the first registration, so it runs before the
// flag registry (built by that registration) is torn down.
std::string registered_prepare, registered_game, registered_show_fps, registered_gpu_plugin;

void UnregisterProgramFlags() {
    for (std::string* name :
         {&registered_prepare, &registered_game, &registered_show_fps, &registered_gpu_plugin}) {
        if (!name->empty()) kiv::cvar::UnregisterFlag(*name);
    }
}

void InstallExitHandler() {
    static std::once_flag once;
    std::call_once(once, [] { std::atexit(UnregisterProgramFlags); });
}

kiv::cvar::FlagEntry BoolEntry(const char* name, bool* storage, const char* help) {
    kiv::cvar::FlagEntry entry;
    entry.name = name;
    entry.type = kiv::cvar::FlagType::kBool;
    entry.category = "Wobblecrest";
    entry.help = help;
    entry.set = [storage](std::string_view text) {
        *storage = IsProgramFlagTrue(text);
        return true;
    };
    entry.get = [storage] { return std::string(*storage ? "true" : "false"); };
    entry.changed = [](std::string_view) {};
    entry.default_value = "false";
    return entry;
}

kiv::cvar::FlagEntry StringEntry(const char* name, std::string* storage, const char* category,
                                 const char* help) {
    kiv::cvar::FlagEntry entry;
    entry.name = name;
    entry.type = kiv::cvar::FlagType::kString;
    entry.category = category;
    entry.help = help;
    entry.set = [storage](std::string_view text) {
        *storage = std::string(text);
        return true;
    };
    entry.get = [storage] { return *storage; };
    entry.changed = [](std::string_view) {};
    return entry;
}

std::optional<kiv::cvar::FlagRegistrar> Register(kiv::cvar::FlagEntry entry,
                                                 std::string& registered_name) {
    auto registrar = kiv::cvar::RegisterFlag(std::move(entry));
    if (registrar) {
        registered_name = registrar->name();
        InstallExitHandler();
    }
    return registrar;
}

const bool kLauncherFlagsRegistered = [] {
    Register(BoolEntry("prepare", &FLAGS_prepare,
                       "Unpack the game from --game and exit (used by Kettlebrook's setup)"),
             registered_prepare);
    Register(StringEntry("game", &FLAGS_game, "Wobblecrest",
                         "Your copy of the game: its Xbox Live Arcade package or the folder "
                         "with it"),
             registered_game);
    return true;
}();

const bool kShowFpsRegistered = [] {
    Register(
        BoolEntry("show_fps", &FLAGS_show_fps, "Show the frame counter in the top-left corner"),
        registered_show_fps);
    kiv::ui::StartFrameCounterClock();
    return true;
}();

const bool kGpuPluginRegistered = [] {
    auto registrar = Register(
        StringEntry("gpu_plugin", &FLAGS_gpu_plugin, "GPU",
                    "GPU emulation plugin to load at startup (e.g. 'xenos'); empty disables GPU "
                    "emulation"),
        registered_gpu_plugin);
    if (registrar) registrar->lifecycle(0);
    return true;
}();

}  // namespace
}  // namespace wobblecrest
