// A resource kind for the table tests: loading "bad..." names fails, every
// load and destruction is counted, and a load can be slowed down so that
// threads overlap inside Acquire.
#pragma once

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "game/render/resources/resource_handle.h"

namespace game::test {

inline constexpr uint32_t kTestKind = 3;

struct ResourceCounters {
    std::atomic<int> loads{0};
    std::atomic<int> destroyed{0};
    std::atomic<int> load_delay_ms{0};
};

inline ResourceCounters& Counters() {
    static ResourceCounters counters;
    return counters;
}

inline void ResetCounters() {
    Counters().loads = 0;
    Counters().destroyed = 0;
    Counters().load_delay_ms = 0;
}

class TestResource : public ResourceHandle {
public:
    TestResource(void* owner, HandleTable* library, bool pinExempt)
        : ResourceHandle(owner, library, pinExempt) {}
    ~TestResource() override { ++Counters().destroyed; }

    bool Load(const char* name) override {
        Unload();
        SetName(name);
        ++Counters().loads;
        if (const int delay = Counters().load_delay_ms.load(); delay > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        return std::strncmp(name, "bad", 3) != 0;
    }
    uint32_t GetBlobType() const override { return kTestKind; }
    bool FinishLoad() override { return true; }
    bool Parse() override { return true; }
};

}  // namespace game::test
