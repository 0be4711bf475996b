// The tagged Allocator: one process-wide instance behind Allocator::Get().
// Small requests of the default and container tags come from six fixed-size
// pools, tags of the snapshot kind from one region that can be copied out and
// back in as a whole, everything else from the game heap or physical memory
// (the kind table is in memory_constants.h). Alloc and Free are serialised by
// the allocator's own lock; any block, wherever it came from, may be freed
// through Free. Its own object, pools and region come from the game heap
// directly, so it never calls itself. The lock is a platform mutant with a
// fast path for the thread that built the allocator (allocator_lock.h); the
// engine's Mutex wraps the same mutant calls but lives in game memory, which
// this class provides.
#pragma once

#include <array>
#include <cstdint>

#include "game/engine/memory/allocation_interface.h"
#include "game/engine/memory/allocator_lock.h"
#include "game/engine/memory/memory_constants.h"
#include "game/engine/memory/memory_tag.h"

namespace game {

class StridedArray;
class SubHeap;

class Allocator final : public AllocationInterface {
public:
    // The singleton; null before Create and after Destroy.
    static Allocator* Get() { return instance_; }  // inline: every GameNew asks
    // Destroys any old instance, builds and initialises a new one on the game
    // heap; false (and no singleton) when that fails.
    static bool Create();
    static void Destroy();

    Allocator();
    virtual ~Allocator();
    Allocator(const Allocator&) = delete;
    Allocator& operator=(const Allocator&) = delete;

    // (Re)builds the pools, the region and the lock; undoes everything on failure.
    bool Init();
    void Shutdown();
    bool initialised() const { return initialised_; }

    void* Alloc(uint32_t size, MemoryTag tag) override;
    void* Realloc(void* block, uint32_t size, MemoryTag tag) override;
    void Free(void* block) override;
    // Usable size of a block: a pool's block size, the region's or heap's
    // recorded size, or the platform's size of a physical allocation. 0 for null.
    uint32_t GetSize(const void* block) const;

    // Once per frame: clears the pool-failed flags.
    void Update();
    // Whether pool i refused a request since the last Update (or Init).
    bool PoolFailed(uint32_t pool) const { return pool_failed_[pool] != 0; }

    // Snapshot region image: its length, and copies out and in (clamped to it).
    uint32_t QueryHeap() const;
    void SaveRegionImage(void* destination, uint32_t length) const;
    void RestoreRegionImage(const void* source, uint32_t length);

    static uint32_t TagKind(MemoryTag tag);

    // Read-only views for diagnostics and tests.
    const StridedArray* pool(uint32_t i) const { return pools_[i]; }
    const SubHeap* region() const { return region_; }

private:
    void* AllocFallback(uint32_t size, uint32_t kind);
    void FreeFallback(void* block);
    // The pool that holds block, or null; remembered as the last pool.
    StridedArray* FindPool(const void* block);

    static Allocator* instance_;

    bool initialised_ = false;
    std::array<StridedArray*, kAllocatorPoolCount> pools_{};
    std::array<uint8_t, kAllocatorPoolCount> pool_failed_{};
    uint32_t last_pool_ = 0;  // the pool a block last came from or went to
    SubHeap* region_ = nullptr;
    AllocatorLock lock_;
};

}  // namespace game
