// FileSystem: the game's one way to read its data files. Init mounts every
// package file of the two data folders; a name is then asked of the sources
// from the last mounted to the first, so a later package overrides an earlier
// one. It also lends out the single decompression work area (under a lock:
// loader threads open files while the main thread does) and keeps the
// save-activity indicator's callbacks and timer.
//
// The save storage links this library, so its share of start-up (loading the
// save thumbnail), shutdown (releasing it) and of Update (whether a save job
// runs) reaches the FileSystem through SaveStorageHooks that it installs.
#pragma once

#include <cstdint>
#include <vector>

#include "game/engine/files/work_area_lender.h"
#include "game/engine/memory/game_alloc.h"
#include "game/engine/memory/game_allocator_adaptor.h"
#include "game/engine/memory/memory_tag.h"

namespace game {

class FileBase;
class PackageSource;

// The work area's AcquireWorkArea and ReleaseWorkArea come from WorkAreaLender.
class FileSystem : public GameAllocated, public WorkAreaLender {
public:
    using SaveCallback = void (*)(FileSystem*);
    struct SaveStorageHooks {
        bool (*loadThumbnail)(FileSystem*) = nullptr;  // false fails Init
        void (*releaseThumbnail)() = nullptr;
        bool (*isIdle)(FileSystem*) = nullptr;  // no hook: always idle
    };

    // The singleton; null before Create and after Destroy.
    static FileSystem* Get();
    // Destroys an old instance, makes and initialises a new one; false (and
    // no singleton) when that fails.
    static bool Create();
    static void Destroy();
    static void SetSaveStorageHooks(const SaveStorageHooks& hooks);

    FileSystem() = default;
    ~FileSystem();
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // Shuts down, mounts the packages, makes the work area and its lock and
    // loads the save thumbnail; undoes everything when a step fails.
    bool Init();
    void Shutdown();
    void ClearSources();
    void MountPackages();

    // The caller owns the file and ends it with CloseFile. Null when no
    // source knows the name or the first that does cannot open it.
    FileBase* OpenFile(const char* name);
    bool Exists(const char* name) const;
    static void CloseFile(FileBase* file);
    // Reads the named file of the singleton whole into a block of the tag,
    // sized up to a multiple of 32; the real size goes to *out_size (0 when
    // the file is missing). Null when the file is missing, the block cannot
    // be had, or the read delivers less than the size (the block is freed
    // then). The caller frees the block with GameFree.
    static void* LoadFile(const char* name, MemoryTag tag, uint32_t* out_size);

    void SetSaveCallbacks(SaveCallback on_save_started, SaveCallback on_save_finished,
                          SaveCallback on_second_started, SaveCallback on_second_finished);
    void BeginSaveActivity();
    void NotifySaveFinished();
    void NotifySecondFinished();
    // Per frame: while no save job runs and the indicator has been up its
    // minimum time, both finished callbacks run (every frame until the next
    // BeginSaveActivity).
    void Update(float seconds);

    bool initialised() const { return initialised_; }
    uint32_t save_device() const { return save_device_; }
    void set_save_device(uint32_t device) { save_device_ = device; }
    using SourceList = std::vector<PackageSource*, GameAllocatorAdaptor<PackageSource*>>;
    const SourceList& sources() const { return sources_; }
    float activity_timer() const { return activity_timer_; }

private:
    bool initialised_ = false;
    uint32_t save_device_ = 0;
    SourceList sources_;
    SaveCallback on_save_started_ = nullptr;
    SaveCallback on_save_finished_ = nullptr;
    SaveCallback on_second_started_ = nullptr;
    SaveCallback on_second_finished_ = nullptr;
    float activity_timer_ = 0.0f;
};

}  // namespace game
