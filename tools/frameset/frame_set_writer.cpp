#include "tools/frameset/frame_set_writer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <queue>

#include "tools/byte_writer/byte_writer.h"

namespace wobblecrest::tools {

namespace {

constexpr uint32_t kLargestShortSize = 0xFFFFFF;  // the header's 24-bit size
constexpr uint32_t kLzMinLength = 3;
constexpr uint32_t kLzMaxLength = 18;
constexpr uint32_t kLzWindow = 4096;
constexpr uint32_t kRunMin = 3;
constexpr uint32_t kRunMax = 130;
constexpr uint32_t kLiteralMax = 128;
constexpr uint32_t kHuffmanSymbolBits = 8;
constexpr uint32_t kHuffmanMaxLink = 63;

// The method and parameter byte, then the size in 24 bits, or 0 there and
// the size in the next 32 when 24 bits cannot say it.
std::string Header(FrameEncoding encoding, uint32_t parameter, size_t size) {
    std::string out(1, static_cast<char>(static_cast<uint32_t>(encoding) << 4 | parameter));
    const auto length = static_cast<uint32_t>(size);
    if (size == 0 || size > kLargestShortSize) {
        out.append(3, '\0');
        AppendLittleEndian(out, length);
    } else {
        for (int shift = 0; shift < 24; shift += 8)
            out.push_back(static_cast<char>(length >> shift));
    }
    return out;
}

// Greedy: the longest earlier match of at least three bytes, else a literal.
std::string EncodeLz(const std::vector<uint8_t>& in) {
    std::string out = Header(FrameEncoding::kLz, 0, in.size());
    size_t at = 0;
    while (at < in.size()) {
        const size_t flagsAt = out.size();
        out.push_back('\0');
        uint32_t flags = 0;
        for (int bit = 7; bit >= 0 && at < in.size(); --bit) {
            uint32_t bestLength = 0;
            uint32_t bestDistance = 0;
            const size_t limit = std::min<size_t>(kLzMaxLength, in.size() - at);
            for (uint32_t distance = 1; distance <= std::min<size_t>(kLzWindow, at); ++distance) {
                uint32_t length = 0;
                while (length < limit && in[at + length] == in[at + length - distance]) ++length;
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                }
            }
            if (bestLength >= kLzMinLength) {
                flags |= 1u << bit;
                const uint32_t d = bestDistance - 1;
                out.push_back(static_cast<char>((bestLength - kLzMinLength) << 4 | d >> 8));
                out.push_back(static_cast<char>(d & 0xFF));
                at += bestLength;
            } else {
                out.push_back(static_cast<char>(in[at++]));
            }
        }
        out[flagsAt] = static_cast<char>(flags);
    }
    return out;
}

// Runs of three or more equal bytes, literal stretches between them.
std::string EncodeRunLength(const std::vector<uint8_t>& in) {
    std::string out = Header(FrameEncoding::kRunLength, 0, in.size());
    auto runAt = [&in](size_t at) {
        size_t run = 1;
        while (at + run < in.size() && run < kRunMax && in[at + run] == in[at]) ++run;
        return run;
    };
    size_t at = 0;
    while (at < in.size()) {
        const size_t run = runAt(at);
        if (run >= kRunMin) {
            out.push_back(static_cast<char>(0x80 | (run - kRunMin)));
            out.push_back(static_cast<char>(in[at]));
            at += run;
            continue;
        }
        size_t end = at;
        while (end < in.size() && end - at < kLiteralMax && runAt(end) < kRunMin) ++end;
        out.push_back(static_cast<char>(end - at - 1));
        out.append(in.begin() + static_cast<std::ptrdiff_t>(at),
                   in.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    }
    return out;
}

std::string EncodeDifferences(const std::vector<uint8_t>& in, std::string& error) {
    if (in.size() > kLargestShortSize) {
        error = "a difference stream holds less than 16 MiB";
        return {};
    }
    // This method has no long header: its 24-bit size is always the size.
    std::string out(1, static_cast<char>(static_cast<uint32_t>(FrameEncoding::kDifference) << 4));
    for (int shift = 0; shift < 24; shift += 8)
        out.push_back(static_cast<char>(in.size() >> shift));
    uint8_t previous = 0;
    for (const uint8_t byte : in) {
        out.push_back(static_cast<char>(static_cast<uint8_t>(byte - previous)));
        previous = byte;
    }
    return out;
}

struct HuffmanNode {
    uint64_t weight = 0;
    int symbol = -1;  // a leaf's byte
    std::unique_ptr<HuffmanNode> child[2];
    bool leaf() const { return symbol >= 0; }
};

// Codes of the tree's leaves, as bit strings read from the root.
void CollectCodes(const HuffmanNode& node, std::vector<bool>& code,
                  std::map<int, std::vector<bool>>& codes) {
    if (node.leaf()) {
        codes.emplace(node.symbol, code);
        return;
    }
    for (int b = 0; b < 2; ++b) {
        code.push_back(b != 0);
        CollectCodes(*node.child[b], code, codes);
        code.pop_back();
    }
}

// The tree as the decoder walks it: a size byte, the root, then pairs of
// children laid out breadth first. A node's byte holds the distance to its
// pair (6 bits) and, per child, whether it is a leaf (bit 7 the first, bit 6
// the second); a leaf's byte is its symbol.
bool LayOutTree(const HuffmanNode& root, std::string& table, std::string& error) {
    table.assign(2, '\0');
    std::queue<std::pair<const HuffmanNode*, size_t>> pending;
    pending.emplace(&root, 1);
    size_t nextPair = 1;
    while (!pending.empty()) {
        const auto [node, position] = pending.front();
        pending.pop();
        const size_t pair = nextPair++;
        const size_t link = pair - position / 2 - 1;
        if (link > kHuffmanMaxLink) {
            error = "too many different bytes for a Huffman tree";
            return false;
        }
        table.resize(2 * pair + 2, '\0');
        uint32_t byte = static_cast<uint32_t>(link);
        for (int b = 0; b < 2; ++b) {
            const HuffmanNode& child = *node->child[b];
            if (child.leaf()) {
                byte |= b == 0 ? 0x80 : 0x40;
                table[2 * pair + b] = static_cast<char>(child.symbol);
            } else {
                pending.emplace(&child, 2 * pair + b);
            }
        }
        table[position] = static_cast<char>(byte);
    }
    table[0] = static_cast<char>(nextPair - 1);
    return true;
}

// 8-bit symbols; the codes fill 32-bit words from their top bit. The decoder
// writes whole words, so the symbols are padded to a multiple of four.
std::string EncodeHuffman(const std::vector<uint8_t>& in, std::string& error) {
    std::vector<uint8_t> symbols = in;
    symbols.resize((symbols.size() + 3) / 4 * 4, in.empty() ? 0 : in.front());
    uint64_t counts[256] = {};
    for (const uint8_t s : symbols) ++counts[s];
    auto later = [](const std::unique_ptr<HuffmanNode>& a, const std::unique_ptr<HuffmanNode>& b) {
        return a->weight != b->weight ? a->weight > b->weight : a->symbol > b->symbol;
    };
    std::vector<std::unique_ptr<HuffmanNode>> heap;
    for (int s = 0; s < 256; ++s) {
        if (counts[s] == 0) continue;
        auto leaf = std::make_unique<HuffmanNode>();
        leaf->weight = counts[s];
        leaf->symbol = s;
        heap.push_back(std::move(leaf));
    }
    std::unique_ptr<HuffmanNode> root;
    if (heap.size() <= 1) {
        // The root always has two children: one byte (or none) takes both.
        const int symbol = heap.empty() ? 0 : heap.front()->symbol;
        root = std::make_unique<HuffmanNode>();
        for (auto& child : root->child) {
            child = std::make_unique<HuffmanNode>();
            child->symbol = symbol;
        }
    } else {
        std::make_heap(heap.begin(), heap.end(), later);
        while (heap.size() > 1) {
            auto take = [&heap, &later] {
                std::pop_heap(heap.begin(), heap.end(), later);
                auto node = std::move(heap.back());
                heap.pop_back();
                return node;
            };
            auto parent = std::make_unique<HuffmanNode>();
            parent->child[0] = take();
            parent->child[1] = take();
            parent->weight = parent->child[0]->weight + parent->child[1]->weight;
            heap.push_back(std::move(parent));
            std::push_heap(heap.begin(), heap.end(), later);
        }
        root = std::move(heap.front());
    }
    std::string table;
    if (!LayOutTree(*root, table, error)) return {};
    std::map<int, std::vector<bool>> codes;
    std::vector<bool> code;
    CollectCodes(*root, code, codes);

    std::string out = Header(FrameEncoding::kHuffman, kHuffmanSymbolBits, in.size()) + table;
    uint32_t word = 0;
    int bit = 31;
    for (const uint8_t s : symbols) {
        for (const bool b : codes.at(s)) {
            if (b) word |= 1u << bit;
            if (--bit < 0) {
                AppendLittleEndian(out, word);
                word = 0;
                bit = 31;
            }
        }
    }
    if (bit != 31) AppendLittleEndian(out, word);
    return out;
}

}  // namespace

std::string EncodeFrame(FrameEncoding encoding, const std::vector<uint8_t>& bytes,
                        std::string& error) {
    switch (encoding) {
        case FrameEncoding::kLz:
            return EncodeLz(bytes);
        case FrameEncoding::kHuffman:
            return EncodeHuffman(bytes, error);
        case FrameEncoding::kRunLength:
            return EncodeRunLength(bytes);
        case FrameEncoding::kDifference:
            return EncodeDifferences(bytes, error);
    }
    error = "unknown encoding";
    return {};
}

std::string BuildFrameSet(const FrameSetSpec& spec, std::string& error) {
    uint32_t width = 0;
    uint32_t height = 0;
    std::string records;
    std::string area;
    for (const FrameSetFrame& frame : spec.frames) {
        const std::string encoded = EncodeFrame(spec.encoding, frame.texels, error);
        if (encoded.empty()) return {};
        // Every size and offset of the file is a 32-bit word.
        if (frame.texels.size() > UINT32_MAX || area.size() + encoded.size() > UINT32_MAX) {
            error = "frames too large for a frame set";
            return {};
        }
        width = std::max(width, frame.width);
        height = std::max(height, frame.height);
        AppendBigEndian(records, frame.width);
        AppendBigEndian(records, frame.height);
        AppendBigEndian(records, static_cast<uint32_t>(frame.offset[0]));
        AppendBigEndian(records, static_cast<uint32_t>(frame.offset[1]));
        AppendBigEndian(records, static_cast<uint32_t>(area.size()));
        AppendBigEndian(records, static_cast<uint32_t>(encoded.size()));
        area += encoded;
    }
    std::string body;
    AppendBigEndian(body, std::bit_cast<uint32_t>(spec.frameRate));
    AppendBigEndian(body, width);
    AppendBigEndian(body, height);
    AppendBigEndian(body, spec.pixelFormat);
    AppendBigEndian(body, spec.extraWord);
    AppendBigEndian(body, static_cast<uint32_t>(spec.frames.size()));
    body += records;
    AppendBigEndian(body, static_cast<uint32_t>(area.size()));
    body += area;
    body.resize((body.size() + kFrameSetAlignment - 1) / kFrameSetAlignment * kFrameSetAlignment,
                '\0');

    std::string out;
    AppendBigEndian(out, kFrameSetMagic);
    AppendBigEndian(out, kFrameSetTypeWordA);
    AppendBigEndian(out, kFrameSetTypeWordB);
    AppendBigEndian(out, static_cast<uint32_t>(body.size()));
    out.resize(kFrameSetHeaderSize, '\0');
    return out + body;
}

bool ParseFrameEncoding(const std::string& text, FrameEncoding& encoding) {
    static const std::map<std::string, FrameEncoding> kNames = {
        {"lz", FrameEncoding::kLz},
        {"huffman", FrameEncoding::kHuffman},
        {"rle", FrameEncoding::kRunLength},
        {"diff", FrameEncoding::kDifference},
    };
    const auto found = kNames.find(text);
    if (found == kNames.end()) return false;
    encoding = found->second;
    return true;
}

}  // namespace wobblecrest::tools
