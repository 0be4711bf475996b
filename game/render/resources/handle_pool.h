// HandlePool: a fixed pool of small records in which display objects and
// sprites keep their per-frame render data. A record is leased to an owner
// and stamped with the renderer's frame number on lease and on use. The pool
// never grows and never refuses: when every record is leased, the one that
// has gone longest without a stamp (lowest index on ties) is taken from its
// owner, whose later Release then does nothing. Owners keep the payload's
// address; the record header (link, owner, stamp) lies just before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "game/engine/debug/debug_log.h"
#include "game/engine/memory/game_alloc.h"
#include "game/render/resources/resources_constants.h"

namespace game {

template <uint32_t kPayloadBytes>
class HandlePool : public GameAllocated {
public:
    struct Record {
        Record* link;
        const void* owner;
        uint32_t stamp;
        alignas(void*) uint8_t payload[kPayloadBytes];
    };

    HandlePool() = default;
    ~HandlePool() { Free(); }
    HandlePool(const HandlePool&) = delete;
    HandlePool& operator=(const HandlePool&) = delete;

    // False for 0 records or when game memory runs out (nothing allocated).
    bool Init(uint32_t count) {
        Free();
        ok_ = false;
        if (count == 0) return false;
        const uint64_t bytes = static_cast<uint64_t>(count) * sizeof(Record);
        if (bytes > UINT32_MAX) return false;
        records_ = static_cast<Record*>(GameAlloc(static_cast<uint32_t>(bytes), kMemoryTagDefault));
        ok_ = records_ != nullptr;
        if (!ok_) return false;
        std::memset(static_cast<void*>(records_), 0, static_cast<size_t>(bytes));
        count_ = count;
        for (uint32_t i = 0; i < count; ++i) {
            records_[i].stamp = kHandlePoolNoStamp;
            records_[i].link = i + 1 < count ? &records_[i + 1] : nullptr;
        }
        head_ = records_;
        return true;
    }

    // The payload of the first free record, else of the oldest one (ages are
    // frame - stamp modulo 2^32, so they survive the frame counter wrapping).
    // Null only on a pool that was not set up.
    void* Allocate(const void* owner, uint32_t frame) {
        if (records_ == nullptr) return nullptr;
        uint32_t pick = 0;
        uint32_t best = 0;
        bool found_free = false;
        for (uint32_t i = 0; i < count_; ++i) {
            if (records_[i].owner == nullptr) {
                pick = i;
                found_free = true;
                break;
            }
            const uint32_t age = frame - records_[i].stamp;
            if (age > best) {
                best = age;
                pick = i;
            }
        }
#ifndef NDEBUG
        if (!found_free) {
            if (DebugLog* log = DebugLog::Get()) log->Print(kHandlePoolStealFormat, pick);
        }
#else
        (void)found_free;
#endif
        Record& record = records_[pick];
        record.owner = owner;
        record.stamp = frame;
        return record.payload;
    }

    // Whether p is exactly the payload start of one of the records.
    bool Contains(const void* p) const { return RecordOf(p) != nullptr; }

    // Frees the record when p is one of its payloads and owner still leases it.
    void Release(const void* p, const void* owner) {
        Record* record = RecordOf(p);
        if (record != nullptr && record->owner == owner) record->owner = nullptr;
    }

    // Stamps the record of p with frame; false when p is not a payload here.
    bool Touch(const void* p, uint32_t frame) {
        Record* record = RecordOf(p);
        if (record == nullptr) return false;
        record->stamp = frame;
        return true;
    }

    bool ok() const { return ok_; }
    uint32_t count() const { return count_; }
    // The record header of a payload handed out by Allocate (for inspection).
    const Record* RecordFor(const void* p) const { return RecordOf(p); }

private:
    Record* RecordOf(const void* p) const {
        if (records_ == nullptr || p == nullptr) return nullptr;
        const auto first = reinterpret_cast<uintptr_t>(records_[0].payload);
        const auto address = reinterpret_cast<uintptr_t>(p);
        if (address < first) return nullptr;
        const uintptr_t distance = address - first;
        if (distance % sizeof(Record) != 0) return nullptr;
        const uintptr_t index = distance / sizeof(Record);
        if (index >= count_) return nullptr;
        return &records_[index];
    }

    void Free() {
        if (records_ != nullptr) GameFree(records_);
        records_ = nullptr;
        count_ = 0;
        head_ = nullptr;
    }

    bool ok_ = false;
    Record* records_ = nullptr;
    uint32_t count_ = 0;
    Record* head_ = nullptr;
};

using RenderHandlePool = HandlePool<kRenderHandlePayloadBytes>;
using SpriteHandlePool = HandlePool<kSpriteHandlePayloadBytes>;

}  // namespace game
