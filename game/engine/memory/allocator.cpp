#include "game/engine/memory/allocator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>
#include <utility>

#include "game/engine/memory/game_heap.h"
#include "game/engine/memory/game_heap_state.h"
#include "game/engine/memory/strided_array.h"
#include "game/engine/memory/sub_heap.h"
#include "platform/xapi/memory/physical_memory.h"

namespace game {

Allocator* Allocator::instance_ = nullptr;

namespace {

// Builds a T in game-heap memory: the allocator's own parts never go through
// the allocator.
template <class T, class... Args>
T* NewOnGameHeap(Args&&... args) {
    void* memory = GameHeapAlloc(sizeof(T));
    return memory ? ::new (memory) T(std::forward<Args>(args)...) : nullptr;
}

template <class T>
void DeleteOnGameHeap(T*& object) {
    if (object == nullptr) return;
    object->~T();
    GameHeapFree(object);
    object = nullptr;
}

// The first pool whose blocks hold a request, by the request's bit width: with
// power-of-two block sizes in ascending order, a size fits a pool exactly when
// its rounded-up power of two does.
static_assert(std::is_sorted(kPoolBlockSizes.begin(), kPoolBlockSizes.end()) &&
                  std::all_of(kPoolBlockSizes.begin(), kPoolBlockSizes.end(),
                              [](uint32_t block) { return std::has_single_bit(block); }),
              "the pool choice by bit width needs ascending power-of-two block sizes");

constexpr std::array<uint8_t, 33> kFirstPoolByWidth = [] {
    std::array<uint8_t, 33> table{};
    for (uint32_t width = 0; width <= 32; ++width) {
        const uint64_t rounded = uint64_t{1} << width;
        uint8_t first = 0;
        while (first < kAllocatorPoolCount && kPoolBlockSizes[first] < rounded) ++first;
        table[width] = first;
    }
    return table;
}();

uint32_t FirstPoolFor(uint32_t size) {
    return kFirstPoolByWidth[std::bit_width(size > 0 ? size - 1 : 0u)];
}

}  // namespace

bool Allocator::Create() {
    Destroy();
    instance_ = NewOnGameHeap<Allocator>();
    if (instance_ == nullptr || !instance_->Init()) {
        Destroy();
        return false;
    }
    return true;
}

void Allocator::Destroy() { DeleteOnGameHeap(instance_); }

Allocator::Allocator() = default;

Allocator::~Allocator() { Shutdown(); }

bool Allocator::Init() {
    Shutdown();
    initialised_ = true;
    AllocationInterface* backing = &GetGameHeapAdapter();
    for (uint32_t i = 0; i < kAllocatorPoolCount && initialised_; ++i) {
        pool_failed_[i] = 0;
        pools_[i] = NewOnGameHeap<StridedArray>();
        initialised_ =
            pools_[i] != nullptr &&
            pools_[i]->Init(kPoolBlockSizes[i], kPoolBlockCounts[i], kMemoryTagDefault, backing);
    }
    if (initialised_) {
        region_ = NewOnGameHeap<SubHeap>(backing);
        initialised_ = region_ != nullptr && region_->Init(kSnapshotRegionBytes);
    }
    if (initialised_) initialised_ = lock_.Open();
    if (!initialised_) Shutdown();
    return initialised_;
}

void Allocator::Shutdown() {
    lock_.Close();
    DeleteOnGameHeap(region_);
    for (StridedArray*& pool : pools_) DeleteOnGameHeap(pool);
    initialised_ = false;
}

uint32_t Allocator::TagKind(MemoryTag tag) {
    return tag < kMemoryTagCount ? kTagKinds[tag] : kTagKindGameHeap;
}

void* Allocator::Alloc(uint32_t size, MemoryTag tag) {
    // A lock that cannot be taken serves nothing rather than racing.
    if (!lock_.Lock()) return nullptr;
    const uint32_t kind = TagKind(tag);
    void* result = nullptr;
    if (kind == kTagKindRegion) result = region_->Alloc(size);
    if (result == nullptr && (tag == kPoolTagA || tag == kPoolTagB)) {
        // Pools ascend in block size: start at the first one large enough.
        for (uint32_t i = FirstPoolFor(size); i < kAllocatorPoolCount; ++i) {
            result = pools_[i]->Take();
            if (result != nullptr) {
                last_pool_ = i;
                break;
            }
            pool_failed_[i] = 1;
        }
    }
    if (result == nullptr) result = AllocFallback(size, kind);
    lock_.Unlock();
    return result;
}

void* Allocator::AllocFallback(uint32_t size, uint32_t kind) {
    if (kind == kTagKindGameHeap) return GetGameHeapState().heap->AllocBlock(size);
    if (kind == kTagKindPhysical) {
        return xapi::XPhysicalAlloc(size, kPhysicalHighestAddress, kPhysicalAlignment,
                                    kPhysicalProtect);
    }
    return nullptr;
}

void Allocator::Free(void* block) {
    // A lock that cannot be taken keeps the block rather than racing.
    if (!lock_.Lock()) return;
    if (block != nullptr) {
        // Blocks tend to go back to the pool the last one came from: ask it
        // first. Pools and the region never overlap, so the order of the
        // tests does not change where a block goes.
        StridedArray* pool = pools_[last_pool_];
        if (pool->Contains(block)) {
            pool->GiveBack(block);
        } else if (region_->Contains(block)) {
            region_->Free(block);
        } else if ((pool = FindPool(block)) != nullptr) {
            pool->GiveBack(block);
        } else {
            // Pool and region storage lie inside the game heap's block, so
            // the address test comes last.
            FreeFallback(block);
        }
    }
    lock_.Unlock();
}

StridedArray* Allocator::FindPool(const void* block) {
    for (uint32_t i = 0; i < kAllocatorPoolCount; ++i) {
        if (pools_[i]->Contains(block)) {
            last_pool_ = i;
            return pools_[i];
        }
    }
    return nullptr;
}

void Allocator::FreeFallback(void* block) {
    if (IsOutsideGameHeap(block)) {
        xapi::XPhysicalFree(block);
    } else {
        GetGameHeapState().heap->FreeBlock(block);
    }
}

uint32_t Allocator::GetSize(const void* block) const {
    if (block == nullptr) return 0;
    if (region_->Contains(block)) return region_->BlockSize(block);
    for (const StridedArray* pool : pools_) {
        if (pool->Contains(block)) return pool->stride();
    }
    return FallbackBlockSize(block);
}

// Not atomic as a whole: each step takes the lock on its own.
void* Allocator::Realloc(void* block, uint32_t size, MemoryTag tag) {
    if (size == 0) {
        Free(block);
        return nullptr;
    }
    if (block == nullptr) return Alloc(size, tag);
    const uint32_t old_size = GetSize(block);
    if (size <= old_size) return block;  // blocks never shrink
    void* grown = Alloc(size, tag);
    if (grown == nullptr) return nullptr;
    std::memcpy(grown, block, old_size);
    Free(block);
    return grown;
}

void Allocator::Update() { pool_failed_.fill(0); }

uint32_t Allocator::QueryHeap() const { return region_->QuerySize(); }

void Allocator::SaveRegionImage(void* destination, uint32_t length) const {
    region_->Snapshot(destination, length);
}

void Allocator::RestoreRegionImage(const void* source, uint32_t length) {
    region_->Restore(source, length);
}

}  // namespace game
