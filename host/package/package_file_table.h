// The package's file table: a chain of data blocks of 64-byte entries, read in
// full (and every name and parent checked) before anything is unpacked.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/package/package_chains.h"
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

// False for names that could leave or alias a folder ("." and "..", '/', '\\',
// ':'), that are not UTF-8, or that hold control characters (which could break a
// line of the launcher's protocol). Two dots inside a longer name are fine.
bool IsAcceptableEntryName(std::string_view name);

// Reads every used entry of the file table, in table order, claiming the
// table's blocks in `chains`. On failure returns false with the message in
// `error`; `entries` is then unspecified.
bool ReadFileTable(const PackageReader& reader, BlockChains& chains,
                   std::vector<PackageFileEntry>& entries, std::string& error);

// The path of each entry below the destination, from its chain of parents. False
// with the message in `error` when a parent index points at the entry itself or
// past the table, when the parents loop, or when two entries share a path.
bool ResolveEntryPaths(const std::vector<PackageFileEntry>& entries,
                       std::vector<std::filesystem::path>& paths, std::string& error);

}  // namespace wobblecrest
