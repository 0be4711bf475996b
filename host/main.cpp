// The program's entry: flags, early logging, the UI thread's context, the
// application's start-up, the message loop and the teardown.
#include <vector>

#include "host/launcher/launcher_mode.h"
#include "host/program_flags.h"
#include "host/wobblecrest_app.h"
#include "runtime/cvar/cvar.h"
#include "runtime/logging/logging.h"
#include "runtime/ui/sdl_app_context.h"

int main(int argc, char** argv) {
    // Arguments arrive as UTF-8 on this platform and go to the flags unchanged.
    std::vector<std::string> positional = kiv::cvar::Init(argc, argv);
    kiv::cvar::ApplyEnvironment();
    kiv::InitLoggingEarly();
    // Launcher mode unpacks without a window: SDL's video is never started.
    if (FLAGS_prepare) return wobblecrest::RunPrepare(FLAGS_game);

    int exit_code = 1;
    {
        // This thread is the UI thread from here on.
        kiv::ui::SDLWindowedAppContext context;
        if (!context.Initialize()) return 1;
        std::unique_ptr<wobblecrest::KivApp> app = wobblecrest::CreateApp(context);
        app->SetPositionalArguments(positional);
        exit_code = app->OnInitialize() ? context.RunMainMessageLoop() : 1;
        // A game that could not start after the setup screen is a failed start.
        if (app->start_failed()) exit_code = 1;
        context.ExecutePendingFunctionsFromUIThread(false);
        app->OnDestroy();
        app.reset();
    }
    return exit_code;
}
