// The game's allocation entry points. GameNew/GameDelete are the game's
// operator new and delete: the Allocator with tag 0 while it exists, else the
// game heap. GameAlloc is the same test with a tag (dropped on the heap).
//
// These are not the process-wide ::operator new: replacing that would route
// the host, the runtime and the test framework through the game heap, which
// only exists between CreateGameHeap and DestroyGameHeap. Game classes opt in
// instead by deriving from GameAllocated (class-level operator new/delete), or
// use GameNewObject<T>/GameDeleteObject for a tagged object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#include "game/engine/memory/memory_constants.h"
#include "game/engine/memory/memory_tag.h"

namespace game {

void* GameNew(uint32_t size);
void GameDelete(void* block);
void* GameAlloc(uint32_t size, MemoryTag tag);
void GameFree(void* block);
// count x size zero-filled bytes with tag 0 from the Allocator (which must
// exist); null when the product does not fit 32 bits or the allocation fails.
void* GameCalloc(uint32_t count, uint32_t size);

// Base for game classes whose objects live in game memory: `new T(...)` takes
// tag 0, `new (tag) T(...)` another tag, `delete p` frees through GameDelete
// (write the tag typed, e.g. kMemoryTagDefault: a bare 0 would also name a place).
// A failed allocation makes the new-expression give null (no exception).
struct GameAllocated {
    static void* operator new(std::size_t size) noexcept { return AllocSized(size, 0); }
    static void* operator new(std::size_t size, MemoryTag tag) noexcept {
        return AllocSized(size, tag);
    }
    // Construction in memory the caller already has.
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void* block) noexcept { GameDelete(block); }
    static void operator delete(void* block, MemoryTag) noexcept { GameDelete(block); }
    static void operator delete(void*, void*) noexcept {}

private:
    static void* AllocSized(std::size_t size, MemoryTag tag) noexcept {
        return size > UINT32_MAX ? nullptr : GameAlloc(static_cast<uint32_t>(size), tag);
    }
};

// For types that do not derive from GameAllocated (records, third-party types).
// Null when the allocation fails. Free with GameDeleteObject on the same type.
template <class T, class... Args>
T* GameNewObject(MemoryTag tag, Args&&... args) {
    static_assert(alignof(T) <= kGameHeapAlignment, "game memory is only word-aligned");
    static_assert(sizeof(T) <= UINT32_MAX);
    void* block = GameAlloc(static_cast<uint32_t>(sizeof(T)), tag);
    if (block == nullptr) return nullptr;
    try {
        return new (block) T(std::forward<Args>(args)...);
    } catch (...) {
        GameFree(block);
        throw;
    }
}

template <class T>
void GameDeleteObject(T* object) {
    if (object == nullptr) return;
    void* block = object;
    // A base-class pointer of a polymorphic object need not be the block start.
    if constexpr (std::is_polymorphic_v<T>) block = dynamic_cast<void*>(object);
    object->~T();
    GameFree(block);
}

}  // namespace game
