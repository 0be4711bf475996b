// GameHeap: the game's general-purpose block allocator, a two-level
// segregated-fit (TLSF) allocator that runs inside one memory region given to
// it. Its control record (bitmaps and list heads) sits at the region's start
// and the pool handle is that start, so a copy of the region is a copy of the
// heap. Allocation, release and resize take constant time. No lock: users
// serialise their calls.
#pragma once

#include <cstdint>

namespace game {

class GameHeap {
public:
    // walker (payload, payload size, used, user) for every block in address order.
    using Walker = void (*)(void* payload, uint32_t size, bool used, void* user);

    // Builds a heap over memory (which must be word-aligned). Null, with a
    // message on stdout, when the usable size would fall outside
    // [kMinBlockPayload, kMaxBlockSize].
    static GameHeap* Create(void* memory, uint32_t bytes);
    // Bytes of a region that the heap itself uses.
    static uint32_t Overhead();

    // Null for 0, for kMaxBlockSize or more, or when no free block fits.
    void* AllocBlock(uint32_t size);
    // Null is ignored. Foreign pointers and double frees are not detected.
    void FreeBlock(void* payload);
    // Null payload allocates; size 0 frees and gives null; grows in place into a
    // free neighbour when it can; on failure gives null and keeps the block.
    void* ReallocBlock(void* payload, uint32_t size);
    // Usable size recorded for a payload; 0 for null.
    static uint32_t BlockSize(const void* payload);

    // A null walker prints every block (PrintBlock).
    void Walk(Walker walker, void* user) const;
    static void PrintBlock(void* payload, uint32_t size, bool used, void* user);

    // Walks blocks and free lists and checks that they agree: physical links,
    // free flags, no two free neighbours, every free block in the list its
    // size maps to, bitmaps matching the lists. For tests and debugging.
    bool CheckConsistency() const;

    // Opaque: their layout belongs to the implementation.
    struct Block;
    struct Control;

private:
    GameHeap() = delete;
    Control* control();
    const Control* control() const;
};

}  // namespace game
