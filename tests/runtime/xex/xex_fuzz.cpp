// Any bytes: the reader answers with an image or an error, and loading a
// plain body never reads or writes outside the file and the destination.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/xex/xex_image.h"

namespace {
constexpr uint32_t kMaxLoadedImage = 16u << 20;  // keeps a run's memory small
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    const kiv::xex::XexParseResult parsed = kiv::xex::ParseXexImage(file);
    if (parsed && parsed.image->body_is_plain() &&
        parsed.image->security.image_size <= kMaxLoadedImage) {
        std::vector<uint8_t> memory(parsed.image->security.image_size);
        kiv::xex::LoadPlainBody(file, *parsed.image, memory);
    }
    return 0;
}
