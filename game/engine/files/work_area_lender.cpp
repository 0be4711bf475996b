#include "game/engine/files/work_area_lender.h"

#include "game/engine/core/mutex.h"
#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_alloc.h"
#include "game/engine/memory/memory_tag.h"
#include "game/engine/memory/strided_array.h"

namespace game {

WorkAreaLender::~WorkAreaLender() { ShutdownWorkArea(); }

bool WorkAreaLender::InitWorkArea(uint32_t size) {
    ShutdownWorkArea();
    work_area_pool_ = GameNewObject<StridedArray>(kMemoryTagDefault);
    work_area_lock_ = Mutex::Create();
    return work_area_pool_ != nullptr && work_area_lock_ != nullptr &&
           work_area_pool_->Init(size, 1, kMemoryTagFileData, Allocator::Get());
}

void WorkAreaLender::ShutdownWorkArea() {
    if (work_area_pool_ != nullptr) {
        GameDeleteObject(work_area_pool_);
        work_area_pool_ = nullptr;
    }
    delete work_area_lock_;
    work_area_lock_ = nullptr;
}

void* WorkAreaLender::AcquireWorkArea() {
    if (work_area_pool_ == nullptr || work_area_lock_ == nullptr) return nullptr;
    work_area_lock_->Lock();
    void* area = work_area_pool_->Alloc();
    work_area_lock_->Unlock();
    return area;
}

void WorkAreaLender::ReleaseWorkArea(void* area) {
    if (work_area_pool_ == nullptr || work_area_lock_ == nullptr) return;
    work_area_lock_->Lock();
    work_area_pool_->Free(area);
    work_area_lock_->Unlock();
}

}  // namespace game
