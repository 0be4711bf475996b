// Helpers shared by the package and launcher tests: a temporary folder removed at
// the end, patterned file contents, and whole-file reads.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/temp_folder.h"
#include "tools/package_writer/package_builder.h"

namespace wobblecrest::testing {

using ::test_support::TempFolder;
using ::test_support::WriteFile;

// Bytes that differ from block to block and file to file, so a block read from
// the wrong place shows.
inline std::string Pattern(uint64_t size, uint32_t seed) {
    std::string bytes(size, '\0');
    uint32_t x = seed * 2654435761u + 1;
    for (auto& b : bytes) {
        x = x * 1664525u + 1013904223u;
        b = static_cast<char>(x >> 24);
    }
    return bytes;
}

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WritePackage(const tools::PackageBuilder& builder, const std::filesystem::path& path) {
    std::string error;
    ASSERT_TRUE(builder.Write(path, error)) << error;
}

}  // namespace wobblecrest::testing
