#include "runtime/kernel/thread_id.h"

#include <atomic>

namespace kiv::kernel {
namespace {
std::atomic<uint32_t> g_next_id{1};
}  // namespace

uint32_t AllocateThreadId() {
    uint32_t id = g_next_id.fetch_add(1);
    if (id == 0) id = g_next_id.fetch_add(1);  // 0 means "none"
    return id;
}

void SetCurrentThreadId(uint32_t id) { thread_id_detail::t_id = id; }

}  // namespace kiv::kernel
