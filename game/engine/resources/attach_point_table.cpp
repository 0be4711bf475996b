#include "game/engine/resources/attach_point_table.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/xapi/byte_order.h"

namespace game {

namespace {

// Reads one big-endian count; false when the body ends first.
bool ReadCount(DataRange* range, uint32_t* count) {
    uint8_t bytes[4] = {};
    if (!range->Read(bytes, sizeof(bytes))) return false;
    *count = xapi::ReadBE32(bytes);
    return true;
}

// Skips count records of size bytes. The count comes from the file, so the
// product is taken in 64 bits and checked against what is left.
bool SkipRecords(DataRange* range, uint32_t count, uint32_t size) {
    const uint64_t bytes = static_cast<uint64_t>(count) * size;
    if (bytes > range->Remaining() || bytes > std::numeric_limits<int32_t>::max()) return false;
    return range->Seek(DataRange::kCursor, static_cast<int32_t>(bytes));
}

}  // namespace

uint32_t AttachPointEntry::FirstRecord() const { return xapi::ReadBE32(firstRecord); }

uint32_t AttachPointEntry::FrameCount() const { return xapi::ReadBE32(frameCount); }

bool AttachPointTable::Parse() {
    DataRange* range = GetRange();
    if (range == nullptr) return false;
    uint32_t entry_count = 0;
    if (!ReadCount(range, &entry_count)) return false;
    const uint8_t* entries = range->Tell();
    if (!SkipRecords(range, entry_count, kAttachPointEntrySize)) return false;
    uint32_t record_count = 0;
    if (!ReadCount(range, &record_count)) return false;
    const uint8_t* records = range->Tell();
    if (!SkipRecords(range, record_count, kAttachPointRecordSize)) return false;
    // Only a table whose counts fit the body is kept.
    entryCount_ = entry_count;
    entries_ = reinterpret_cast<const AttachPointEntry*>(entries);
    recordCount_ = record_count;
    records_ = records;
    return true;
}

void AttachPointTable::Unload() {
    entryCount_ = 0;
    entries_ = nullptr;
    recordCount_ = 0;
    records_ = nullptr;
    Destroy();
}

const AttachPointEntry* AttachPointTable::Find(const char* name) const {
    if (name == nullptr) return nullptr;
    for (uint32_t i = 0; i < entryCount_; ++i) {
        if (std::strncmp(entries_[i].name, name, kAttachPointNameSize) == 0) return &entries_[i];
    }
    return nullptr;
}

const uint8_t* AttachPointTable::GetRecord(const char* name, uint32_t frame) const {
    const AttachPointEntry* entry = Find(name);
    if (entry == nullptr || frame >= entry->FrameCount()) return nullptr;
    // The entry's index comes from the file: the record must lie in the table.
    const uint64_t index = static_cast<uint64_t>(entry->FirstRecord()) + frame;
    if (index >= recordCount_) return nullptr;
    return records_ + index * kAttachPointRecordSize;
}

}  // namespace game
