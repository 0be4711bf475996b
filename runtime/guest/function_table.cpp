#include "runtime/guest/function_table.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "runtime/guest/guest_constants.h"
#include "runtime/guest/guest_memory.h"

namespace kiv::runtime {
namespace {

std::span<const PPCFuncMapping> g_entries;
IndirectCallLayout g_layout;

IndirectCallLayout LayoutOf(const PPCImageInfo& info) {
    IndirectCallLayout layout;
    layout.code_base = info.code_base;
    layout.range_end = info.code_size + guest::kIndirectRangeSlack;
    layout.table_address = info.image_base + info.image_size;
    return layout;
}

}  // namespace

std::span<const PPCFuncMapping> TableEntries(const PPCFuncMapping* table) {
    if (table == nullptr) return {};
    size_t count = 0;
    while (table[count].guest != 0 || table[count].host != nullptr) ++count;
    return {table, count};
}

PPCFunc* FindFunction(std::span<const PPCFuncMapping> entries, uint32_t address) {
    auto it = std::lower_bound(
        entries.begin(), entries.end(), uint64_t{address},
        [](const PPCFuncMapping& entry, uint64_t guest) { return entry.guest < guest; });
    if (it == entries.end() || it->guest != address) return nullptr;
    return it->host;
}

bool IsWellFormedTable(std::span<const PPCFuncMapping> entries) {
    std::unordered_set<PPCFunc*> hosts;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].host == nullptr || !hosts.insert(entries[i].host).second) return false;
        if (i > 0 && entries[i].guest <= entries[i - 1].guest) return false;
    }
    return true;
}

void RegisterImage(const PPCImageInfo& info) {
    g_entries = TableEntries(info.function_table);
    g_layout = LayoutOf(info);
}

PPCFunc* ResolveIndirectFunction(uint32_t address) { return FindFunction(g_entries, address); }

void FillIndirectCallTable(uint8_t* base, const PPCImageInfo& info) {
    const IndirectCallLayout layout = LayoutOf(info);
    for (const PPCFuncMapping& entry : TableEntries(info.function_table)) {
        const uint64_t offset = entry.guest - layout.code_base;
        if (entry.guest < layout.code_base || offset >= layout.range_end) continue;
        const uint32_t slot =
            layout.table_address + ((static_cast<uint32_t>(offset) & guest::kInstructionAlignMask)
                                    << guest::kIndirectEntryShift);
        const uint64_t host = reinterpret_cast<uint64_t>(entry.host);
        std::memcpy(guest::Translate(base, slot), &host, sizeof(host));
    }
}

const IndirectCallLayout& ActiveIndirectCallLayout() { return g_layout; }

}  // namespace kiv::runtime
