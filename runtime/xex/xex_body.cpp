// Loading a plain body: a stored copy, or basic compression's runs of data
// and zeros.
#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "runtime/guest/byte_order.h"
#include "runtime/xex/xex_constants.h"
#include "runtime/xex/xex_image.h"

namespace kiv::xex {
namespace {

using guest::ByteView;

XexError Error(XexErrorCode code, std::string message) { return {code, std::move(message)}; }

}  // namespace

XexError LoadPlainBody(std::span<const uint8_t> file, const XexImage& image,
                       std::span<uint8_t> destination) {
    if (!image.body_is_plain()) {
        return Error(XexErrorCode::kBadValue, "the body is not stored plain");
    }
    const uint32_t image_size = image.security.image_size;
    if (destination.size() < image_size || image.body_offset > file.size()) {
        return Error(XexErrorCode::kBadValue, "the destination does not fit the image");
    }
    const std::span<const uint8_t> body = file.subspan(image.body_offset);
    const std::span<uint8_t> target = destination.first(image_size);

    if (image.file_format.compression_type == kCompressionNone) {
        if (body.size() > image_size) {
            return Error(XexErrorCode::kBadValue,
                         fmt::format("the body ({} bytes) is larger than the image ({} bytes)",
                                     body.size(), image_size));
        }
        std::copy(body.begin(), body.end(), target.begin());
        std::fill(target.begin() + static_cast<ptrdiff_t>(body.size()), target.end(), 0);
        return {};
    }

    // Check every block before writing any, so that a bad file leaves memory as it was.
    const ByteView source(body);
    uint64_t read = 0;
    uint64_t written = 0;
    const std::vector<XexBasicBlock>& blocks = image.file_format.blocks;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (!source.Has(read, blocks[i].data_size)) {
            return Error(XexErrorCode::kBadOffset,
                         fmt::format("block {} reads past the end of the file", i));
        }
        read += blocks[i].data_size;
        written += uint64_t{blocks[i].data_size} + blocks[i].zero_size;
        if (written > image_size) {
            return Error(XexErrorCode::kBadValue,
                         fmt::format("block {} writes past the end of the image", i));
        }
    }
    size_t in = 0;
    size_t out = 0;
    for (const XexBasicBlock& block : blocks) {
        if (block.data_size != 0) {
            std::memcpy(target.data() + out, body.data() + in, block.data_size);
        }
        in += block.data_size;
        out += block.data_size;
        std::memset(target.data() + out, 0, block.zero_size);
        out += block.zero_size;
    }
    std::fill(target.begin() + static_cast<ptrdiff_t>(out), target.end(), 0);
    return {};
}

}  // namespace kiv::xex
