// The package's file table: a chain of data blocks of 64-byte entries, read in
// full (and every name checked) before anything is unpacked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/package/package_reader.h"

namespace wobblecrest {

struct PackageFileEntry {
    std::string name;
    bool directory = false;
    bool contiguous = false;
    uint32_t start_block = 0;
    int16_t parent_index = -1;  // index among the table's used entries; -1 = the root
    uint32_t size = 0;
};

// False for names that could leave the destination folder ("..", '/', '\\', ':')
// or that hold control characters (which could break a line of the launcher's
// protocol).
bool IsAcceptableEntryName(std::string_view name);

// Reads every used entry of the file table, in table order. On failure returns
// false with the message in `error`; `entries` is then unspecified.
bool ReadFileTable(PackageReader& reader, std::vector<PackageFileEntry>& entries,
                   std::string& error);

}  // namespace wobblecrest
