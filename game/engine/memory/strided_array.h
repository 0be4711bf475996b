// StridedArray: fixed-size elements handed out from one array allocated once
// from an owner. Freed elements go on a list threaded through the elements
// (two links at the end of each) and come back last-freed-first; never-used
// elements follow in address order. The allocated range stays dense at its
// top: freeing the top element lowers it, and Compact moves live elements
// from the top into the holes.
//
// In preserving mode every element carries room for the links behind its
// data, so a freed element keeps its content and Compact swaps contents.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "game/engine/memory/allocation_interface.h"
#include "game/engine/memory/memory_tag.h"

namespace game {

class StridedArray final {
public:
    // Bytes of links a free element keeps (next, previous).
    static constexpr uint32_t kLinkBytes = 2 * sizeof(void*);

    StridedArray() = default;
    virtual ~StridedArray();
    StridedArray(const StridedArray&) = delete;
    StridedArray& operator=(const StridedArray&) = delete;

    // Set before Init.
    void set_preserving(bool preserving) { preserving_ = preserving; }

    // Releases any old array, then takes count elements from owner. False (and
    // released) without an owner, with a stride under kLinkBytes, a count of 0,
    // or when the owner refuses.
    virtual bool Init(uint32_t element_size, uint32_t count, MemoryTag tag,
                      AllocationInterface* owner);
    // Returns the array to its owner and clears the counters.
    virtual void Release();
    // An element, or null when all are in use.
    virtual void* Alloc() { return Take(); }
    // Ignores pointers that are not elements of this pool.
    virtual void Free(void* element) {
        if (Contains(element)) GiveBack(element);
    }

    // The same without the virtual call, inline for the allocator, which
    // serves most of the game's blocks from these pools.
    void* Take() {
        uint8_t* element = nullptr;
        if (free_tail_ != nullptr) {
            element = free_tail_;
            PopTail();
            ++used_;
        } else if (used_ < capacity_) {
            element = storage_ + uint64_t{used_} * stride_;
            if (top_ == nullptr || element > top_) top_ = element;
            ++used_;
        }
        if (used_ > peak_) peak_ = used_;
        return element;
    }
    // Pointer must be an element of this pool (Contains).
    void GiveBack(void* pointer) {
        auto* element = static_cast<uint8_t*>(pointer);
        if (element == top_) {
            LowerTop();
        } else {
            WriteLinks(element, Links{nullptr, free_tail_});
            if (free_tail_ != nullptr) {
                WriteNext(free_tail_, element);
            } else {
                free_head_ = element;
            }
            free_tail_ = element;
        }
        --used_;
    }

    void* At(int32_t index) const;
    void FreeAt(int32_t index);
    // Whether pointer is the start of one of the elements. Inline, and without
    // a division: the allocator asks every pool on each free.
    bool Contains(const void* pointer) const {
        const auto* p = static_cast<const uint8_t*>(pointer);
        if (storage_ == nullptr || p < storage_ || p >= storage_ + total_) return false;
        // offset % stride == 0 for a 32-bit offset, by one multiplication with
        // the stride's rounded-up inverse in 64-bit fixed point.
        return uint64_t{static_cast<uint32_t>(p - storage_)} * stride_inverse_ <=
               stride_inverse_ - 1;
    }
    void Compact();

    bool ready() const { return ready_; }
    uint32_t stride() const { return stride_; }
    uint32_t capacity() const { return capacity_; }
    uint32_t used() const { return used_; }
    uint32_t peak() const { return peak_; }
    void* top() const { return top_; }
    void* storage() const { return storage_; }

private:
    // Links are copied in and out with memcpy: an element's size need not
    // keep them word-aligned.
    struct Links {
        uint8_t* next;  // toward the tail
        uint8_t* prev;  // toward the head
    };
    Links ReadLinks(const uint8_t* element) const {
        Links links;
        std::memcpy(&links, element + link_offset_, sizeof(links));
        return links;
    }
    void WriteLinks(uint8_t* element, const Links& links) {
        std::memcpy(element + link_offset_, &links, sizeof(links));
    }
    void WriteNext(uint8_t* element, uint8_t* next) {
        std::memcpy(element + link_offset_ + offsetof(Links, next), &next, sizeof(next));
    }
    void PopTail() {
        free_tail_ = ReadLinks(free_tail_).prev;
        if (free_tail_ == nullptr) {
            free_head_ = nullptr;
        } else {
            WriteNext(free_tail_, nullptr);
        }
    }
    void LowerTop();

    bool ready_ = false;
    AllocationInterface* owner_ = nullptr;
    uint32_t stride_ = 0;
    uint32_t total_ = 0;
    uint32_t capacity_ = 0;
    uint32_t used_ = 0;
    uint32_t peak_ = 0;
    uint8_t* storage_ = nullptr;
    uint8_t* scratch_ = nullptr;
    uint8_t* free_head_ = nullptr;
    uint8_t* free_tail_ = nullptr;
    uint8_t* top_ = nullptr;
    bool preserving_ = false;
    uint32_t link_offset_ = 0;
    uint64_t stride_inverse_ = 0;  // 2^64 / stride, rounded up
};

}  // namespace game
