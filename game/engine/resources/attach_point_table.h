// AttachPointTable: the named attach points of a sheet's frames, read in place
// from a resource blob. The big-endian body holds an entry count, the entries
// (a 64-byte name, the record index of frame 0, the number of frames), a
// record count and the 20-byte records (x, y, scale x, scale y, rotation) that
// the sprite code reads. Parse checks every count against the body, so Find and
// GetRecord never leave it.
#pragma once

#include <cstdint>

#include "game/engine/files/resource_blob.h"
#include "game/engine/resources/resources_constants.h"

namespace game {

// One entry as it lies in the body; its words are big-endian.
struct AttachPointEntry {
    char name[kAttachPointNameSize];  // no terminator when all 64 bytes are used
    uint8_t firstRecord[4];
    uint8_t frameCount[4];

    uint32_t FirstRecord() const;
    uint32_t FrameCount() const;
};
static_assert(sizeof(AttachPointEntry) == kAttachPointEntrySize);

class AttachPointTable : public ResourceBlob {
public:
    uint32_t GetType() const override { return kAttachPointTableType; }
    bool Parse() override;
    void Unload() override;

    // The first entry whose name equals name over at most 64 bytes, or null.
    const AttachPointEntry* Find(const char* name) const;
    // The 20-byte record of the named point at frame, or null when the name is
    // unknown, the frame is not below the entry's frame count or the record
    // lies beyond the table's records.
    const uint8_t* GetRecord(const char* name, uint32_t frame) const;

    uint32_t entryCount() const { return entryCount_; }
    uint32_t recordCount() const { return recordCount_; }

private:
    uint32_t entryCount_ = 0;
    const AttachPointEntry* entries_ = nullptr;
    uint32_t recordCount_ = 0;
    const uint8_t* records_ = nullptr;
};

}  // namespace game
