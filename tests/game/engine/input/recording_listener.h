// A listener that records what reaches it into a shared log (so the order
// across listeners shows), optionally consumes, and optionally runs an action
// from inside its handler.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "game/engine/input/input_event.h"
#include "game/engine/input/input_listener.h"

namespace game {

struct LoggedEvent {
    int listener;
    InputEvent event;
    friend bool operator==(const LoggedEvent&, const LoggedEvent&) = default;
};

class RecordingListener : public InputListener {
public:
    RecordingListener(int id, std::vector<LoggedEvent>* log, bool consume = false)
        : id_(id), log_(log), consume_(consume) {}

    void set_action(std::function<void(const InputEvent&)> action) { action_ = std::move(action); }

    bool HandleInput(const InputEvent& event) override {
        log_->push_back({id_, event});
        if (action_) action_(event);
        return consume_;
    }

private:
    int id_;
    std::vector<LoggedEvent>* log_;
    bool consume_;
    std::function<void(const InputEvent&)> action_;
};

}  // namespace game
