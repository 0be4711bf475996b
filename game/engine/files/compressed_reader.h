// CompressedReader: the file object of one package entry. A stored entry is
// copied from the package file; a zlib entry (one zlib stream, window bits 15)
// is inflated through the single work area of the package's lender (the
// FileSystem), which the reader borrows from Open to Close, so only one entry
// is open at a time. zlib's own
// memory comes from the game's allocation under the file-data tag.
//
// The reader never takes more than the entry's stored bytes from the package
// file: its position stops at the stored size, so neither a stored read nor a
// refill reaches into the bytes that follow the entry.
#pragma once

#include <cstdint>

#include "game/engine/files/file_base.h"
#include "game/engine/files/files_constants.h"

namespace game {

class PackageDirectory;
struct CompressedWorkArea;

class CompressedReader final : public FileBase {
public:
    CompressedReader(FileSystem* file_system, PackageDirectory* package);
    ~CompressedReader() override;

    // Closes first; borrows the work area (false when it is lent out) and
    // then looks the name up (false when absent; the area stays borrowed
    // until Close).
    bool Open(const char* name) override;
    void Close() override;
    uint32_t GetSize() const override { return size_; }
    uint32_t Read(void* buffer, uint32_t count) override;
    const char* GetName() const override { return name_; }

    // Bytes of the entry's stored data taken from the package so far.
    uint32_t position() const { return position_; }
    int32_t entry_id() const { return entry_id_; }

    // Size of the work area the lender lends out.
    static uint32_t WorkAreaSize();

private:
    uint32_t ReadStored(uint32_t stored_size, void* buffer, uint32_t count);
    uint32_t Inflate(uint32_t stored_size, uint8_t* buffer, uint32_t count);
    uint32_t TakeInput(uint32_t stored_size, uint8_t* to, uint32_t limit);

    PackageDirectory* package_;
    int32_t entry_id_ = -1;
    uint32_t size_ = 0;
    uint32_t position_ = 0;
    CompressedWorkArea* work_ = nullptr;
    char name_[kFileNameLength] = {};
};

// zlib's allocation hooks: the game's allocation with the file-data tag.
void* ZlibAlloc(void* opaque, unsigned items, unsigned size);
void ZlibFree(void* opaque, void* address);

}  // namespace game
