// The console's event, semaphore, mutex and wait calls as the game makes
// them, over the kernel objects of kiv::kernel. Time-outs are milliseconds
// (kInfinite = no limit). Named objects are not provided: a call with a
// name fails (the game creates unnamed objects only).
#pragma once

#include <cstdint>

namespace xapi {

using Handle = uint32_t;

Handle CreateEventA(void* security_attributes, bool manual_reset, bool initial_state,
                    const char* name);
bool SetEvent(Handle event);
bool ResetEvent(Handle event);
bool PulseEvent(Handle event);

// 0 <= initial <= maximum, maximum > 0; otherwise 0.
Handle CreateSemaphoreA(void* security_attributes, int32_t initial_count, int32_t maximum_count,
                        const char* name);
// False when the count would pass the maximum or count <= 0.
bool ReleaseSemaphore(Handle semaphore, int32_t release_count, int32_t* previous_count);

// A mutex (kernel mutant), recursive for its owning thread.
Handle CreateMutexA(void* security_attributes, bool initial_owner, const char* name);
// False when the calling thread does not own it.
bool ReleaseMutex(Handle mutex);

// kWaitObject0 (+ index for a wait-any), kWaitTimeout, or kWaitFailed for a
// bad handle or count (0 or more than kMaximumWaitObjects).
uint32_t WaitForSingleObject(Handle object, uint32_t milliseconds);
uint32_t WaitForMultipleObjects(uint32_t count, const Handle* handles, bool wait_all,
                                uint32_t milliseconds);

// A process-wide memory barrier: every running thread of the process passes a
// full barrier before it returns. Lets a lock keep its common side free of
// atomic read-modify-writes (the rare side calls this between its store and
// its load). Call it only when ProcessBarrierAvailable().
bool ProcessBarrierAvailable();
void FlushProcessWriteBuffers();

// Closes a kernel handle, or a file or search handle of the file layer.
bool CloseHandle(Handle handle);

}  // namespace xapi
