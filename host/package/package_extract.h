// Unpacking every file of a package into a folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace wobblecrest {

// (bytes written so far, total bytes of all files, name of the file being written).
// Called after each further 4 MiB written and once at the end of each file.
using PackageProgress = std::function<void(uint64_t, uint64_t, const std::string&)>;

// Unpacks the game's package at `package` into `destination` (created when
// missing). The whole file table, every name and every file's block chain are
// read and checked before anything is written. Fails with a message in `error`
// on any damage, on a write failure, or when the package holds no "default.xex".
bool ExtractPackage(const std::filesystem::path& package, const std::filesystem::path& destination,
                    const PackageProgress& progress, std::string& error);

}  // namespace wobblecrest
