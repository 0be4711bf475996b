#include "game/engine/files/decompress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {

namespace {

using Bytes = std::vector<uint8_t>;

struct DecodeCase {
    const char* what;
    Bytes source;
    std::string expected;  // what the destination holds after a good decode
};

std::vector<DecodeCase> GoodCases() {
    return {
        {"lz plain: four literals, then 4 bytes from one back",
         {0x10, 8, 0, 0, 0x08, 'a', 'b', 'c', 'd', 0x10, 0x00},
         "abcddddd"},
        {"lz extended, t=0: 17 bytes",
         {0x11, 18, 0, 0, 0x40, 'x', 0x00, 0x00, 0x00},
         std::string(18, 'x')},
        {"lz extended, t=1 (3-byte length field): at least 0x111",
         {0x11, 0x12, 0x01, 0, 0x40, 'x', 0x10, 0x00, 0x00, 0x00},
         std::string(274, 'x')},
        {"lz extended, t>=2: t + 1", {0x11, 4, 0, 0, 0x40, 'x', 0x20, 0x00}, "xxxx"},
        {"lz stops mid flag byte", {0x10, 2, 0, 0, 0x00, 'h', 'i'}, "hi"},
        {"lz size 0: the size follows",
         {0x10, 0, 0, 0, 5, 0, 0, 0, 0x00, 'h', 'e', 'l', 'l', 'o'},
         "hello"},
        {"run-length: a run of 3 and a copy of 2",
         {0x30, 5, 0, 0, 0x80, 'r', 0x01, 'a', 'b'},
         "rrrab"},
        {"run-length cut to what remains", {0x30, 2, 0, 0, 0x85, 'r'}, "rr"},
        {"difference, 16-bit units",
         {0x81, 6, 0, 0, 1, 0, 1, 0, 1, 0},
         std::string("\x01\x00\x02\x00\x03\x00", 6)},
        {"difference, 8-bit units", {0x80, 3, 0, 0, 5, 1, 0xFF}, "\x05\x06\x05"},
        // Root (offset 5) with leaves 'A' (bit 0) and 'B' (bit 1); bits A B B A.
        {"huffman, 8-bit symbols",
         {0x28, 4, 0, 0, 1, 0xC0, 'A', 'B', 0x00, 0x00, 0x00, 0x60},
         "ABBA"},
        {"huffman writes whole words",
         {0x28, 3, 0, 0, 1, 0xC0, 'A', 'B', 0x00, 0x00, 0x00, 0x60},
         "ABBA"},
    };
}

// Each case decodes into a destination of exactly the size it needs (so that
// the sanitizer sees any write past it) from a source of exactly its bytes.
TEST(DecompressTest, DecodesEachFormat) {
    for (const DecodeCase& c : GoodCases()) {
        CompressionHeader header;
        ASSERT_TRUE(ReadCompressionHeader(c.source.data(), c.source.size(), &header)) << c.what;
        ASSERT_EQ(RequiredCapacity(header), c.expected.size()) << c.what;
        std::vector<uint8_t> out(c.expected.size());
        EXPECT_TRUE(DecompressData(c.source.data(), c.source.size(), out.data(), out.size()))
            << c.what;
        EXPECT_EQ(std::string(out.begin(), out.end()), c.expected) << c.what;
    }
}

TEST(DecompressTest, NeverReadsPastTheSourceOrWritesPastTheDestination) {
    for (const DecodeCase& c : GoodCases()) {
        for (size_t cut = 0; cut < c.source.size(); ++cut) {
            Bytes shorter(c.source.begin(), c.source.begin() + cut);
            std::vector<uint8_t> out(c.expected.size());
            EXPECT_FALSE(DecompressData(shorter.data(), shorter.size(), out.data(), out.size()))
                << c.what << " cut to " << cut;
        }
        std::vector<uint8_t> small(c.expected.size() - 1, 0xEE);
        EXPECT_FALSE(DecompressData(c.source.data(), c.source.size(), small.data(), small.size()))
            << c.what;
        EXPECT_EQ(small, std::vector<uint8_t>(small.size(), 0xEE)) << c.what << ": untouched";
    }
}

TEST(DecompressTest, RefusesDataThatPointsOutsideItself) {
    const DecodeCase bad[] = {
        {"unknown method leaves the destination alone", {0x50, 4, 0, 0, 1, 2, 3, 4}, ""},
        {"lz reference before the start", {0x10, 4, 0, 0, 0x80, 0x00, 0x05}, ""},
        {"huffman child outside its table",
         {0x28, 4, 0, 0, 1, 0xC5, 'A', 'B', 0x00, 0x00, 0x00, 0x60},
         ""},
        {"huffman symbol width other than 4 or 8",
         {0x26, 4, 0, 0, 1, 0xC0, 'A', 'B', 0x00, 0x00, 0x00, 0x60},
         ""},
        {"header cut short", {0x10, 0, 0, 0, 5}, ""},
    };
    for (const DecodeCase& c : bad) {
        std::vector<uint8_t> out(16, 0xEE);
        EXPECT_FALSE(DecompressData(c.source.data(), c.source.size(), out.data(), out.size()))
            << c.what;
    }
    std::vector<uint8_t> out(4, 0xEE);
    const Bytes unknown = {0x50, 4, 0, 0, 1, 2, 3, 4};
    DecompressData(unknown.data(), unknown.size(), out.data(), out.size());
    EXPECT_EQ(out, std::vector<uint8_t>(4, 0xEE));
}

}  // namespace

}  // namespace game
