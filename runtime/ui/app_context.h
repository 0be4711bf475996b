// The UI thread's task queue. One context exists per process; the thread that
// constructs it is the UI thread. Other threads hand work to it with
// CallInUIThread / CallInUIThreadDeferred; the message loop of a concrete
// context runs the queued work once per loop turn.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace kiv::ui {

class WindowedAppContext {
public:
    virtual ~WindowedAppContext();

    WindowedAppContext(const WindowedAppContext&) = delete;
    WindowedAppContext& operator=(const WindowedAppContext&) = delete;

    // Any thread. Runs at the next pending-functions pass (a pass keeps running
    // such functions until none is left, so one posted by a running function
    // also runs in that pass).
    void CallInUIThread(std::function<void()> fn);
    // Any thread. Runs on a later pass, never in the pass that posted it.
    void CallInUIThreadDeferred(std::function<void()> fn);
    // UI thread. The message loop returns (with 0) after the current turn.
    void QuitFromUIThread();
    bool HasQuitFromUIThread() const;
    // UI thread. Runs the queued functions. With is_final the pass also runs
    // deferred functions posted during the pass, until both queues are empty.
    void ExecutePendingFunctionsFromUIThread(bool is_final);
    bool HasPendingFunctions() const;
    bool IsInUIThread() const;

    virtual bool Initialize() = 0;
    // Runs until QuitFromUIThread; returns the process exit code.
    virtual int RunMainMessageLoop() = 0;

protected:
    WindowedAppContext();
    // Wakes the loop (from any thread) so that it runs the pending functions soon.
    virtual void NotifyUILoopOfPendingFunctions() = 0;

private:
    const std::thread::id ui_thread_id_;
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> pending_;
    // Deferred functions with the number of the latest pass when they were
    // posted; a pass runs only those with a lower number.
    std::deque<std::pair<uint64_t, std::function<void()>>> deferred_;
    uint64_t pass_number_ = 0;  // passes started so far
    std::atomic<bool> has_quit_{false};
};

}  // namespace kiv::ui
