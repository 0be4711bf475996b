// Fuzz target: any bytes as an attach-point table file, and as a bare body;
// every entry is then looked up and every record it names is read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "game/engine/memory/game_alloc.h"
#include "game/engine/resources/attach_point_table.h"
#include "tests/game/engine/files/blob_writer.h"
#include "tests/game/engine/files/game_memory.h"
#include "tests/game/engine/files/memory_file.h"

using namespace game;

namespace {

// Frames tried per entry beyond which nothing new is learned.
constexpr uint32_t kFramesPerEntry = 8;

void Walk(const AttachPointTable& table) {
    // Entries are reached by name only: a name made from the query itself.
    for (uint32_t i = 0; i < std::min(table.entryCount(), 64u); ++i) {
        const uint8_t* storage = static_cast<const uint8_t*>(table.storage());
        char name[kAttachPointNameSize + 1] = {};
        std::memcpy(name, storage + 4 + i * kAttachPointEntrySize, kAttachPointNameSize);
        const AttachPointEntry* entry = table.Find(name);
        if (entry == nullptr) continue;
        const uint32_t frames = std::min(entry->FrameCount(), kFramesPerEntry) + 1;
        for (uint32_t frame = 0; frame < frames; ++frame) {
            const uint8_t* record = table.GetRecord(name, frame);
            uint8_t copy[kAttachPointRecordSize];
            if (record != nullptr) std::memcpy(copy, record, sizeof(copy));
        }
        table.GetRecord(name, 0xFFFFFFFFu);
    }
    table.Find("");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GameMemory memory;
    if (!memory.ready() || size > UINT32_MAX) return 0;
    const uint32_t length = static_cast<uint32_t>(size);

    AttachPointTable* table = new AttachPointTable();
    MemoryFile file(data, length);
    if (table->Load(&file)) Walk(*table);
    table->Release();

    // The same bytes as a body that no header has padded.
    table = new AttachPointTable();
    void* body = length != 0 ? GameAlloc(length, kMemoryTagResource) : nullptr;
    if (body != nullptr) {
        std::memcpy(body, data, length);
        if (table->SetStorage(body, length) && table->Parse()) Walk(*table);
    }
    table->Release();
    return 0;
}
