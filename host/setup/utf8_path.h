// UTF-8 text to and from filesystem paths (the setup screen's texts and the
// unpack's path argument are UTF-8).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wobblecrest {

inline std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

}  // namespace wobblecrest
