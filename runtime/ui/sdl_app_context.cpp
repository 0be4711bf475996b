#include "runtime/ui/sdl_app_context.h"

#include <algorithm>

#include "runtime/logging/logging.h"
#include "runtime/ui/ui_constants.h"

namespace kiv::ui {

namespace {
kiv::LogCategory kUiLog("ui");
constexpr uint32_t kSdlSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// SDL hands out user event numbers per process; one is enough for every context.
uint32_t WakeEventType() {
    static const uint32_t type = SDL_RegisterEvents(1);
    return type;
}
}  // namespace

SDLWindowedAppContext::SDLWindowedAppContext() = default;

SDLWindowedAppContext::~SDLWindowedAppContext() {
    if (initialized_) SDL_QuitSubSystem(kSdlSubsystems);
}

bool SDLWindowedAppContext::Initialize() {
    if (initialized_) return true;
    // Closing the last window must go through the window's close request, which
    // a listener may refuse; SDL_QUIT then only comes from a signal.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(kSdlSubsystems) != 0) {
        KIV_LOG(kUiLog, spdlog::level::err, "SDL could not start: {}", SDL_GetError());
        return false;
    }
    wake_event_type_ = WakeEventType();
    if (wake_event_type_ == static_cast<uint32_t>(-1)) {
        SDL_QuitSubSystem(kSdlSubsystems);
        return false;
    }
    initialized_ = true;
    return true;
}

void SDLWindowedAppContext::NotifyUILoopOfPendingFunctions() {
    if (!initialized_) return;
    // One wake event in the queue is enough; the loop clears the mark when it takes it.
    if (wake_posted_.exchange(true)) return;
    SDL_Event event{};
    event.type = wake_event_type_;
    if (SDL_PushEvent(&event) != 1) wake_posted_ = false;
}

uint64_t SDLWindowedAppContext::AddEventHandler(EventHandler handler) {
    uint64_t id = next_handler_id_++;
    event_handlers_.push_back({id, std::make_shared<EventHandler>(std::move(handler))});
    return id;
}

void SDLWindowedAppContext::RemoveEventHandler(uint64_t id) {
    std::erase_if(event_handlers_, [id](const auto& h) { return h.id == id; });
}

uint64_t SDLWindowedAppContext::AddLoopTurnHandler(std::function<void()> handler) {
    uint64_t id = next_handler_id_++;
    loop_turn_handlers_.push_back(
        {id, std::make_shared<std::function<void()>>(std::move(handler))});
    return id;
}

void SDLWindowedAppContext::RemoveLoopTurnHandler(uint64_t id) {
    std::erase_if(loop_turn_handlers_, [id](const auto& h) { return h.id == id; });
}

void SDLWindowedAppContext::RequestImmediateTurn() { immediate_turn_ = true; }

void SDLWindowedAppContext::AddWindowFlags(uint32_t sdl_window_flags) {
    window_flags_ |= sdl_window_flags;
}

uint32_t SDLWindowedAppContext::window_flags() const { return window_flags_; }

namespace {
// Calls every handler of a snapshot that is still registered when its turn
// comes: a handler may add or remove handlers (a window may close itself).
template <typename List, typename Call>
void CallHandlers(const List& list, Call&& call) {
    std::vector<uint64_t> ids;
    ids.reserve(list.size());
    for (const auto& h : list) ids.push_back(h.id);
    for (uint64_t id : ids) {
        auto it =
            std::find_if(list.begin(), list.end(), [id](const auto& h) { return h.id == id; });
        if (it == list.end()) continue;
        auto fn = it->fn;  // keeps the handler alive while it runs
        call(*fn);
    }
}
}  // namespace

void SDLWindowedAppContext::DispatchEvent(const SDL_Event& event) {
    if (event.type == wake_event_type_) {
        wake_posted_ = false;
        return;
    }
    CallHandlers(event_handlers_, [&event](const EventHandler& fn) { fn(event); });
    // SDL_QUIT only arrives from a signal (see Initialize): leave in order.
    if (event.type == SDL_QUIT) QuitFromUIThread();
}

void SDLWindowedAppContext::RunOneTurn(uint32_t wait_ms) {
    SDL_Event event;
    bool busy = immediate_turn_ || HasPendingFunctions();
    immediate_turn_ = false;
    bool got = busy ? SDL_PollEvent(&event) == 1
                    : SDL_WaitEventTimeout(&event, static_cast<int>(wait_ms)) == 1;
    while (got) {
        DispatchEvent(event);
        got = SDL_PollEvent(&event) == 1;
    }
    ExecutePendingFunctionsFromUIThread(false);
    CallHandlers(loop_turn_handlers_, [](const std::function<void()>& fn) { fn(); });
}

int SDLWindowedAppContext::RunMainMessageLoop() {
    while (!HasQuitFromUIThread()) {
        RunOneTurn(constants::kIdleWaitMilliseconds);
    }
    return 0;
}

}  // namespace kiv::ui
