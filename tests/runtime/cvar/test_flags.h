// Flags registered for one test and gone after it, so each test starts from unset flags.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "runtime/cvar/cvar.h"

namespace kiv::cvar::testing {

struct TestFlags {
    bool flag_bool = false;
    int32_t flag_int = 7;
    uint32_t flag_uint = 0;
    double flag_double = 0.5;
    std::string flag_str = "default";

    detail::StaticFlag<bool> bool_registration{"t_bool", &flag_bool, "A bool", "Test"};
    detail::StaticFlag<int32_t> int_registration{"t_int", &flag_int, "An int", "Test"};
    detail::StaticFlag<uint32_t> uint_registration{"t_uint", &flag_uint, "A uint", "Test"};
    detail::StaticFlag<double> double_registration{"t_double", &flag_double, "A double", "Other"};
    detail::StaticFlag<std::string> str_registration{"t_str", &flag_str, "A string", "Other"};
};

// A fresh folder below the test temp folder, named after the running test.
inline std::filesystem::path MakeTestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                   (std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::filesystem::path WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace kiv::cvar::testing
