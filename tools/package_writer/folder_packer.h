// Adds a folder's files and sub-folders to a package, in name order.
#pragma once

#include <filesystem>
#include <string>

#include "tools/package_writer/package_builder.h"

namespace wobblecrest::tools {

// Regular files and folders only; links are skipped. False with a message when
// the folder cannot be read.
bool AddFolderTree(PackageBuilder& builder, const std::filesystem::path& folder, BlockLayout layout,
                   std::string& error);

}  // namespace wobblecrest::tools
