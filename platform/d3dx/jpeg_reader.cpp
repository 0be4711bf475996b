
#include <csetjmp>
#include <cstdio>
#include <new>

// jpeglib.h needs size_t and FILE declared before it.
#include <jerror.h>
#include <jpeglib.h>

#include "platform/d3d/d3d_constants.h"
#include "platform/d3dx/d3dx_constants.h"
#include "platform/d3dx/image_reader.h"

namespace d3dx {

namespace {

// libjpeg reports fatal errors by jumping back here; the frames between the
// setjmp and the library hold no C++ objects with destructors.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool truncated;
};

[[noreturn]] void OnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void OnMessage(j_common_ptr info, int level) {
    // A file that ends early decodes as grey padding; refuse it instead.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
        reinterpret_cast<ErrorManager*>(info->err)->truncated = true;
    }
}

void FillInfo(const jpeg_decompress_struct& jpeg, D3DXImageInfo& info) {
    info.Width = jpeg.image_width;
    info.Height = jpeg.image_height;
    info.Depth = 1;
    info.MipLevels = 1;
    info.Format = d3d::kFormatX8R8G8B8;
    info.ResourceType = kImageResourceTexture;
    info.ImageFileFormat = kImageFileJpg;
}

// Reads the header and, when `texels` is given, the whole image into it as
// BGRA bytes (0xAARRGGBB words here). `texels` is sized before decoding.
int32_t Run(std::span<const uint8_t> file, D3DXImageInfo& info, std::vector<uint8_t>* texels) {
    jpeg_decompress_struct jpeg{};
    ErrorManager errors{};
    jpeg.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = OnMessage;
    volatile int32_t result = kErrorInvalidData;
    if (setjmp(errors.jump) == 0) {
        jpeg_create_decompress(&jpeg);
        jpeg_mem_src(&jpeg, file.data(), static_cast<unsigned long>(file.size()));
        if (jpeg_read_header(&jpeg, TRUE) == JPEG_HEADER_OK &&
            ImageSizeAllowed(jpeg.image_width, jpeg.image_height)) {
            FillInfo(jpeg, info);
            result = kOk;
            if (texels) {
                result = kErrorInvalidData;
                jpeg.out_color_space = JCS_EXT_BGRA;
                jpeg_start_decompress(&jpeg);
                const size_t pitch = size_t{jpeg.output_width} * 4;
                if (jpeg.output_components == 4 && texels->size() >= pitch * jpeg.output_height) {
                    while (jpeg.output_scanline < jpeg.output_height) {
                        JSAMPROW row = texels->data() + pitch * jpeg.output_scanline;
                        jpeg_read_scanlines(&jpeg, &row, 1);
                    }
                    jpeg_finish_decompress(&jpeg);
                    if (!errors.truncated) result = kOk;
                }
            }
        }
    }
    jpeg_destroy_decompress(&jpeg);
    return result;
}

}  // namespace

int32_t ReadJpegInfo(std::span<const uint8_t> file, D3DXImageInfo& info) {
    if (file.empty()) return kErrorInvalidData;
    return Run(file, info, nullptr);
}

int32_t DecodeJpeg(std::span<const uint8_t> file, DecodedImage& image) {
    if (const int32_t result = ReadJpegInfo(file, image.info); result != kOk) return result;
    try {
        image.texels.assign(size_t{image.info.Width} * image.info.Height * 4, 0);
    } catch (const std::bad_alloc&) {
        return kErrorOutOfMemory;
    }
    return Run(file, image.info, &image.texels);
}

}  // namespace d3dx
