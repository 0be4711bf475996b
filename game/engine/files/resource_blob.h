// ResourceBlob: the base of the game's loaded resources. It owns one body
// buffer and lends its subclass a DataRange over it for parsing. A resource
// file starts with a 32-byte big-endian header (magic, two type words, body
// size, a value kept for the subclass); Load checks it against the tables of
// resource_constants.h for the subclass's type, reads the body whole into a
// block of the type's memory tag and calls Parse.
#pragma once

#include <cstdint>

#include "game/engine/core/ref_counted.h"
#include "game/engine/files/data_range.h"

namespace game {

class FileBase;

class ResourceBlob : public RefCounted {
public:
    ResourceBlob() = default;
    ~ResourceBlob() override;

    // Drops what the blob held, then reads header and body from stream
    // (null fails). On any failure Unload runs and the result is false.
    virtual bool Load(FileBase* stream);
    // The subclass's resource type number (below kResourceTypeCount).
    virtual uint32_t GetType() const = 0;
    // The subclass forgets what it parsed and calls Destroy.
    virtual void Unload() { Destroy(); }
    virtual bool Parse() = 0;

    // Opens name through the FileSystem and loads it.
    bool LoadFile(const char* name);
    // Takes ownership of a buffer from game memory; true when the range over
    // it is valid (non-null and non-empty).
    bool SetStorage(void* buffer, uint32_t size);
    void FreeStorage();
    void Destroy();
    // The range, or null while it is not valid.
    DataRange* GetRange();

    static bool CheckHeader(const uint8_t* header, uint32_t type);
    static uint32_t GetMemoryTag(uint32_t type);

    bool loaded() const { return loaded_; }
    const void* storage() const { return storage_; }
    uint32_t size() const { return size_; }
    uint32_t header_value() const { return header_value_; }

protected:
    // For subclasses whose Load reads their data some other way.
    void SetLoaded(bool loaded) { loaded_ = loaded; }

private:
    bool loaded_ = false;
    void* storage_ = nullptr;
    uint32_t size_ = 0;
    DataRange range_;
    uint32_t header_value_ = 0;
};

}  // namespace game
