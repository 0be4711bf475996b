#include "game/app/game_main.h"

#include <cstdlib>

#include "game/app/app_constants.h"
#include "game/app/game_app.h"
#include "game/app/global_initialisers.h"
#include "game/app/singletons.h"
#include "game/app/startup_settings.h"
#include "game/engine/core/clock.h"
#include "game/online/live_services_placeholder.h"
#include "game/online/net_game_placeholder.h"
#include "game/render/renderer.h"
#include "platform/xapi/kernel/sync_api.h"
#include "platform/xapi/kernel/thread_api.h"
#include "platform/xapi/notify/notify_api.h"
#include "platform/xapi/online/online_api.h"

namespace game {
namespace {

bool IsListener(xapi::Handle handle) { return handle != 0 && handle != kInvalidListenerHandle; }

// One turn of the frame loop; the result of GameApp::Update.
int32_t RunFrame(GameApp& app, Clock& clock, xapi::Handle listener) {
    // Notifications are taken and not acted on yet: the system UI, sign-in,
    // storage and invite handling come with the game's data and saves.
    uint32_t id = 0;
    uint32_t param = 0;
    while (xapi::XNotifyGetNext(listener, 0, &id, &param)) {
    }
    if (LiveServices* live = LiveServices::Get()) {
        live->linkDown = xapi::XNetGetEthernetLinkStatus() == 0 ? 1 : 0;
    }
    const float dt = clock.Tick(true);
    const int32_t result = app.Update(dt);
    if (Renderer* renderer = Renderer::Get()) {
        if (renderer->BeginFrame()) {
            app.Render();
            renderer->EndFrame();
        }
        renderer->Present();
    }
    if (NetGame* net = NetGame::Get(); net != nullptr && net->active) net->Update(dt);
    for (uint32_t index = 0; index < kStatsSessionCount; ++index) {
        StatsSession* session = GetStatsSession(index);
        if (session != nullptr && session->pendingWork) session->Update();
    }
    ReceivePackets();
    return result;
}

}  // namespace

int main() {
    GameApp* app = TheGameApp();
    StartupSettings settings;
    WriteStartupDefaults(settings);
    xapi::Handle listener = 0;
    Clock clock;
    clock.Init();

    bool ok = app != nullptr && CreateSingletons();
    if (ok) ReadStartupSettings(settings);
    xapi::XOnlineStartup();
    if (ok) {
        listener = xapi::XNotifyCreateListener(kNotificationAreas);
        ok = IsListener(listener);
    }
    if (ok) {
        NetGame::Create();
        networkMode = 0;
    }
    if (ok) {
        InitMillisecondClock();
        // Seeded here rather than among the initialisers, where the clock
        // still reads 0 and every run would draw the same numbers.
        std::srand(Clock::NowMilliseconds());
        StartTransport(kTransportPort);
    }
    if (ok) ok = app->Init(settings);
    if (ok) {
        CreateStatsSessions();
        while (RunFrame(*app, clock, listener) == kUpdateContinue) {
        }
    }

    if (app != nullptr) app->Shutdown();
    DestroyStatsSessions();
    ShutdownOnline();
    if (IsListener(listener)) xapi::CloseHandle(listener);
    NetGame::Destroy();
    DestroySingletons();
    xapi::XLaunchNewImage(kLeaveImageName, 0);
    return 0;
}

}  // namespace game
