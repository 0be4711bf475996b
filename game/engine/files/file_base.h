// FileBase: the one interface of every file the FileSystem hands out, whether
// its bytes come from a package entry (CompressedReader) or a loose file of
// the data folders (DiskFile). Files live in game memory; `delete` (or
// FileSystem::CloseFile) closes and frees them.
#pragma once

#include <cstdint>

#include "game/engine/memory/game_alloc.h"

namespace game {

class FileSystem;

class FileBase : public GameAllocated {
public:
    explicit FileBase(FileSystem* owner) : owner_(owner) {}
    virtual ~FileBase() = default;
    FileBase(const FileBase&) = delete;
    FileBase& operator=(const FileBase&) = delete;

    virtual bool Open(const char* name) = 0;
    virtual void Close() = 0;
    // For a package entry, its size after inflating.
    virtual uint32_t GetSize() const = 0;
    // Bytes delivered; fewer (down to 0) at the end of the data or on failure.
    virtual uint32_t Read(void* buffer, uint32_t count) = 0;
    // The name the file was opened by; empty when closed.
    virtual const char* GetName() const = 0;

    FileSystem* owner() const { return owner_; }

private:
    FileSystem* owner_;
};

}  // namespace game
