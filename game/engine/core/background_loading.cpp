#include "game/engine/core/background_loading.h"

#include <atomic>

namespace game {

namespace {

// Written by the main thread and the loader, read by both.
std::atomic<bool> g_background_loading{false};

}  // namespace

void EnterBackgroundLoading() { g_background_loading.store(true); }
void LeaveBackgroundLoading() { g_background_loading.store(false); }
bool IsBackgroundLoading() { return g_background_loading.load(); }

}  // namespace game
