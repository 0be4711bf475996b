#include "runtime/kernel/tls_slots.h"

#include <array>
#include <mutex>

#include "runtime/kernel/kernel_constants.h"

namespace kiv::kernel {
namespace {

// A slot's generation changes whenever it is allocated; a thread's value
// counts only when stored under the current generation.
struct SlotTable {
    std::mutex mutex;
    std::array<bool, kTlsSlotCount> used{};
    std::array<uint64_t, kTlsSlotCount> generation{};
    uint64_t next_generation = 1;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

struct ThreadValue {
    void* value = nullptr;
    uint64_t generation = 0;
};
thread_local std::array<ThreadValue, kTlsSlotCount> t_values{};

// Zero when the slot is not allocated.
uint64_t CurrentGeneration(uint32_t slot) {
    if (slot >= kTlsSlotCount) return 0;
    SlotTable& table = Slots();
    std::lock_guard<std::mutex> lock(table.mutex);
    return table.used[slot] ? table.generation[slot] : 0;
}

}  // namespace

std::optional<uint32_t> AllocateTlsSlot() {
    SlotTable& table = Slots();
    std::lock_guard<std::mutex> lock(table.mutex);
    for (uint32_t slot = 0; slot < kTlsSlotCount; ++slot) {
        if (table.used[slot]) continue;
        table.used[slot] = true;
        table.generation[slot] = table.next_generation++;
        return slot;
    }
    return std::nullopt;
}

bool FreeTlsSlot(uint32_t slot) {
    if (slot >= kTlsSlotCount) return false;
    SlotTable& table = Slots();
    std::lock_guard<std::mutex> lock(table.mutex);
    if (!table.used[slot]) return false;
    table.used[slot] = false;
    return true;
}

void* GetTlsValue(uint32_t slot) {
    const uint64_t generation = CurrentGeneration(slot);
    if (generation == 0 || t_values[slot].generation != generation) return nullptr;
    return t_values[slot].value;
}

bool SetTlsValue(uint32_t slot, void* value) {
    const uint64_t generation = CurrentGeneration(slot);
    if (generation == 0) return false;
    t_values[slot] = {value, generation};
    return true;
}

}  // namespace kiv::kernel
