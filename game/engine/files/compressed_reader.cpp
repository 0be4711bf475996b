#include "game/engine/files/compressed_reader.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "game/engine/core/data_cache.h"
#include "game/engine/files/disk_file.h"
#include "game/engine/files/fixed_text.h"
#include "game/engine/files/package_directory.h"
#include "game/engine/files/work_area_lender.h"

namespace game {

struct CompressedWorkArea {
    uint8_t input[kInputBufferSize];
    uint8_t output[kOutputBufferSize];
    uint8_t started;
    z_stream stream;
};

namespace {

void InitStream(CompressedWorkArea& work) {
    work.started = 0;
    std::memset(&work.stream, 0, sizeof(work.stream));
    work.stream.next_in = nullptr;
    work.stream.avail_in = 0;
    work.stream.zalloc = ZlibAlloc;
    work.stream.zfree = ZlibFree;
}

}  // namespace

void* ZlibAlloc(void* /*opaque*/, unsigned items, unsigned size) {
    const uint64_t bytes = static_cast<uint64_t>(items) * size;
    if (bytes > UINT32_MAX) return nullptr;
    return GameAlloc(static_cast<uint32_t>(bytes), kMemoryTagFileData);
}

void ZlibFree(void* /*opaque*/, void* address) { GameFree(address); }

uint32_t CompressedReader::WorkAreaSize() { return sizeof(CompressedWorkArea); }

CompressedReader::CompressedReader(FileSystem* file_system, PackageDirectory* package)
    : FileBase(file_system), package_(package) {}

CompressedReader::~CompressedReader() { Close(); }

bool CompressedReader::Open(const char* name) {
    Close();
    if (owner() == nullptr || package_ == nullptr || package_->work_areas() == nullptr) {
        return false;
    }
    work_ = static_cast<CompressedWorkArea*>(package_->work_areas()->AcquireWorkArea());
    if (work_ == nullptr) return false;
    InitStream(*work_);
    entry_id_ = package_->FindIdByName(name);
    const PackageEntry* entry = package_->EntryAt(entry_id_);
    if (entry == nullptr) return false;
    size_ = entry->size;
    CopyFixedText(name_, sizeof(name_), name);
    return true;
}

void CompressedReader::Close() {
    if (work_ != nullptr) {
        if (work_->started) {
            inflateEnd(&work_->stream);
            work_->started = 0;
        }
        package_->work_areas()->ReleaseWorkArea(work_);
        work_ = nullptr;
    }
    size_ = 0;
    position_ = 0;
    entry_id_ = -1;
    name_[0] = '\0';
}

uint32_t CompressedReader::Read(void* buffer, uint32_t count) {
    if (package_ == nullptr || work_ == nullptr || package_->file() == nullptr) return 0;
    const PackageEntry* entry = package_->EntryAt(entry_id_);
    if (entry == nullptr) return 0;
    if (entry->method != kMethodStored && entry->method != kMethodZlib) return 0;
    // The entry's bytes must lie inside the 32-bit file positions.
    const uint64_t at = static_cast<uint64_t>(entry->offset) + position_;
    if (at > UINT32_MAX || !package_->file()->Seek(static_cast<uint32_t>(at))) return 0;
    if (entry->method == kMethodStored) return ReadStored(entry->storedSize, buffer, count);
    return Inflate(entry->storedSize, static_cast<uint8_t*>(buffer), count);
}

uint32_t CompressedReader::TakeInput(uint32_t stored_size, uint8_t* to, uint32_t limit) {
    const uint32_t left = stored_size > position_ ? stored_size - position_ : 0;
    const uint32_t got = package_->file()->Read(to, std::min(left, limit));
    position_ += got;
    return got;
}

uint32_t CompressedReader::ReadStored(uint32_t stored_size, void* buffer, uint32_t count) {
    const uint32_t delivered = TakeInput(stored_size, static_cast<uint8_t*>(buffer), count);
    FlushDataCacheRange(buffer, delivered);
    return delivered;
}

uint32_t CompressedReader::Inflate(uint32_t stored_size, uint8_t* buffer, uint32_t count) {
    z_stream& stream = work_->stream;
    if (!work_->started) {
        stream.avail_in = TakeInput(stored_size, work_->input, kInputBufferSize);
        stream.next_in = work_->input;
        if (inflateInit2(&stream, kZlibWindowBits) != Z_OK) return 0;
        work_->started = 1;
    }
    uint32_t delivered = 0;
    bool ended = false, failed = false;
    while (count > 0 && !ended && !failed) {
        const uint32_t chunk = std::min(count, kOutputBufferSize);
        stream.next_out = work_->output;
        stream.avail_out = chunk;
        while (stream.avail_out > 0 && !ended && !failed) {
            if (stream.avail_in == 0) {
                stream.avail_in = TakeInput(stored_size, work_->input, kInputBufferSize);
                stream.next_in = work_->input;
            }
            const int result = inflate(&stream, Z_NO_FLUSH);
            ended = result == Z_STREAM_END;
            failed = result != Z_OK && !ended;
        }
        const uint32_t produced = chunk - stream.avail_out;
        std::memcpy(buffer + delivered, work_->output, produced);
        delivered += produced;
        count -= produced;
    }
    FlushDataCacheRange(buffer, delivered);
    return delivered;
}

}  // namespace game
