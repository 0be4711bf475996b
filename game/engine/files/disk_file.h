// DiskFile: one loose file of the game's data, read through the console's file
// calls. A name is looked up under the first data folder, then the second, so
// files of the first override those of the second. Read only.
#pragma once

#include <cstdint>

#include "game/engine/files/file_base.h"
#include "game/engine/files/files_constants.h"

namespace game {

class DiskFile final : public FileBase {
public:
    explicit DiskFile(FileSystem* owner);
    ~DiskFile() override;

    // Closes first. A folder and name that do not fit the path field together
    // are not found under that folder (never opened cut short).
    bool Open(const char* name) override;
    void Close() override;
    uint32_t GetSize() const override { return size_; }
    uint32_t Read(void* buffer, uint32_t count) override;
    const char* GetName() const override { return name_; }

    // Absolute position; true at once when it is the cached position.
    bool Seek(uint32_t position);
    void ResetHandle();

    uint32_t position() const { return position_; }
    bool IsOpen() const;

private:
    uint32_t handle_;
    char name_[kFileNameLength] = {};
    uint32_t size_ = 0;
    uint32_t position_ = 0;
};

// A DiskFile opened on name, or null (null name, no memory, not found).
DiskFile* CreateDiskFile(FileSystem* owner, const char* name);

const char* GetDataFolder1();
const char* GetDataFolder2();

}  // namespace game
