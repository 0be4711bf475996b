#include "game/render/resources/handle_table.h"

#include <iterator>

#include "game/engine/core/mutex_lock.h"
#include "game/engine/files/resource_name.h"
#include "game/render/resources/resource_handle.h"
#include "game/render/resources/resources_constants.h"

namespace game {

namespace {

std::string FindKey(const char* name) {
    char buffer[kFindNameBufferSize];
    NormalizeResourceNameCopy(name, buffer, kFindNameBufferSize);
    return buffer;
}

std::string FullKey(const ResourceHandle* object) {
    std::string key;
    NormalizeResourceName(object->name(), key);
    return key;
}

}  // namespace

HandleTable::~HandleTable() { Clear(); }

bool HandleTable::Init() {
    if (mutex_ == nullptr) mutex_ = Mutex::Create();
    ready_ = mutex_ != nullptr;
    if (!ready_) Shutdown();
    return ready_;
}

ResourceHandle* HandleTable::EntryObject(int32_t id) const {
    if (static_cast<uint32_t>(id) >= entries_.size()) return nullptr;
    return entries_[static_cast<size_t>(id)].object;
}

bool HandleTable::Frozen(const ResourceHandle* object) const {
    return pinned_ && !object->pinExempt() && object->mark() != 0;
}

ResourceHandle* HandleTable::Get(int32_t id) {
    MutexLock lock(mutex_);
    return EntryObject(id);
}

bool HandleTable::pinned() {
    MutexLock lock(mutex_);
    return pinned_;
}

uint32_t HandleTable::entryCount() {
    MutexLock lock(mutex_);
    return static_cast<uint32_t>(entries_.size());
}

int32_t HandleTable::Find(const char* name) {
    const std::string key = FindKey(name);
    MutexLock lock(mutex_);
    const auto found = names_.find(key);
    return found != names_.end() ? found->second : -1;
}

int32_t HandleTable::AddRefLocked(int32_t id) {
    ResourceHandle* object = EntryObject(id);
    if (object == nullptr) return 0;
    if (Frozen(object)) return object->count();
    return object->AddRef();
}

int32_t HandleTable::AddRef(int32_t id) {
    MutexLock lock(mutex_);
    return AddRefLocked(id);
}

int32_t HandleTable::Release(int32_t id) {
    MutexLock lock(mutex_);
    ResourceHandle* object = EntryObject(id);
    if (object == nullptr) return 0;
    if (Frozen(object)) return object->count();
    if (object->count() == 1) {
        // Only its own name: after UnpinAll a newer object may hold the name.
        const auto named = names_.find(FullKey(object));
        if (named != names_.end() && named->second == id) names_.erase(named);
        IdPair& entry = entries_[static_cast<size_t>(id)];
        entry.object = nullptr;
        entry.link = freeHead_;
        freeHead_ = id;
    }
    return object->Release();
}

int32_t HandleTable::AddLocked(ResourceHandle* object) {
    const std::string key = FullKey(object);
    int32_t id = freeHead_;
    if (id != -1) {
        IdPair& entry = entries_[static_cast<size_t>(id)];
        freeHead_ = entry.link;
        entry = IdPair{-1, object};
    } else {
        id = static_cast<int32_t>(entries_.size());
        entries_.push_back(IdPair{-1, object});
    }
    names_.emplace(key, id);
    if (pinned_ && pinNew_) object->SetMark();
    return id;
}

int32_t HandleTable::Add(ResourceHandle* object) {
    MutexLock lock(mutex_);
    return AddLocked(object);
}

int32_t HandleTable::Acquire(const char* name, bool pinExempt) {
    return AcquireWith(name, pinExempt, [name](ResourceHandle* object) {
        return object->Load(name) && object->FinishLoad();
    });
}

int32_t HandleTable::AcquireWith(const char* name, bool pinExempt, const FillFunction& fill) {
    if (mutex_ == nullptr) return -1;
    const std::string key = FindKey(name);
    MutexLock lock(mutex_);
    const auto found = names_.find(key);
    if (found != names_.end()) return AddRefLocked(found->second) > 0 ? found->second : -1;

    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->done || it->key != key) continue;
        // A load that needs its own name would wait for itself.
        if (it->loader == std::this_thread::get_id()) return -1;
        PendingLoad& load = *it;
        ++load.waiters;
        loadDone_.wait(lock, [&load] { return load.done; });
        // The loader took this waiter's reference while it held the lock.
        const int32_t id = load.id;
        if (--load.waiters == 0) pending_.erase(it);
        return id;
    }

    const auto reservation =
        pending_.insert(pending_.end(), PendingLoad{key, std::this_thread::get_id()});
    lock.unlock();

    ResourceHandle* object = Create(pinExempt);
    const bool loaded = object != nullptr && fill(object);

    lock.lock();
    const int32_t id = loaded ? AddLocked(object) : -1;
    if (id != -1) {
        for (int32_t i = 0; i < reservation->waiters; ++i) AddRefLocked(id);
    }
    reservation->done = true;
    reservation->id = id;
    if (reservation->waiters == 0) pending_.erase(reservation);
    lock.unlock();
    loadDone_.notify_all();

    // A failed object never entered the table; its own release destroys it.
    if (!loaded && object != nullptr) object->Release();
    return id;
}

void HandleTable::PinAll() {
    MutexLock lock(mutex_);
    for (const auto& [key, id] : names_) {
        ResourceHandle* object = EntryObject(id);
        if (object != nullptr && !object->pinExempt()) object->SetMark();
    }
    pinned_ = true;
}

void HandleTable::UnpinAll() {
    MutexLock lock(mutex_);
    if (!pinned_) return;
    for (auto it = names_.begin(); it != names_.end();) {
        ResourceHandle* object = EntryObject(it->second);
        if (object == nullptr || object->pinExempt()) {
            ++it;
        } else if (object->mark() != 0) {
            object->SweepMark();  // clears the snapshot; a marked object survives
            ++it;
        } else {
            // Added while pinned without a snapshot: it leaves the index now
            // and is destroyed by its last Release, which also frees its id.
            it = names_.erase(it);
        }
    }
    pinned_ = false;
}

void HandleTable::Clear() {
    UnpinAll();
    names_.clear();
    entries_.clear();
    freeHead_ = -1;
    delete mutex_;
    mutex_ = nullptr;
    ready_ = false;
}

}  // namespace game
