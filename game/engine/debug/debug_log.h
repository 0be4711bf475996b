// DebugLog: the engine's debug log singleton. It opens at start-up, "prints"
// two lines and a closing line, and writes nothing: Print takes a format and
// its arguments and drops them. Allocated from the game heap before the
// Allocator exists, and freed there after it is gone.
#pragma once

#include <cstdint>

namespace game {

// The output object a sink would be; nothing sets one.
class DebugLogSink {
public:
    virtual ~DebugLogSink() = default;
    virtual void Release() = 0;
};

class DebugLog {
public:
    // The singleton; null before Create and after Destroy.
    static DebugLog* Get();
    // Destroys an old log, makes and opens a new one; false (nothing left) on failure.
    static bool Create();
    static void Destroy();

    DebugLog() = default;
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    // Closes, reopens and prints the two opening lines; always true.
    bool Open();
    // When open: prints the closing line and releases the sink. Nothing when closed.
    void Close();
    // Formatted debug output; writes nothing.
    void Print(const char* format, ...);

    bool open() const { return open_ != 0; }

private:
    uint8_t open_ = 0;
    DebugLogSink* sink_ = nullptr;
};

}  // namespace game
