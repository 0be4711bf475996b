// Fuzzes the DDS reader: the description and the full decode must refuse
// bad bytes with a result code, never read outside the input or crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/d3dx/image_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    d3dx::D3DXImageInfo info;
    d3dx::ReadDdsInfo(file, info);
    d3dx::DecodedImage image;
    d3dx::DecodeDds(file, image);
    return 0;
}
