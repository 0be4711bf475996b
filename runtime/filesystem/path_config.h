// The six paths the program decides at start-up and hands to the runtime.
#pragma once

#include <filesystem>

namespace kiv {

struct PathConfig {
    std::filesystem::path game_data_root;
    std::filesystem::path user_data_root;
    std::filesystem::path update_data_root;
    std::filesystem::path cache_root;
    std::filesystem::path metadata_root;
    std::filesystem::path config_path;
};

}  // namespace kiv
