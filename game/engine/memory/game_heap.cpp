// Two-level segregated fit over one region. A block header is the previous
// block's back-pointer (only meaningful while that block is free; it occupies
// the last word of that block's payload) followed by a size word whose low
// bits say whether this block and the one before it are free. A free block
// keeps its list links in the first two words of its payload. Empty lists are
// null; nothing is shared between heaps.
#include "game/engine/memory/game_heap.h"

#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "game/engine/memory/memory_constants.h"

namespace game {

struct GameHeap::Block {
    Block* prevPhysical;
    uintptr_t sizeWord;
    Block* nextFree;  // payload starts here
    Block* prevFree;
};

struct GameHeap::Control {
    uint32_t firstLevelBitmap;
    uint32_t secondLevelBitmaps[kFirstLevelCount];
    Block* heads[kFirstLevelCount][kSecondLevelCount];
    uint8_t* end;   // one past the region
    uintptr_t pad;  // keeps the first block's back-pointer off the control record
};

namespace {

using Block = GameHeap::Block;

constexpr uintptr_t kFreeBit = 1;
constexpr uintptr_t kPrevFreeBit = 2;
constexpr uintptr_t kFlagBits = kFreeBit | kPrevFreeBit;
constexpr std::size_t kPayloadOffset = offsetof(Block, nextFree);
constexpr std::size_t kWord = sizeof(void*);

static_assert(kPayloadOffset == 2 * kWord);
static_assert(kBlockOverhead == kWord && kMinBlockPayload == 3 * kWord);

uint32_t SizeOf(const Block* b) { return static_cast<uint32_t>(b->sizeWord & ~kFlagBits); }
bool IsFree(const Block* b) { return (b->sizeWord & kFreeBit) != 0; }
bool IsPrevFree(const Block* b) { return (b->sizeWord & kPrevFreeBit) != 0; }
void SetSize(Block* b, uint32_t size) { b->sizeWord = size | (b->sizeWord & kFlagBits); }
void SetFree(Block* b, bool on) {
    b->sizeWord = on ? b->sizeWord | kFreeBit : b->sizeWord & ~kFreeBit;
}
void SetPrevFree(Block* b, bool on) {
    b->sizeWord = on ? b->sizeWord | kPrevFreeBit : b->sizeWord & ~kPrevFreeBit;
}

uint8_t* PayloadOf(Block* b) { return reinterpret_cast<uint8_t*>(b) + kPayloadOffset; }
Block* BlockOf(const void* payload) {
    return reinterpret_cast<Block*>(const_cast<uint8_t*>(static_cast<const uint8_t*>(payload)) -
                                    kPayloadOffset);
}
// The next block's header starts at the last word of this payload.
Block* NextPhysical(Block* b) { return reinterpret_cast<Block*>(PayloadOf(b) + SizeOf(b) - kWord); }
Block* HeaderAt(uint8_t* address) { return reinterpret_cast<Block*>(address); }

struct Index {
    uint32_t fl;
    uint32_t sl;
};

int HighBit(uint32_t value) { return 31 - std::countl_zero(value); }

Index InsertMapping(uint32_t size) {
    if (size < kSmallBlockSize) return {0, size / kGameHeapAlignment};
    const int h = HighBit(size);
    return {static_cast<uint32_t>(h) - (kFirstLevelShift - 1),
            (size >> (h - kSecondLevelLog2)) - kSecondLevelCount};
}

// Rounds the request up to the next class boundary so any block of the found
// class fits it.
Index SearchMapping(uint32_t size) {
    if (size >= kSmallBlockSize) size += (1u << (HighBit(size) - kSecondLevelLog2)) - 1;
    return InsertMapping(size);
}

uint32_t AdjustRequest(uint32_t size) {
    if (size == 0 || size >= kMaxBlockSize) return 0;
    const uint32_t rounded = (size + kGameHeapAlignment - 1) & ~(kGameHeapAlignment - 1);
    return rounded < kMinBlockPayload ? kMinBlockPayload : rounded;
}

}  // namespace

GameHeap::Control* GameHeap::control() { return reinterpret_cast<Control*>(this); }
const GameHeap::Control* GameHeap::control() const {
    return reinterpret_cast<const Control*>(this);
}

namespace {

using Control = GameHeap::Control;

void RemoveFree(Control* c, Block* b) {
    const Index i = InsertMapping(SizeOf(b));
    if (b->nextFree) b->nextFree->prevFree = b->prevFree;
    if (b->prevFree) b->prevFree->nextFree = b->nextFree;
    if (c->heads[i.fl][i.sl] == b) {
        c->heads[i.fl][i.sl] = b->nextFree;
        if (b->nextFree == nullptr) {
            c->secondLevelBitmaps[i.fl] &= ~(1u << i.sl);
            if (c->secondLevelBitmaps[i.fl] == 0) c->firstLevelBitmap &= ~(1u << i.fl);
        }
    }
}

void InsertFree(Control* c, Block* b) {
    const Index i = InsertMapping(SizeOf(b));
    Block* head = c->heads[i.fl][i.sl];
    b->prevFree = nullptr;
    b->nextFree = head;
    if (head) head->prevFree = b;
    c->heads[i.fl][i.sl] = b;
    c->firstLevelBitmap |= 1u << i.fl;
    c->secondLevelBitmaps[i.fl] |= 1u << i.sl;
}

// Takes the first block of the lowest non-empty class that fits size.
Block* LocateFree(Control* c, uint32_t size) {
    Index i = SearchMapping(size);
    if (i.fl >= kFirstLevelCount) return nullptr;
    uint32_t candidates = c->secondLevelBitmaps[i.fl] & (~0u << i.sl);
    if (candidates == 0) {
        const uint32_t rows = c->firstLevelBitmap & (~0u << i.fl << 1);
        if (rows == 0) return nullptr;
        i.fl = static_cast<uint32_t>(std::countr_zero(rows));
        candidates = c->secondLevelBitmaps[i.fl];
    }
    i.sl = static_cast<uint32_t>(std::countr_zero(candidates));
    Block* b = c->heads[i.fl][i.sl];
    RemoveFree(c, b);
    return b;
}

// Splits the tail off a block of at least adjusted + kMinSplitRemainder bytes
// and returns it, free, with its successor told so. The tail's back-pointer is
// not written: it is the last word of the kept payload.
Block* SplitTail(Block* b, uint32_t adjusted) {
    Block* tail = HeaderAt(PayloadOf(b) + adjusted - kWord);
    tail->sizeWord = (SizeOf(b) - adjusted - kBlockOverhead) | kFreeBit;
    SetSize(b, adjusted);
    Block* after = NextPhysical(tail);
    after->prevPhysical = tail;
    SetPrevFree(after, true);
    return tail;
}

// Absorbs the free block behind b (already out of its list) into b.
void AbsorbNext(Block* b, Block* next) {
    SetSize(b, SizeOf(b) + SizeOf(next) + kBlockOverhead);
    NextPhysical(b)->prevPhysical = b;
}

}  // namespace

uint32_t GameHeap::Overhead() { return sizeof(Control) + 3 * kWord; }

GameHeap* GameHeap::Create(void* memory, uint32_t bytes) {
    bytes &= ~(kGameHeapAlignment - 1);
    const uint64_t usable = bytes > Overhead() ? bytes - Overhead() : 0;
    if (usable < kMinBlockPayload || usable > kMaxBlockSize) {
        std::printf("GameHeap: pool size must lie between %u and %u bytes\n",
                    Overhead() + kMinBlockPayload, Overhead() + kMaxBlockSize);
        return nullptr;
    }
    if (memory == nullptr || reinterpret_cast<uintptr_t>(memory) % kGameHeapAlignment != 0) {
        return nullptr;
    }
    auto* c = static_cast<Control*>(memory);
    std::memset(c, 0, sizeof(Control));
    c->end = static_cast<uint8_t*>(memory) + bytes;

    Block* first = HeaderAt(static_cast<uint8_t*>(memory) + sizeof(Control));
    first->sizeWord = static_cast<uint32_t>(usable) | kFreeBit;
    Block* last = NextPhysical(first);
    last->prevPhysical = first;
    last->sizeWord = kPrevFreeBit;  // size 0, used
    InsertFree(c, first);
    return static_cast<GameHeap*>(memory);
}

void* GameHeap::AllocBlock(uint32_t size) {
    const uint32_t adjusted = AdjustRequest(size);
    if (adjusted == 0) return nullptr;
    Block* b = LocateFree(control(), adjusted);
    if (b == nullptr) return nullptr;
    if (SizeOf(b) >= adjusted + kMinSplitRemainder) {
        Block* tail = SplitTail(b, adjusted);
        SetPrevFree(tail, true);
        InsertFree(control(), tail);
    }
    SetPrevFree(NextPhysical(b), false);
    SetFree(b, false);
    return PayloadOf(b);
}

void GameHeap::FreeBlock(void* payload) {
    if (payload == nullptr) return;
    Block* b = BlockOf(payload);
    SetFree(b, true);
    Block* next = NextPhysical(b);
    next->prevPhysical = b;
    SetPrevFree(next, true);
    if (IsPrevFree(b)) {
        Block* prev = b->prevPhysical;
        RemoveFree(control(), prev);
        AbsorbNext(prev, b);
        b = prev;
    }
    if (IsFree(next)) {
        RemoveFree(control(), next);
        AbsorbNext(b, next);
    }
    InsertFree(control(), b);
}

void* GameHeap::ReallocBlock(void* payload, uint32_t size) {
    if (payload != nullptr && size == 0) {
        FreeBlock(payload);
        return nullptr;
    }
    if (payload == nullptr) return AllocBlock(size);
    if (size >= kMaxBlockSize) return nullptr;

    Block* b = BlockOf(payload);
    const uint32_t current = SizeOf(b);
    Block* next = NextPhysical(b);
    const uint64_t combined = uint64_t{current} + SizeOf(next) + kBlockOverhead;
    const uint32_t adjusted = AdjustRequest(size);
    if (adjusted > current && (!IsFree(next) || adjusted > combined)) {
        void* moved = AllocBlock(size);
        if (moved == nullptr) return nullptr;
        std::memcpy(moved, payload, current < size ? current : size);
        FreeBlock(payload);
        return moved;
    }
    if (adjusted > current) {
        RemoveFree(control(), next);
        AbsorbNext(b, next);
        SetPrevFree(NextPhysical(b), false);
    }
    if (SizeOf(b) >= adjusted + kMinSplitRemainder) {
        Block* tail = SplitTail(b, adjusted);
        Block* after = NextPhysical(tail);
        if (IsFree(after)) {
            RemoveFree(control(), after);
            AbsorbNext(tail, after);
        }
        InsertFree(control(), tail);
    }
    return payload;
}

uint32_t GameHeap::BlockSize(const void* payload) {
    return payload == nullptr ? 0 : SizeOf(BlockOf(payload));
}

void GameHeap::Walk(Walker walker, void* user) const {
    if (walker == nullptr) walker = &GameHeap::PrintBlock;
    auto* c = const_cast<Control*>(control());
    for (Block* b = HeaderAt(reinterpret_cast<uint8_t*>(c) + sizeof(Control)); SizeOf(b) != 0;
         b = NextPhysical(b)) {
        walker(PayloadOf(b), SizeOf(b), !IsFree(b), user);
    }
}

void GameHeap::PrintBlock(void* payload, uint32_t size, bool used, void* /*user*/) {
    std::printf("%p %s 0x%x\n", payload, used ? "used" : "free", size);
}

bool GameHeap::CheckConsistency() const {
    auto* c = const_cast<Control*>(control());
    uint8_t* const begin = reinterpret_cast<uint8_t*>(c) + sizeof(Control);
    uint32_t free_blocks = 0;
    Block* prev = nullptr;
    Block* b = HeaderAt(begin);
    while (true) {
        auto* at = reinterpret_cast<uint8_t*>(b);
        if (at < begin || at + kPayloadOffset > c->end) return false;
        const bool prev_free = prev != nullptr && IsFree(prev);
        if (IsPrevFree(b) != prev_free) return false;
        if (prev_free && (b->prevPhysical != prev || IsFree(b))) return false;
        if (SizeOf(b) == 0) break;
        if (SizeOf(b) % kGameHeapAlignment != 0 || SizeOf(b) < kMinBlockPayload) return false;
        if (IsFree(b)) ++free_blocks;
        prev = b;
        b = NextPhysical(b);
    }
    if (reinterpret_cast<uint8_t*>(b) + kPayloadOffset != c->end || IsFree(b)) return false;

    uint32_t listed = 0;
    for (uint32_t fl = 0; fl < kFirstLevelCount; ++fl) {
        if (((c->firstLevelBitmap >> fl) & 1) != (c->secondLevelBitmaps[fl] != 0)) return false;
        for (uint32_t sl = 0; sl < kSecondLevelCount; ++sl) {
            Block* head = c->heads[fl][sl];
            if (((c->secondLevelBitmaps[fl] >> sl) & 1) != (head != nullptr)) return false;
            Block* before = nullptr;
            for (Block* f = head; f != nullptr; before = f, f = f->nextFree) {
                auto* at = reinterpret_cast<uint8_t*>(f);
                if (at < begin || at >= c->end || !IsFree(f) || f->prevFree != before) return false;
                const Index i = InsertMapping(SizeOf(f));
                if (i.fl != fl || i.sl != sl) return false;
                if (++listed > free_blocks) return false;
            }
        }
    }
    return listed == free_blocks;
}

}  // namespace game
