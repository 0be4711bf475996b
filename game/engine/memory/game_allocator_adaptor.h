// Standard containers in game memory. GameAllocatorAdaptor<T, Tag> is a
// std-compatible allocator that takes its blocks from GameAlloc with a fixed
// tag (the Allocator while it exists, else the game heap), for containers of
// a fixed element type:
//   std::vector<Pad, GameAllocatorAdaptor<Pad>> pads;
// GameMemoryResource<Tag> is the same as a std::pmr::memory_resource, for
// pmr containers and as the upstream of arenas. Both throw std::bad_alloc
// when game memory runs out, as standard allocators do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <new>

#include "game/engine/memory/game_alloc.h"
#include "game/engine/memory/memory_constants.h"
#include "game/engine/memory/memory_tag.h"

namespace game {

template <class T, MemoryTag Tag = kMemoryTagContainer>
class GameAllocatorAdaptor {
public:
    static_assert(alignof(T) <= kGameHeapAlignment, "game memory is only word-aligned");

    using value_type = T;
    template <class U>
    struct rebind {
        using other = GameAllocatorAdaptor<U, Tag>;
    };

    GameAllocatorAdaptor() noexcept = default;
    template <class U>
    GameAllocatorAdaptor(const GameAllocatorAdaptor<U, Tag>&) noexcept {}

    T* allocate(std::size_t count) {
        // The Allocator takes 32-bit sizes; a larger request is refused whole.
        if (count == 0 || count > UINT32_MAX / sizeof(T)) throw std::bad_alloc();
        void* block = GameAlloc(static_cast<uint32_t>(count * sizeof(T)), Tag);
        if (block == nullptr) throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* block, std::size_t) noexcept { GameFree(block); }

    template <class U>
    bool operator==(const GameAllocatorAdaptor<U, Tag>&) const noexcept {
        return true;
    }
};

template <MemoryTag Tag = kMemoryTagContainer>
class GameMemoryResource final : public std::pmr::memory_resource {
public:
    // The one resource of this tag; it holds no state of its own.
    static GameMemoryResource* Get() {
        static GameMemoryResource resource;
        return &resource;
    }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        if (alignment <= kGameHeapAlignment) return Take(bytes);
        if (alignment > UINT32_MAX / 2 || bytes > UINT32_MAX - alignment) throw std::bad_alloc();
        // Game memory is only word-aligned: take room to align the block and
        // keep where it really starts in the word before it.
        uintptr_t start = reinterpret_cast<uintptr_t>(Take(bytes + alignment));
        const uintptr_t aligned = (start + sizeof(void*) + alignment - 1) & ~(alignment - 1);
        reinterpret_cast<uintptr_t*>(aligned)[-1] = start;
        return reinterpret_cast<void*>(aligned);
    }

    void do_deallocate(void* block, std::size_t, std::size_t alignment) override {
        if (alignment > kGameHeapAlignment) {
            block = reinterpret_cast<void*>(static_cast<uintptr_t*>(block)[-1]);
        }
        GameFree(block);
    }

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    static void* Take(std::size_t bytes) {
        if (bytes > UINT32_MAX) throw std::bad_alloc();
        // The Allocator answers a size of 0 with null; a resource must not.
        void* block = GameAlloc(bytes == 0 ? 1 : static_cast<uint32_t>(bytes), Tag);
        if (block == nullptr) throw std::bad_alloc();
        return block;
    }
};

}  // namespace game
