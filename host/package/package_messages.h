// The messages of package reading and unpacking, shown to the user as they are
// (and, in launcher mode, matched by the launcher).
#pragma once

#include <string_view>

namespace wobblecrest::package::messages {

inline constexpr std::string_view kCannotOpen = "Couldn't open the file.";
inline constexpr std::string_view kTooSmall =
    "The file is too small to be an Xbox Live Arcade package.";
inline constexpr std::string_view kNotAPackage = "That isn't an Xbox Live Arcade package.";
inline constexpr std::string_view kOtherGamePrefix = "That's a different game's package (";
inline constexpr std::string_view kOtherGameSuffix = ").";
inline constexpr std::string_view kNoPackageInFolder =
    "No Skitterby package was found in that folder.";
inline constexpr std::string_view kPathNotFound = "Couldn't find that file or folder.";
inline constexpr std::string_view kOtherGame = "That's a different game's package.";
inline constexpr std::string_view kFileListDamaged = "The package's file list is damaged.";
inline constexpr std::string_view kBadFileName = "The package has an unexpected file name.";
inline constexpr std::string_view kCannotWritePrefix = "Couldn't write ";
inline constexpr std::string_view kCannotWriteSuffix = ". Is the folder read-only?";
inline constexpr std::string_view kDamaged = "The package is incomplete or damaged.";
inline constexpr std::string_view kOutOfSpacePrefix = "Ran out of space writing ";
inline constexpr std::string_view kOutOfSpaceSuffix = ".";
inline constexpr std::string_view kNoGameProgram =
    "The package didn't contain the game program (default.xex).";
inline constexpr std::string_view kRenameFailedPrefix =
    "Couldn't finish setting up the game folder: ";

}  // namespace wobblecrest::package::messages
