// MutexLock: holds a Mutex for a scope. A null mutex (a container used
// before its Init made one, by its creating thread alone) locks nothing, and
// a failed wait leaves the lock not held. Lockable (lock/unlock), so a
// condition variable's waiters can sleep on it.
#pragma once

#include "game/engine/core/mutex.h"

namespace game {

class MutexLock {
public:
    explicit MutexLock(Mutex* mutex) : mutex_(mutex) { lock(); }
    ~MutexLock() { unlock(); }
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

    void lock() { locked_ = mutex_ != nullptr && mutex_->Lock(); }
    void unlock() {
        if (locked_) mutex_->Unlock();
        locked_ = false;
    }

private:
    Mutex* mutex_;
    bool locked_ = false;
};

}  // namespace game
