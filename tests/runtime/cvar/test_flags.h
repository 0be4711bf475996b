// Flags registered for one test and gone after it, so each test starts from unset flags.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "runtime/cvar/cvar.h"
#include "tests/runtime/cvar/test_folder.h"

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

}  // namespace kiv::cvar::testing
