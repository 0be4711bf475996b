// SubHeap: a fixed region taken once from an owning allocator with a GameHeap
// inside. It counts the bytes in use and their peak, and its whole region can
// be copied out and back in: the Allocator's snapshot region is one, and a
// rollback saves and restores every object in it with one copy.
#pragma once

#include <cstdint>

#include "game/engine/memory/allocation_interface.h"

namespace game {

class GameHeap;

class SubHeap {
public:
    explicit SubHeap(AllocationInterface* owner) : owner_(owner) {}
    ~SubHeap();
    SubHeap(const SubHeap&) = delete;
    SubHeap& operator=(const SubHeap&) = delete;

    // (Re)creates the region (zero-filled) and its heap; everything allocated
    // in an old region is lost.
    bool Init(uint32_t size);
    void Shutdown();
    void* Alloc(uint32_t size);
    void Free(void* payload);
    uint32_t BlockSize(const void* payload) const;
    // Inline: the allocator asks it on every free.
    bool Contains(const void* pointer) const {
        const auto* p = static_cast<const uint8_t*>(pointer);
        const auto* start = static_cast<const uint8_t*>(region_);
        return region_ != nullptr && p >= start && p < start + capacity_;
    }
    // Length of the region image: the whole region.
    uint32_t QuerySize() const { return capacity_; }

    void Reset();
    void RecountUsed();
    // Copies are clamped to the capacity.
    void Restore(const void* source, uint32_t byte_count);
    void Snapshot(void* destination, uint32_t byte_count) const;

    bool ready() const { return ready_; }
    uint32_t capacity() const { return capacity_; }
    uint32_t used() const { return used_; }
    uint32_t peak() const { return peak_; }
    void* region() const { return region_; }

    // Largest request seen by any sub-heap and how often it was made.
    static uint32_t LargestRequest();
    static uint32_t LargestRequestCount();

private:
    AllocationInterface* owner_;
    bool ready_ = false;
    uint32_t capacity_ = 0;
    uint32_t used_ = 0;
    uint32_t peak_ = 0;
    void* region_ = nullptr;
    GameHeap* pool_ = nullptr;
};

}  // namespace game
