// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes, and a one-call file writer for tests that read
// files.
#pragma once

#include <filesystem>
#include <string_view>

namespace test_support {

// Writes the bytes to the file, replacing it; its folder must exist.
std::filesystem::path WriteFile(const std::filesystem::path& path, std::string_view bytes);

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
    // Writes a file below the folder, creating its folders.
    std::filesystem::path Write(std::string_view relative, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace test_support
