// An unpack that the test drives: it reports the progress it is given, then
// waits until the test lets it finish with a result.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "host/setup/setup_dialog.h"

namespace wobblecrest::testing {

class FakeUnpack {
public:
    struct Step {
        uint64_t done, total;
        std::string file;
    };

    // What the next run reports before it waits.
    void SetSteps(std::vector<Step> steps) {
        std::lock_guard<std::mutex> guard(mutex_);
        steps_ = std::move(steps);
    }

    // Lets the waiting run return `ok` with `error`.
    void Finish(bool ok, std::string error = {}) {
        std::lock_guard<std::mutex> guard(mutex_);
        finished_ = true;
        ok_ = ok;
        error_ = std::move(error);
        changed_.notify_all();
    }

    // Waits until a run has started and reported its steps.
    void WaitUntilRunning() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return running_; });
    }

    std::vector<std::string> paths() const {
        std::lock_guard<std::mutex> guard(mutex_);
        return paths_;
    }
    int returned() const {
        std::lock_guard<std::mutex> guard(mutex_);
        return returned_;
    }

    SetupActions Actions(
        std::function<bool()> has_picker = [] { return true; },
        std::function<std::string(bool)> pick = [](bool) { return std::string(); }) {
        return SetupActions{[this](const std::string& path, const PackageProgress& progress,
                                   std::string& error) { return Run(path, progress, error); },
                            std::move(has_picker), std::move(pick)};
    }

private:
    bool Run(const std::string& path, const PackageProgress& progress, std::string& error) {
        std::vector<Step> steps;
        {
            std::lock_guard<std::mutex> guard(mutex_);
            paths_.push_back(path);
            steps = steps_;
        }
        for (const Step& step : steps) progress(step.done, step.total, step.file);
        std::unique_lock<std::mutex> lock(mutex_);
        running_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return finished_; });
        finished_ = false;
        running_ = false;
        ++returned_;
        error = error_;
        return ok_;
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Step> steps_;
    std::vector<std::string> paths_;
    bool running_ = false;
    bool finished_ = false;
    bool ok_ = false;
    std::string error_;
    int returned_ = 0;
};

}  // namespace wobblecrest::testing
