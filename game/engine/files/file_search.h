// FileSearch: walks the entries of one folder of the data (a game path such
// as "game:\") and picks out files with a given extension. Entries come in
// the platform's order.
#pragma once

#include <cstdint>

#include "game/engine/files/files_constants.h"

namespace game {

struct FileSearchEntry {
    char name[kFileNameLength] = {};
    uint8_t directory = 0;
};

class FileSearch {
public:
    static constexpr uint32_t kNoSearch = 0xFFFFFFFF;  // the platform's invalid handle

    FileSearch() = default;
    ~FileSearch() { Close(); }
    FileSearch(const FileSearch&) = delete;
    FileSearch& operator=(const FileSearch&) = delete;

    // False when the folder cannot be searched; Next must then not be called.
    bool Begin(const char* folder);
    // The next entry (out may be null).
    bool Next(FileSearchEntry* out);
    // The next file (not folder) whose name ends in '.' and the extension
    // (byte for byte) with at least one character before the '.'.
    bool NextWithExtension(const char* extension, FileSearchEntry* out);
    void Close();

private:
    uint32_t handle_ = kNoSearch;
    bool first_call_ = false;
    char pattern_[kFileNameLength] = {};
};

}  // namespace game
