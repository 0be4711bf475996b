// Free elements are linked oldest (head) to newest (tail); Alloc takes the
// tail.
#include "game/engine/memory/strided_array.h"

#include <cstring>

namespace game {

StridedArray::~StridedArray() { Release(); }

bool StridedArray::Init(uint32_t element_size, uint32_t count, MemoryTag tag,
                        AllocationInterface* owner) {
    Release();
    owner_ = owner;
    const uint64_t stride = uint64_t{element_size} + (preserving_ ? kLinkBytes : 0);
    ready_ = owner != nullptr && stride >= kLinkBytes && count != 0;
    // The array size is asked for in 32 bits.
    const uint64_t total = stride * count;
    const uint64_t asked = total + (preserving_ ? stride : 0);
    if (ready_ && asked > UINT32_MAX) ready_ = false;
    if (ready_) {
        stride_ = static_cast<uint32_t>(stride);
        stride_inverse_ = UINT64_MAX / stride_ + 1;
        capacity_ = count;
        used_ = peak_ = 0;
        free_head_ = free_tail_ = top_ = nullptr;
        link_offset_ = stride_ - kLinkBytes;
        total_ = static_cast<uint32_t>(total);
        storage_ = static_cast<uint8_t*>(owner_->Alloc(static_cast<uint32_t>(asked), tag));
        if (storage_ != nullptr && preserving_) scratch_ = storage_ + total_;
        ready_ = storage_ != nullptr;
    }
    if (!ready_) Release();
    return ready_;
}

void StridedArray::Release() {
    if (storage_ != nullptr) {
        owner_->Free(storage_);
        storage_ = nullptr;
    }
    scratch_ = nullptr;
    capacity_ = used_ = peak_ = total_ = stride_ = link_offset_ = 0;
    stride_inverse_ = 0;
    free_head_ = free_tail_ = top_ = nullptr;
}

// Free elements at the top of the range drop out of it (and off the list).
void StridedArray::LowerTop() {
    while (top_ > storage_) {
        top_ -= stride_;
        if (free_tail_ == nullptr || free_tail_ < top_) return;
        PopTail();
    }
}

void* StridedArray::At(int32_t index) const { return storage_ + int64_t{index} * stride_; }

void StridedArray::FreeAt(int32_t index) { Free(At(index)); }

void StridedArray::Compact() {
    while (free_head_ != nullptr) {
        uint8_t* hole = free_head_;
        free_head_ = ReadLinks(hole).next;
        if (free_head_ != nullptr) {
            Links links = ReadLinks(free_head_);
            links.prev = nullptr;
            WriteLinks(free_head_, links);
        } else {
            free_tail_ = nullptr;
        }
        if (hole == top_) {
            // The hole is the top itself: nothing to move.
        } else if (preserving_) {
            std::memcpy(scratch_, hole, stride_);
            std::memcpy(hole, top_, stride_);
            std::memcpy(top_, scratch_, stride_);
        } else {
            std::memcpy(hole, top_, stride_);
        }
        LowerTop();
    }
}

}  // namespace game
