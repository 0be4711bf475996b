#include <png.h>

#include <new>

#include "platform/d3d/d3d_constants.h"
#include "platform/d3dx/d3dx_constants.h"
#include "platform/d3dx/image_reader.h"

namespace d3dx {

namespace {

// libpng's simplified interface keeps its error jumps inside the library.
class PngImage {
public:
    PngImage() { image_.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image_); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    png_image& get() { return image_; }

private:
    png_image image_{};
};

int32_t Begin(std::span<const uint8_t> file, PngImage& png, D3DXImageInfo& info) {
    if (!png_image_begin_read_from_memory(&png.get(), file.data(), file.size())) {
        return kErrorInvalidData;
    }
    const png_image& image = png.get();
    if (!ImageSizeAllowed(image.width, image.height)) return kErrorInvalidData;
    info.Width = image.width;
    info.Height = image.height;
    info.Depth = 1;
    info.MipLevels = 1;
    info.Format =
        (image.format & PNG_FORMAT_FLAG_ALPHA) ? d3d::kFormatA8R8G8B8 : d3d::kFormatX8R8G8B8;
    info.ResourceType = kImageResourceTexture;
    info.ImageFileFormat = kImageFilePng;
    return kOk;
}

}  // namespace

int32_t ReadPngInfo(std::span<const uint8_t> file, D3DXImageInfo& info) {
    PngImage png;
    return Begin(file, png, info);
}

int32_t DecodePng(std::span<const uint8_t> file, DecodedImage& image) {
    PngImage png;
    if (const int32_t result = Begin(file, png, image.info); result != kOk) return result;
    // BGRA bytes are the 0xAARRGGBB words of the layout on this little-endian host.
    png.get().format = PNG_FORMAT_BGRA;
    try {
        image.texels.resize(PNG_IMAGE_SIZE(png.get()));
    } catch (const std::bad_alloc&) {
        return kErrorOutOfMemory;
    }
    if (!png_image_finish_read(&png.get(), nullptr, image.texels.data(), 0, nullptr)) {
        return kErrorInvalidData;
    }
    return kOk;
}

}  // namespace d3dx
