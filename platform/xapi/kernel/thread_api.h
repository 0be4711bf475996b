// The console's thread and timing calls as the game makes them. Threads are
// kernel threads (kiv::system::XThread) running the native start routine;
// handles are this layer's 32-bit kernel handles (0 = failure) and are
// closed with CloseHandle (sync_api.h).
#pragma once

#include <cstdint>

namespace xapi {

using Handle = uint32_t;
using ThreadStartRoutine = uint32_t (*)(void* parameter);

// security_attributes is not used; stack_size is not needed by host threads.
// creation_flags: kCreateSuspended or 0. thread_id receives the new id when given.
Handle CreateThread(void* security_attributes, uint32_t stack_size, ThreadStartRoutine start,
                    void* parameter, uint32_t creation_flags, uint32_t* thread_id);
// Previous suspend count, or kResumeFailed for a handle that is not a thread.
uint32_t ResumeThread(Handle thread);
// The priority is kept for GetThreadPriority; host scheduling is not changed.
bool SetThreadPriority(Handle thread, int32_t priority);
int32_t GetThreadPriority(Handle thread);
uint32_t GetCurrentThreadId();
// Ends the calling thread, which must be one made by CreateThread.
[[noreturn]] void ExitThread(uint32_t exit_code);
// kStillActive while the thread runs.
bool GetExitCodeThread(Handle thread, uint32_t* exit_code);
// Leaves the title: there is no other image to start here, so the calling
// game thread ends (exit code 0) and whoever waits for it sees the title end.
// Returns kErrorNotGameThread, ending nothing, on a thread the kernel did not create.
uint32_t XLaunchNewImage(const char* image_path, uint32_t flags);

void Sleep(uint32_t milliseconds);
// Milliseconds of a monotonic clock, wrapping at 2^32.
uint32_t GetTickCount();
// The counter is the console's time base (50 MHz).
bool QueryPerformanceCounter(int64_t* count);
bool QueryPerformanceFrequency(int64_t* frequency);

}  // namespace xapi
