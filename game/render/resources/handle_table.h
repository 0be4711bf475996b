// HandleTable: the registry through which the renderer's shared resources
// (and the sound system's) are shared by a small integer id. An index maps
// each object's normalised name (lower case, forward slashes) to its id, so
// acquiring a name twice gives the same object; freed ids are reused
// last-freed first. Objects count their own references: whoever stores an id
// holds one (AddRef/Release by id); -1 means none.
//
// Pinned state (PinAll ... UnpinAll): objects present at PinAll get a
// snapshot of their count (RefCounted's mark) and their counts are frozen
// until UnpinAll; pinExempt objects, and objects added while pinned without
// pinNew, count as usual. UnpinAll takes the unsnapshotted objects out of the
// name index, so the next acquire of the name loads afresh; each one is
// destroyed by its last Release, never under a holder's feet.
//
// Threads: background loaders acquire while the game thread draws. Every
// operation takes the table's lock (uncontended it is cheap) and entries live
// in storage that never moves. Acquire holds the lock across find-or-reserve:
// a second thread asking for a name being loaded waits for that load and
// shares its object. Loads themselves run without the lock. Clear must not
// run while other threads use the table.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <thread>

#include "game/engine/core/mutex.h"
#include "game/engine/memory/game_alloc.h"

namespace game {

class ResourceHandle;

// One table entry: in use (link -1, object set) or free (object null, link
// the next free id or -1).
struct IdPair {
    int32_t link = -1;
    ResourceHandle* object = nullptr;
};

class HandleTable : public GameAllocated {
public:
    HandleTable() = default;
    virtual ~HandleTable();
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    // The id of name with a new reference, else a new object loaded and
    // registered under it; -1 when making or loading fails (the table is then
    // unchanged) or the table has no lock.
    virtual int32_t Acquire(const char* name, bool pinExempt);
    // The id registered under name (first 255 characters), or -1.
    virtual int32_t Find(const char* name);
    // The count after the call; 0 for an id with no object.
    virtual int32_t AddRef(int32_t id);
    // The count after the call (0 once destroyed); 0 for an id with no object.
    virtual int32_t Release(int32_t id);
    virtual ResourceHandle* GetObject(int32_t id) { return Get(id); }
    virtual void PinAll();
    virtual void UnpinAll();
    // Makes the lock; on failure runs Shutdown and answers false.
    virtual bool Init();
    // Releases what the class holds besides the table, then Clear.
    virtual void Shutdown() { Clear(); }
    // A new, unregistered object with count 1, or null.
    virtual ResourceHandle* Create(bool pinExempt) = 0;

    // The object of id, or null (out of range, -1 or free).
    ResourceHandle* Get(int32_t id);
    // Registers an object that already carries its name; its count of 1 is
    // the caller's reference. An existing name keeps its id.
    int32_t Add(ResourceHandle* object);
    // Forgets every entry and name and deletes the lock; objects are not
    // released (owners release theirs first, at shutdown).
    void Clear();

    bool pinned();
    bool pinNew() const { return pinNew_; }
    void setPinNew(bool pinNew) { pinNew_ = pinNew; }
    bool ready() const { return ready_; }
    // Ids ever handed out (used and free entries).
    uint32_t entryCount();

protected:
    // Fills a new object for AcquireWith; true when it may be registered.
    using FillFunction = std::function<bool(ResourceHandle* object)>;
    // Acquire with the filling of a new object given by the caller (Acquire
    // fills with the object's Load and FinishLoad): managers whose objects
    // are made other ways keep the table's find-or-reserve.
    int32_t AcquireWith(const char* name, bool pinExempt, const FillFunction& fill);

private:
    // A name being loaded: other acquirers of it wait for this record.
    struct PendingLoad {
        std::string key;
        std::thread::id loader;
        bool done = false;
        int32_t id = -1;
        int32_t waiters = 0;
    };
    ResourceHandle* EntryObject(int32_t id) const;
    bool Frozen(const ResourceHandle* object) const;
    int32_t AddRefLocked(int32_t id);
    int32_t AddLocked(ResourceHandle* object);

    std::deque<IdPair> entries_;
    bool pinned_ = false;
    bool pinNew_ = false;
    Mutex* mutex_ = nullptr;
    bool ready_ = false;
    std::map<std::string, int32_t> names_;
    int32_t freeHead_ = -1;
    std::list<PendingLoad> pending_;
    std::condition_variable_any loadDone_;
};

}  // namespace game
