// PackageDirectory: what a reader of one package entry needs of a mounted
// package: the directory records, the lookup by name, the package file and
// the work-area lender. PackageSource (package_source.h) loads it; readers
// see only this part, so they need not know the source that makes them.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/engine/files/files_constants.h"
#include "game/engine/memory/game_alloc.h"

namespace game {

class DiskFile;
class WorkAreaLender;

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

class PackageDirectory : public GameAllocated {
public:
    PackageDirectory(const PackageDirectory&) = delete;
    PackageDirectory& operator=(const PackageDirectory&) = delete;

    // Index of the first entry of that name (normalised first), or -1.
    int32_t FindIdByName(const char* name) const;
    // Null for -1 or an index out of range.
    const PackageEntry* EntryAt(int32_t index) const;

    DiskFile* file() const { return file_; }
    uint32_t entry_count() const { return entry_count_; }
    // Null when the package was made without one: its readers then open nothing.
    WorkAreaLender* work_areas() const { return work_areas_; }

protected:
    explicit PackageDirectory(WorkAreaLender* work_areas) : work_areas_(work_areas) {}
    ~PackageDirectory() = default;

    PackageEntry* directory_ = nullptr;
    uint32_t entry_count_ = 0;
    std::map<std::string, int32_t> index_;
    DiskFile* file_ = nullptr;

private:
    WorkAreaLender* work_areas_;
};

}  // namespace game
