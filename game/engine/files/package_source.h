// PackageSource: one mounted package file. Opening reads the directory at the
// file's end once and indexes its names; OpenFile hands out a CompressedReader
// on an entry. Package format (big-endian words): a 32-byte header (magic,
// version, entry count), entry data, then count 288-byte PackageEntry records.
// Readers refer to their source and must be destroyed before it is closed.
#pragma once

#include <cstdint>

#include "game/engine/files/files_constants.h"
#include "game/engine/files/package_directory.h"

namespace game {

class FileBase;
class FileSystem;
class WorkAreaLender;

class PackageSource : public PackageDirectory {
public:
    // Readers of the entries borrow the work area of work_areas (the file
    // system that mounts the package); without one they open nothing.
    explicit PackageSource(FileSystem* file_system, WorkAreaLender* work_areas = nullptr);
    ~PackageSource();

    // Loads the package (looked up in the data folders like any loose file).
    // A failed open keeps what it loaded until the next Close.
    bool Open(const char* path);
    void Close();

    // A reader opened on the entry, or null.
    FileBase* OpenFile(const char* name);

    bool open() const { return open_; }
    FileSystem* file_system() const { return file_system_; }
    const char* path() const { return path_; }

private:
    bool LoadDirectory();

    bool open_ = false;
    FileSystem* file_system_;
    char path_[kFileNameLength] = {};
};

}  // namespace game
