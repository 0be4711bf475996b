#include "game/engine/files/decompress.h"

#include <algorithm>

#include "game/engine/files/files_constants.h"
#include "platform/xapi/byte_order.h"

namespace game {

namespace {

// Bounded reading of the coded data.
class Source {
public:
    Source(const uint8_t* data, uint32_t size, uint32_t offset)
        : data_(data), size_(size), at_(offset) {}
    bool Byte(uint32_t& out) {
        if (at_ >= size_) return false;
        out = data_[at_++];
        return true;
    }
    bool Word(uint32_t& out) {
        if (size_ - std::min(at_, size_) < 4) return false;
        out = xapi::ReadLE32(data_ + at_);
        at_ += 4;
        return true;
    }
    bool Copy(uint8_t* to, uint32_t count) {
        if (size_ - std::min(at_, size_) < count) return false;
        std::copy_n(data_ + at_, count, to);
        at_ += count;
        return true;
    }

private:
    const uint8_t* data_;
    uint32_t size_;
    uint32_t at_;
};

// Reads the header and checks the destination; false leaves it untouched.
bool Begin(const uint8_t* source, uint32_t source_size, uint32_t capacity, uint32_t method,
           CompressionHeader& header) {
    return ReadCompressionHeader(source, source_size, &header) && header.method == method &&
           RequiredCapacity(header) <= capacity;
}

// One LZ back-reference; the length is before the cut to what remains.
bool ReadLzReference(Source& in, bool extended, uint32_t& length, uint32_t& distance) {
    uint32_t b0 = 0, b1 = 0, b2 = 0, low = 0;
    if (!in.Byte(b0)) return false;
    uint32_t t = b0 >> 4;
    if (!extended || t >= 2) {
        length = extended ? t + 1 : t + 3;
        if (!in.Byte(low)) return false;
        distance = ((b0 & 0x0F) << 8 | low) + 1;
    } else if (t == 0) {
        if (!in.Byte(b1) || !in.Byte(low)) return false;
        length = ((b0 & 0x0F) << 4 | b1 >> 4) + 0x11;
        distance = ((b1 & 0x0F) << 8 | low) + 1;
    } else {
        if (!in.Byte(b1) || !in.Byte(b2) || !in.Byte(low)) return false;
        length = ((b0 & 0x0F) << 12 | b1 << 4 | b2 >> 4) + 0x111;
        distance = ((b2 & 0x0F) << 8 | low) + 1;
    }
    return true;
}

}  // namespace

bool ReadCompressionHeader(const uint8_t* source, uint32_t source_size, CompressionHeader* header) {
    if (source == nullptr || header == nullptr || source_size < kCompressionHeaderSize)
        return false;
    header->method = source[0] >> 4;
    header->parameter = source[0] & 0x0F;
    header->decodedSize = xapi::ReadLE24(source + 1);
    header->dataOffset = kCompressionHeaderSize;
    if (header->decodedSize == 0 && header->method != kMethodDifference) {
        if (source_size < kCompressionExtendedHeaderSize) return false;
        header->decodedSize = xapi::ReadLE32(source + 4);
        header->dataOffset = kCompressionExtendedHeaderSize;
    }
    return true;
}

uint64_t RequiredCapacity(const CompressionHeader& header) {
    uint64_t size = header.decodedSize;
    if (header.method == kMethodHuffman) return (size + 3) / 4 * 4;
    if (header.method == kMethodDifference && header.parameter == 1) return (size + 1) / 2 * 2;
    return size;
}

bool DecompressData(const uint8_t* source, uint32_t source_size, uint8_t* destination,
                    uint32_t capacity) {
    CompressionHeader header;
    if (!ReadCompressionHeader(source, source_size, &header)) return false;
    switch (header.method) {
        case kMethodLz:
            return DecodeLz(source, source_size, destination, capacity);
        case kMethodHuffman:
            return DecodeHuffman(source, source_size, destination, capacity);
        case kMethodRunLength:
            return DecodeRunLength(source, source_size, destination, capacity);
        case kMethodDifference:
            return UnfilterDifferences(source, source_size, destination, capacity);
        default:
            return false;
    }
}

bool DecodeLz(const uint8_t* source, uint32_t source_size, uint8_t* destination,
              uint32_t capacity) {
    CompressionHeader header;
    if (!Begin(source, source_size, capacity, kMethodLz, header)) return false;
    Source in(source, source_size, header.dataOffset);
    const bool extended = header.parameter != 0;
    uint32_t out = 0;
    uint32_t remaining = header.decodedSize;
    while (remaining > 0) {
        uint32_t flags = 0;
        if (!in.Byte(flags)) return false;
        for (int bit = 7; bit >= 0 && remaining > 0; --bit) {
            if ((flags >> bit & 1) == 0) {
                uint32_t literal = 0;
                if (!in.Byte(literal)) return false;
                destination[out++] = static_cast<uint8_t>(literal);
                --remaining;
                continue;
            }
            uint32_t length = 0, distance = 0;
            if (!ReadLzReference(in, extended, length, distance) || distance > out) return false;
            length = std::min(length, remaining);
            // One byte at a time: overlapping copies repeat a pattern.
            for (uint32_t i = 0; i < length; ++i, ++out)
                destination[out] = destination[out - distance];
            remaining -= length;
        }
    }
    return true;
}

bool DecodeRunLength(const uint8_t* source, uint32_t source_size, uint8_t* destination,
                     uint32_t capacity) {
    CompressionHeader header;
    if (!Begin(source, source_size, capacity, kMethodRunLength, header)) return false;
    Source in(source, source_size, header.dataOffset);
    uint32_t out = 0;
    uint32_t remaining = header.decodedSize;
    while (remaining > 0) {
        uint32_t flag = 0;
        if (!in.Byte(flag)) return false;
        if (flag & 0x80) {
            uint32_t value = 0;
            if (!in.Byte(value)) return false;
            uint32_t count = std::min((flag & 0x7F) + 3, remaining);
            std::fill_n(destination + out, count, static_cast<uint8_t>(value));
            out += count;
            remaining -= count;
        } else {
            uint32_t count = std::min((flag & 0x7F) + 1, remaining);
            if (!in.Copy(destination + out, count)) return false;
            out += count;
            remaining -= count;
        }
    }
    return true;
}

bool DecodeHuffman(const uint8_t* source, uint32_t source_size, uint8_t* destination,
                   uint32_t capacity) {
    CompressionHeader header;
    if (!Begin(source, source_size, capacity, kMethodHuffman, header)) return false;
    const uint32_t width = header.parameter;
    if (width != 4 && width != 8) return false;
    const uint32_t tree = header.dataOffset;  // the byte T; the root follows it
    if (tree >= source_size) return false;
    const uint64_t tree_end = tree + (static_cast<uint64_t>(source[tree]) + 1) * 2;
    if (tree_end > source_size) return false;
    Source in(source, source_size, static_cast<uint32_t>(tree_end));

    const uint32_t root = tree + 1;
    const uint32_t per_word = 32 / width;
    uint32_t node = root;
    uint32_t packed = 0, symbols = 0, out = 0;
    int64_t remaining = header.decodedSize;
    while (remaining > 0) {
        uint32_t bits = 0;
        if (!in.Word(bits)) return false;
        for (int bit = 31; bit >= 0 && remaining > 0; --bit) {
            const uint32_t b = bits >> bit & 1;
            const uint32_t n = source[node];
            const uint32_t child = (node & ~1u) + (n & 0x3F) * 2 + 2 + b;
            if (child >= tree_end) return false;  // children stay inside the table
            const bool leaf = (n & (b == 0 ? 0x80 : 0x40)) != 0;
            if (!leaf) {
                node = child;
                continue;
            }
            packed = (packed >> width) | static_cast<uint32_t>(source[child]) << (32 - width);
            node = root;
            if (++symbols == per_word) {
                xapi::WriteLE32(destination + out, packed);
                out += 4;
                remaining -= 4;
                symbols = 0;
            }
        }
    }
    return true;
}

bool UnfilterDifferences(const uint8_t* source, uint32_t source_size, uint8_t* destination,
                         uint32_t capacity) {
    CompressionHeader header;
    if (!Begin(source, source_size, capacity, kMethodDifference, header)) return false;
    Source in(source, source_size, header.dataOffset);
    uint32_t sum = 0, out = 0;
    int64_t remaining = header.decodedSize;
    const bool wide = header.parameter == 1;
    while (remaining > 0) {
        uint32_t low = 0, high = 0;
        if (!in.Byte(low) || (wide && !in.Byte(high))) return false;
        sum += low | high << 8;
        destination[out++] = static_cast<uint8_t>(sum);
        if (wide) destination[out++] = static_cast<uint8_t>(sum >> 8);
        remaining -= wide ? 2 : 1;
    }
    return true;
}

}  // namespace game
