#include "platform/xapi/notify/notify_api.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/xapi/notify/notify_constants.h"
#include "platform/xapi/notify/notify_listener.h"
#include "platform/xapi/notify/notify_wiring.h"
#include "runtime/kernel/object_table.h"
#include "runtime/logging/logging.h"

namespace xapi {
namespace {

kiv::LogCategory kXapiLog("xapi");

// Every live listener. A listener leaves it in its destructor, which takes
// this lock, so a post that holds the lock never reaches a destroyed one.
std::mutex g_listeners_mutex;
std::vector<NotifyListener*> g_listeners;

}  // namespace

NotifyListener::NotifyListener(uint64_t areas) : areas_(areas) {
    std::lock_guard lock(g_listeners_mutex);
    g_listeners.push_back(this);
}

NotifyListener::~NotifyListener() {
    std::lock_guard lock(g_listeners_mutex);
    std::erase(g_listeners, this);
}

bool NotifyListener::Covers(uint32_t id) const {
    const uint32_t area = id >> kNotifyAreaShift;
    return area < kNotifyAreaCount && (areas_ & (uint64_t{1} << area)) != 0;
}

void NotifyListener::Push(const Notification& notification) {
    {
        std::lock_guard lock(dispatcher_mutex());
        if (queue_.size() >= kNotifyQueueLimit) queue_.pop_front();
        queue_.push_back(notification);
    }
    WakeWaiters();
}

bool NotifyListener::TakeNext(uint32_t match_id, Notification* out) {
    std::lock_guard lock(dispatcher_mutex());
    auto it = std::find_if(queue_.begin(), queue_.end(), [&](const Notification& n) {
        return match_id == 0 || n.id == match_id;
    });
    if (it == queue_.end()) return false;
    *out = *it;
    queue_.erase(it);
    return true;
}

bool NotifyListener::IsSignalled(const kiv::kernel::Waiter&) const { return !queue_.empty(); }

void NotifyListener::Acquire(const kiv::kernel::Waiter&) {}

Handle XNotifyCreateListener(uint64_t areas) {
    if (areas == 0) return 0;
    auto listener = kiv::kernel::make_object<NotifyListener>(areas);
    const Handle handle = kiv::kernel::ObjectTable::global().AddHandle(listener.get());
    KIV_LOG(kXapiLog, spdlog::level::debug, "XNotifyCreateListener: areas {:#x}, handle {:08X}",
            areas, handle);
    return handle;
}

bool XNotifyGetNext(Handle listener, uint32_t match_id, uint32_t* id, uint32_t* param) {
    if (id == nullptr || param == nullptr) return false;
    auto object = kiv::kernel::ObjectTable::global().LookupAs<NotifyListener>(listener);
    Notification next;
    if (!object || !object->TakeNext(match_id, &next)) return false;
    *id = next.id;
    *param = next.param;
    return true;
}

uint32_t PostNotification(uint32_t id, uint32_t param) {
    std::lock_guard lock(g_listeners_mutex);
    uint32_t received = 0;
    for (NotifyListener* listener : g_listeners) {
        if (listener->Covers(id)) {
            listener->Push({id, param});
            ++received;
        }
    }
    return received;
}

}  // namespace xapi
