#include "runtime/ui/app_context.h"

#include "runtime/ui/ui_constants.h"

namespace kiv::ui {

WindowedAppContext::WindowedAppContext() : ui_thread_id_(std::this_thread::get_id()) {}

WindowedAppContext::~WindowedAppContext() = default;

bool WindowedAppContext::IsInUIThread() const {
    return std::this_thread::get_id() == ui_thread_id_;
}

void WindowedAppContext::CallInUIThread(std::function<void()> fn) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(fn));
    }
    NotifyUILoopOfPendingFunctions();
}

void WindowedAppContext::CallInUIThreadDeferred(std::function<void()> fn) {
    {
        std::lock_guard lock(mutex_);
        // Tagged with the number of the pass running now (or the last one that
        // ran); only a pass with a higher number takes it.
        deferred_.emplace_back(pass_number_, std::move(fn));
    }
    NotifyUILoopOfPendingFunctions();
}

void WindowedAppContext::QuitFromUIThread() { has_quit_ = true; }

bool WindowedAppContext::HasQuitFromUIThread() const { return has_quit_; }

bool WindowedAppContext::HasPendingFunctions() const {
    std::lock_guard lock(mutex_);
    return !pending_.empty() || !deferred_.empty();
}

void WindowedAppContext::ExecutePendingFunctionsFromUIThread(bool is_final) {
    uint64_t pass;
    {
        std::lock_guard lock(mutex_);
        pass = ++pass_number_;
    }
    for (int round = 0;; ++round) {
        // Deferred functions of earlier passes first (they waited longest), then
        // the immediate queue until it is empty.
        std::deque<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            while (!deferred_.empty() && (is_final || deferred_.front().first < pass)) {
                batch.push_back(std::move(deferred_.front().second));
                deferred_.pop_front();
            }
        }
        for (auto& fn : batch) fn();
        for (;;) {
            std::function<void()> fn;
            {
                std::lock_guard lock(mutex_);
                if (pending_.empty()) break;
                fn = std::move(pending_.front());
                pending_.pop_front();
            }
            fn();
        }
        if (!is_final || round + 1 >= constants::kMaxFinalPassRounds) break;
        std::lock_guard lock(mutex_);
        if (pending_.empty() && deferred_.empty()) break;
    }
}

}  // namespace kiv::ui
