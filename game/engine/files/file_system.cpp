#include "game/engine/files/file_system.h"

#include "game/engine/files/compressed_reader.h"
#include "game/engine/files/disk_file.h"
#include "game/engine/files/file_base.h"
#include "game/engine/files/file_search.h"
#include "game/engine/files/files_constants.h"
#include "game/engine/files/package_source.h"

namespace game {

namespace {

FileSystem* g_file_system = nullptr;
FileSystem::SaveStorageHooks g_save_hooks;

}  // namespace

FileSystem* FileSystem::Get() { return g_file_system; }

bool FileSystem::Create() {
    Destroy();
    g_file_system = new FileSystem();
    if (g_file_system != nullptr && g_file_system->Init()) return true;
    Destroy();
    return false;
}

void FileSystem::Destroy() {
    if (g_file_system == nullptr) return;
    delete g_file_system;
    g_file_system = nullptr;
}

void FileSystem::SetSaveStorageHooks(const SaveStorageHooks& hooks) { g_save_hooks = hooks; }

FileSystem::~FileSystem() { Shutdown(); }

bool FileSystem::Init() {
    Shutdown();
    initialised_ = true;
    MountPackages();
    // The pool of one work area draws on the Allocator, which must exist.
    initialised_ = InitWorkArea(CompressedReader::WorkAreaSize());
    if (initialised_ && g_save_hooks.loadThumbnail != nullptr) {
        initialised_ = g_save_hooks.loadThumbnail(this);
    }
    if (!initialised_) Shutdown();
    return initialised_;
}

void FileSystem::Shutdown() {
    ClearSources();
    ShutdownWorkArea();
    if (g_save_hooks.releaseThumbnail != nullptr) g_save_hooks.releaseThumbnail();
    initialised_ = false;
}

void FileSystem::ClearSources() {
    for (PackageSource* source : sources_) delete source;
    sources_.clear();
}

void FileSystem::MountPackages() {
    for (const char* folder : {GetDataFolder1(), GetDataFolder2()}) {
        FileSearch search;
        if (!search.Begin(folder)) continue;
        FileSearchEntry entry;
        while (search.NextWithExtension(kPackageExtension, &entry)) {
            PackageSource* source = new PackageSource(this, this);
            if (source == nullptr) continue;
            if (source->Open(entry.name)) {
                sources_.push_back(source);
            } else {
                delete source;
            }
        }
        search.Close();
    }
}

FileBase* FileSystem::OpenFile(const char* name) {
    for (auto it = sources_.rbegin(); it != sources_.rend(); ++it) {
        if ((*it)->FindIdByName(name) != -1) return (*it)->OpenFile(name);
    }
    return nullptr;
}

bool FileSystem::Exists(const char* name) const {
    for (auto it = sources_.rbegin(); it != sources_.rend(); ++it) {
        if ((*it)->FindIdByName(name) != -1) return true;
    }
    return false;
}

void FileSystem::CloseFile(FileBase* file) { delete file; }

void* FileSystem::LoadFile(const char* name, MemoryTag tag, uint32_t* out_size) {
    uint32_t size = 0;
    void* buffer = nullptr;
    FileSystem* self = Get();
    FileBase* file = self ? self->OpenFile(name) : nullptr;
    if (file != nullptr) {
        size = file->GetSize();
        const uint64_t rounded =
            (static_cast<uint64_t>(size) + kLoadRounding - 1) / kLoadRounding * kLoadRounding;
        if (rounded <= UINT32_MAX) buffer = GameAlloc(static_cast<uint32_t>(rounded), tag);
        // A short read would hand out a block with a hole of stale bytes.
        if (buffer != nullptr && file->Read(buffer, static_cast<uint32_t>(rounded)) < size) {
            GameFree(buffer);
            buffer = nullptr;
        }
        CloseFile(file);
    }
    if (out_size != nullptr) *out_size = size;
    return buffer;
}

void FileSystem::SetSaveCallbacks(SaveCallback on_save_started, SaveCallback on_save_finished,
                                  SaveCallback on_second_started, SaveCallback on_second_finished) {
    on_save_started_ = on_save_started;
    on_save_finished_ = on_save_finished;
    on_second_started_ = on_second_started;  // kept; nothing here calls it
    on_second_finished_ = on_second_finished;
}

void FileSystem::BeginSaveActivity() {
    activity_timer_ = 0.0f;
    if (on_save_started_ != nullptr) on_save_started_(this);
}

void FileSystem::NotifySaveFinished() {
    if (on_save_finished_ != nullptr) on_save_finished_(this);
}

void FileSystem::NotifySecondFinished() {
    if (on_second_finished_ != nullptr) on_second_finished_(this);
}

void FileSystem::Update(float seconds) {
    activity_timer_ += seconds;
    const bool idle = g_save_hooks.isIdle == nullptr || g_save_hooks.isIdle(this);
    if (idle && activity_timer_ > kSaveIndicatorMinimumSeconds) {
        NotifySaveFinished();
        NotifySecondFinished();
    }
}

}  // namespace game
