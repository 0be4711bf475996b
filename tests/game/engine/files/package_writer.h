// Package files in memory for tests, fuzz seeds and benchmarks: the tools'
// writer of the game's archives under the names the file tests use, with the
// check that the tools write the layout the game reads.
#pragma once

#include "game/engine/files/files_constants.h"
#include "tools/game_archive/game_archive_writer.h"

namespace game {

static_assert(wobblecrest::tools::kGameArchiveMagic == kPackageMagic);
static_assert(wobblecrest::tools::kGameArchiveVersion == kPackageVersion);
static_assert(wobblecrest::tools::kGameArchiveHeaderSize == kPackageHeaderSize);
static_assert(wobblecrest::tools::kGameArchiveEntrySize == kPackageEntrySize);
static_assert(wobblecrest::tools::kGameArchiveEntryNameSize == kPackageEntryNameSize);
static_assert(wobblecrest::tools::kGameArchiveEntryNameSize + 4 * 4 +
                  wobblecrest::tools::kGameArchiveEntryTailSize ==
              kPackageEntrySize);
static_assert(wobblecrest::tools::kGameArchiveStored == kMethodStored);
static_assert(wobblecrest::tools::kGameArchiveZlib == kMethodZlib);

using PackageWriterEntry = wobblecrest::tools::GameArchiveEntry;
using PackageWriterOptions = wobblecrest::tools::GameArchiveOptions;
using wobblecrest::tools::AppendBigEndian;
using wobblecrest::tools::ZlibCompress;

inline std::string BuildPackage(const std::vector<PackageWriterEntry>& entries,
                                const PackageWriterOptions& options = {}) {
    return wobblecrest::tools::BuildGameArchive(entries, options);
}

}  // namespace game
