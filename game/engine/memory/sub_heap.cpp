#include "game/engine/memory/sub_heap.h"

#include <cstring>

#include "game/engine/memory/game_heap.h"
#include "game/engine/memory/memory_tag.h"

namespace game {

namespace {

// Nothing reads these; they are kept for a debugger.
uint32_t g_largest_request = 0;
uint32_t g_largest_request_count = 0;

void IgnoreBlock(void*, uint32_t, bool, void*) {}

void AddUsed(void*, uint32_t size, bool used, void* user) {
    if (used) *static_cast<uint32_t*>(user) += size;
}

}  // namespace

SubHeap::~SubHeap() { Shutdown(); }

uint32_t SubHeap::LargestRequest() { return g_largest_request; }
uint32_t SubHeap::LargestRequestCount() { return g_largest_request_count; }

bool SubHeap::Init(uint32_t size) {
    Shutdown();
    region_ = owner_->Alloc(size, kMemoryTagDefault);
    capacity_ = size;
    ready_ = region_ != nullptr;
    if (ready_) {
        std::memset(region_, 0, size);
        pool_ = GameHeap::Create(region_, size);
        ready_ = pool_ != nullptr;
    }
    return ready_;
}

void SubHeap::Shutdown() {
    // A leak walk without output, as the game had.
    if (used_ != 0 && pool_ != nullptr) pool_->Walk(&IgnoreBlock, nullptr);
    pool_ = nullptr;
    if (region_ != nullptr) {
        owner_->Free(region_);
        region_ = nullptr;
    }
    Reset();
}

void* SubHeap::Alloc(uint32_t size) {
    void* payload = pool_->AllocBlock(size);
    if (size > g_largest_request) {
        g_largest_request = size;
        g_largest_request_count = 0;
    }
    if (size == g_largest_request) ++g_largest_request_count;
    if (payload != nullptr) {
        used_ += GameHeap::BlockSize(payload);
        if (used_ > peak_) peak_ = used_;
    }
    return payload;
}

void SubHeap::Free(void* payload) {
    used_ -= GameHeap::BlockSize(payload);
    pool_->FreeBlock(payload);
}

uint32_t SubHeap::BlockSize(const void* payload) const { return GameHeap::BlockSize(payload); }

void SubHeap::Reset() {
    capacity_ = used_ = peak_ = 0;
    ready_ = false;
}

void SubHeap::RecountUsed() {
    uint32_t sum = 0;
    pool_->Walk(&AddUsed, &sum);
    used_ = sum;
    if (used_ > peak_) peak_ = used_;
}

void SubHeap::Restore(const void* source, uint32_t byte_count) {
    std::memcpy(region_, source, byte_count < capacity_ ? byte_count : capacity_);
    RecountUsed();
}

void SubHeap::Snapshot(void* destination, uint32_t byte_count) const {
    std::memcpy(destination, region_, byte_count < capacity_ ? byte_count : capacity_);
}

}  // namespace game
