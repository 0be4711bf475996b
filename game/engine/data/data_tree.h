// DataTree: one loaded document, its whole text as read through the
// FileSystem. Loads without a depth limit (every load of the game) drop the
// document at the end of the load; the tree of DataNodes lives on alone.
#pragma once

#include <cstdint>

#include "game/engine/core/ref_counted.h"
#include "game/engine/data/data_constants.h"

namespace game {

class DataTree : public RefCounted {
public:
    DataTree() = default;
    ~DataTree() override { Close(); }

    // Reads the named file whole (the full name is looked up; the kept copy
    // holds at most 255 characters). False when it cannot be read.
    bool Open(const char* name);
    // Frees the text and empties the name.
    void Close();

    const char* text() const { return text_; }
    uint32_t text_size() const { return text_size_; }
    const char* name() const { return name_; }

private:
    char* text_ = nullptr;
    uint32_t text_size_ = 0;
    char name_[kDocumentNameSize] = {};
};

}  // namespace game
