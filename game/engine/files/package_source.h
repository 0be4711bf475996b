// PackageSource: one mounted package file. Opening reads the directory at the
// file's end once and indexes its names; OpenFile hands out a CompressedReader
// on an entry. Package format (big-endian words): a 32-byte header (magic,
// version, entry count), entry data, then count 288-byte PackageEntry records.
// Readers refer to their source and must be destroyed before it is closed.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/engine/files/files_constants.h"
#include "game/engine/memory/game_alloc.h"

namespace game {

class DiskFile;
class FileBase;
class FileSystem;

// One directory record, words in host order once loaded.
struct PackageEntry {
    char name[kPackageEntryNameSize];  // lower case, '/' separators; may fill the field
    uint32_t size;                     // after inflating
    uint32_t storedSize;               // bytes in the package
    uint32_t offset;                   // of the stored bytes from the file's start
    uint32_t method;                   // kMethodStored or kMethodZlib
    uint8_t reserved[16];
};
static_assert(sizeof(PackageEntry) == kPackageEntrySize);

class PackageSource : public GameAllocated {
public:
    explicit PackageSource(FileSystem* file_system);
    ~PackageSource();
    PackageSource(const PackageSource&) = delete;
    PackageSource& operator=(const PackageSource&) = delete;

    // Loads the package (looked up in the data folders like any loose file).
    // A failed open keeps what it loaded until the next Close.
    bool Open(const char* path);
    void Close();

    // Index of the first entry of that name (normalised first), or -1.
    int32_t FindIdByName(const char* name) const;
    // Null for -1 or an index out of range.
    const PackageEntry* EntryAt(int32_t index) const;
    // A reader opened on the entry, or null.
    FileBase* OpenFile(const char* name);

    bool open() const { return open_; }
    FileSystem* file_system() const { return file_system_; }
    DiskFile* file() const { return file_; }
    const char* path() const { return path_; }
    uint32_t entry_count() const { return entry_count_; }

private:
    bool LoadDirectory();

    bool open_ = false;
    FileSystem* file_system_;
    char path_[kFileNameLength] = {};
    PackageEntry* directory_ = nullptr;
    uint32_t entry_count_ = 0;
    std::map<std::string, int32_t> index_;
    DiskFile* file_ = nullptr;
};

}  // namespace game
