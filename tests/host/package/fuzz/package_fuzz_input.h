// How the package fuzz target reads its bytes: each field of a package comes
// from the next bytes, so the fuzzer reaches tables, chains and names rather
// than the header checks alone. Shared with the corpus writer, which encodes
// its seeds in the same form.
//
//   magic (0 "LIVE", 1 "PIRS", 2 "CON ", 3 unknown), block separation,
//   title (below 240: the game's; else a 4-byte title id follows),
//   entries per table block (1 + byte % 64),
//   flags (bit 0: table after the files, bit 1: table chain reversed,
//          bit 2: a 2-byte table block count follows),
//   operation count, then per operation a kind byte (% 8):
//     0 folder: name, parent
//     1-4 file: name, parent, 2-byte size, layout byte (% 4)
//     5 entry only: name, parent, 4-byte size, 3-byte start block, contiguous byte
//     6 skip blocks: count byte
//     7 link: 2-byte block, 3-byte next block
//   name: a byte below 8 picks a name from kNames; else (byte % 41) raw bytes
//         follow (at least one)
//   parent: a byte below 128 is the root; else byte - 140
// Missing bytes read as 0. Numbers are big-endian.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wobblecrest::fuzz {

inline constexpr const char* kNames[] = {"default.xex", "media",       "a",           "..",
                                         ".",           "READ..ME.md", "caf\xc3\xa9", "\xff"};
inline constexpr uint8_t kNamedBelow = 8;
inline constexpr uint8_t kGameTitleBelow = 240;
inline constexpr uint8_t kRootParentBelow = 128;
inline constexpr int kParentBias = 140;
inline constexpr uint8_t kRawNameModulus = 41;
inline constexpr uint8_t kOperationCountModulus = 32;
inline constexpr uint8_t kEntriesPerBlockModulus = 64;

enum Kind : uint8_t {
    kFolder = 0,
    kFileFirst = 1,
    kFileLast = 4,
    kEntryOnly = 5,
    kSkip = 6,
    kLink = 7
};
inline constexpr uint8_t kKinds = 8;

class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint64_t Number(int bytes) {
        uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | Byte();
        return value;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace wobblecrest::fuzz
