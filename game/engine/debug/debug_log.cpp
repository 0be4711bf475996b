#include "game/engine/debug/debug_log.h"

#include <cstdarg>
#include <new>

#include "game/engine/debug/debug_constants.h"
#include "game/engine/memory/game_alloc.h"

namespace game {
namespace {
DebugLog* g_debug_log = nullptr;
}

DebugLog* DebugLog::Get() { return g_debug_log; }

bool DebugLog::Create() {
    Destroy();
    void* block = GameNew(sizeof(DebugLog));
    if (block != nullptr) g_debug_log = new (block) DebugLog();
    const bool ok = g_debug_log != nullptr && g_debug_log->Open();
    if (!ok) Destroy();
    return ok;
}

void DebugLog::Destroy() {
    if (g_debug_log == nullptr) return;
    g_debug_log->Close();
    g_debug_log->~DebugLog();
    GameDelete(g_debug_log);
    g_debug_log = nullptr;
}

bool DebugLog::Open() {
    Close();
    open_ = 1;
    Print(kDebugLogFormat, kDebugLogOpenLine1);
    Print(kDebugLogFormat, kDebugLogOpenLine2);
    if (open_ == 0) Close();
    return open_ != 0;
}

void DebugLog::Close() {
    if (open_ != 0) Print(kDebugLogFormat, kDebugLogCloseLine);
    if (sink_ != nullptr) {
        sink_->Release();
        sink_ = nullptr;
    }
    open_ = 0;
}

void DebugLog::Print(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_end(arguments);
}

}  // namespace game
