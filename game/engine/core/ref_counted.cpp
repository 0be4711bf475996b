#include "game/engine/core/ref_counted.h"

namespace game {

int32_t RefCounted::AddRef() { return ++count_; }

int32_t RefCounted::Release() {
    if (--count_ == 0) {
        delete this;
        return 0;
    }
    return count_;
}

void RefCounted::SetMark() { mark_ = count_; }

void RefCounted::SweepMark() {
    const int32_t was = mark_;
    mark_ = 0;
    if (was == 0) delete this;
}

}  // namespace game
