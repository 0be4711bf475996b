// An RGBA picture, rows top first, and its PNG file form: screenshots kept for
// a person to look at and reference pictures that tests compare against.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

struct RgbaImage {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgba;  // rows top first
};

bool WritePng(const std::string& path, const RgbaImage& image);
bool ReadPng(const std::string& path, RgbaImage& image);

}  // namespace test_support
