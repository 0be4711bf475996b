#include "game/engine/files/resource_blob.h"

#include "game/engine/files/file_base.h"
#include "game/engine/files/file_system.h"
#include "game/engine/files/resource_constants.h"
#include "game/engine/memory/game_alloc.h"
#include "platform/xapi/byte_order.h"

namespace game {

namespace {

uint32_t Word(const uint8_t* header, uint32_t index) { return xapi::ReadBE32(header + index * 4); }

}  // namespace

ResourceBlob::~ResourceBlob() { FreeStorage(); }

bool ResourceBlob::Load(FileBase* stream) {
    const uint32_t type = GetType();
    Unload();
    bool ok = false;
    uint8_t header[kBlobHeaderSize] = {};
    if (stream != nullptr && stream->Read(header, kBlobHeaderSize) == kBlobHeaderSize) {
        header_value_ = Word(header, 4);
        ok = CheckHeader(header, type);
    }
    const uint32_t body_size = Word(header, 3);
    // The size is outside data: the body must be there before a block is taken for it.
    const uint32_t stream_size = ok ? stream->GetSize() : 0;
    if (ok && (stream_size < kBlobHeaderSize || body_size > stream_size - kBlobHeaderSize)) {
        ok = false;
    }
    if (ok) {
        void* body = GameAlloc(body_size, GetMemoryTag(type));
        FreeStorage();  // the old buffer goes only now
        storage_ = body;
        size_ = body_size;
        range_.Init(storage_, size_);
        // A body of 0 bytes gives no block from the allocator: that is an
        // empty body, not a failure; the parser then finds no range.
        ok = body != nullptr || body_size == 0;
        if (ok && body_size != 0) ok = stream->Read(storage_, body_size) == body_size;
    }
    if (ok) ok = Parse();
    if (!ok) Unload();
    loaded_ = ok;
    return ok;
}

bool ResourceBlob::CheckHeader(const uint8_t* header, uint32_t type) {
    if (type >= kResourceTypeCount) return false;
    return Word(header, 0) == kBlobMagic && Word(header, 1) == kBlobTypeWordA[type] &&
           Word(header, 2) == kBlobTypeWordB[type] && (Word(header, 3) % kBlobBodyAlignment) == 0;
}

uint32_t ResourceBlob::GetMemoryTag(uint32_t type) {
    return type < kResourceTypeCount ? kBlobMemoryTags[type] : kMemoryTagDefault;
}

bool ResourceBlob::LoadFile(const char* name) {
    FileSystem* file_system = FileSystem::Get();
    FileBase* file = file_system ? file_system->OpenFile(name) : nullptr;
    if (file == nullptr) return false;
    const bool ok = Load(file);
    FileSystem::CloseFile(file);
    return ok;
}

bool ResourceBlob::SetStorage(void* buffer, uint32_t size) {
    FreeStorage();
    storage_ = buffer;
    size_ = size;
    return range_.Init(storage_, size_);
}

void ResourceBlob::FreeStorage() {
    if (storage_ != nullptr) {
        GameFree(storage_);
        storage_ = nullptr;
    }
    size_ = 0;
    range_.Clear();
}

void ResourceBlob::Destroy() {
    FreeStorage();
    loaded_ = false;
}

DataRange* ResourceBlob::GetRange() { return range_.valid() ? &range_ : nullptr; }

}  // namespace game
