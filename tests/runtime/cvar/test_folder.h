// A fresh folder per test and a one-call file writer, for tests that read files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace kiv::cvar::testing {

// A fresh folder below the test temp folder, named after the running test.
inline std::filesystem::path MakeTestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                   (std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

using ::test_support::WriteFile;

}  // namespace kiv::cvar::testing
