#include "tools/texpack/texpack_writer.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <memory>

namespace wobblecrest::tools {

namespace {

void PutBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

bool ReadPngRgba(const std::string& path, uint32_t& width, uint32_t& height,
                 std::vector<uint8_t>& rgba, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = "cannot read " + path + ": " + image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        error = "cannot decode " + path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    width = image.width;
    height = image.height;
    return true;
}

}  // namespace

std::string WriteEngineTexture(const EngineTextureSpec& spec, const std::vector<uint8_t>& texels) {
    std::string out;
    const uint64_t body = uint64_t{kTexpackTexelOffset - kTexpackHeaderSize} + texels.size();
    PutBigEndian(out, kTexpackMagic);
    PutBigEndian(out, kTexpackTypeWordA);
    PutBigEndian(out, kTexpackTypeWordB);
    PutBigEndian(out, static_cast<uint32_t>((body + 31) / 32 * 32));
    for (int i = 0; i < 4; ++i) PutBigEndian(out, 0);
    for (uint32_t value :
         {spec.pixelFormat, spec.width, spec.height, spec.flags, spec.addressMode, spec.minFilter,
          spec.magFilter, 0u, 0u, static_cast<uint32_t>(texels.size())}) {
        PutBigEndian(out, value);
    }
    out.resize(kTexpackTexelOffset, '\0');
    out.append(texels.begin(), texels.end());
    return out;
}

std::string WriteTextureSettings(bool mip, bool clamp) {
    return std::string("*") + kTexpackMipKey + (mip ? " 1\n" : " 0\n") + "*" + kTexpackClampKey +
           (clamp ? " 1\n" : " 0\n");
}

bool ReadPngAsArgb(const std::string& path, uint32_t& width, uint32_t& height,
                   std::vector<uint8_t>& texels, std::string& error) {
    std::vector<uint8_t> rgba;
    if (!ReadPngRgba(path, width, height, rgba, error)) return false;
    texels.resize(rgba.size());
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        texels[i + 0] = rgba[i + 2];  // blue, the word's low byte
        texels[i + 1] = rgba[i + 1];
        texels[i + 2] = rgba[i + 0];
        texels[i + 3] = rgba[i + 3];
    }
    return true;
}

bool ConvertPngToJpeg(const std::string& png_path, const std::string& jpeg_path, int quality,
                      std::string& error) {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgba;
    if (!ReadPngRgba(png_path, width, height, rgba, error)) return false;
    std::vector<uint8_t> rgb;
    rgb.reserve(size_t{width} * height * 3);
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(jpeg_path.c_str(), "wb"), &std::fclose);
    if (!file) {
        error = "cannot write " + jpeg_path;
        return false;
    }
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file.get());
    jpeg.image_width = width;
    jpeg.image_height = height;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < height) {
        JSAMPROW row = rgb.data() + size_t{jpeg.next_scanline} * width * 3;
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    return true;
}

}  // namespace wobblecrest::tools
