// Writers of small image files in memory for the loader tests.
#pragma once

#include <jpeglib.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace d3dx::testing_support {

inline void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A DDS file: header words (flags, pixel-format flags, fourCC, bit count,
// masks) and the texel bytes that follow.
struct DdsSpec {
    uint32_t width = 4, height = 4;
    uint32_t pf_flags = 0, four_cc = 0, bit_count = 0;
    uint32_t masks[4] = {};
    uint32_t mip_count = 0;
};

inline std::vector<uint8_t> WriteDds(const DdsSpec& s, const std::vector<uint8_t>& texels) {
    std::vector<uint8_t> out(128, 0);
    Put32(out, 0, 0x20534444);
    Put32(out, 4, 124);
    Put32(out, 8, 0x1007 | (s.mip_count ? 0x20000 : 0));
    Put32(out, 12, s.height);
    Put32(out, 16, s.width);
    Put32(out, 28, s.mip_count);
    Put32(out, 76, 32);
    Put32(out, 80, s.pf_flags);
    Put32(out, 84, s.four_cc);
    Put32(out, 88, s.bit_count);
    for (int i = 0; i < 4; ++i) Put32(out, 92 + 4 * i, s.masks[i]);
    out.insert(out.end(), texels.begin(), texels.end());
    return out;
}

// RGBA or RGB bytes, row by row.
inline std::vector<uint8_t> WritePng(uint32_t width, uint32_t height, bool alpha,
                                     const std::vector<uint8_t>& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::vector<uint8_t> out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr);
    out.resize(size);
    return out;
}

// An RGB JPEG at high quality.
inline std::vector<uint8_t> WriteJpeg(uint32_t width, uint32_t height,
                                      const std::vector<uint8_t>& rgb) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = width;
    jpeg.image_height = height;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 100, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < height) {
        JSAMPROW row = const_cast<uint8_t*>(rgb.data()) + size_t{jpeg.next_scanline} * width * 3;
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::vector<uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

}  // namespace d3dx::testing_support
