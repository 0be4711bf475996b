// package_corpus_writer DIR: writes the package fuzz target's seeds, each the
// driving bytes of a package (see package_fuzz_input.h).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/host/package/fuzz/package_fuzz_input.h"

namespace {

using namespace wobblecrest::fuzz;

// Names by their place in kNames.
constexpr uint8_t kProgram = 0, kMedia = 1, kA = 2, kDotDot = 3;
constexpr uint8_t kRoot = 0;
constexpr uint8_t ParentAt(int index) { return static_cast<uint8_t>(index + kParentBias); }

class Seed {
public:
    // magic index, block separation, entries per table block, flags; then the operations.
    Seed(uint8_t magic, uint8_t separation, uint8_t per_block, uint8_t flags, uint8_t operations) {
        bytes_ = {magic, separation, 0, static_cast<uint8_t>(per_block - 1), flags};
        if (flags & 4) Put(0xFFFF, 2);  // a table block count far past the package
        bytes_.push_back(operations);
    }
    Seed& Folder(uint8_t name, uint8_t parent) { return Add({kFolder, name, parent}); }
    Seed& File(uint8_t name, uint8_t parent, uint16_t size, uint8_t layout) {
        Add({kFileFirst, name, parent});
        Put(size, 2);
        return Add({layout});
    }
    Seed& EntryOnly(uint8_t name, uint32_t size, uint32_t start) {
        Add({kEntryOnly, name, kRoot});
        Put(size, 4);
        Put(start, 3);
        return Add({1});
    }
    Seed& Link(uint16_t block, uint32_t next) {
        Add({kLink});
        Put(block, 2);
        Put(next, 3);
        return *this;
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    Seed& Add(std::initializer_list<uint8_t> bytes) {
        bytes_.insert(bytes_.end(), bytes);
        return *this;
    }
    void Put(uint64_t value, int count) {
        for (int i = count - 1; i >= 0; --i)
            bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    std::vector<uint8_t> bytes_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: package_corpus_writer DIR\n", stderr);
        return 1;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const std::pair<const char*, Seed> seeds[] = {
        {"one-file", Seed(0, 0, 64, 0, 1).File(kProgram, kRoot, 5000, 0)},
        // A folder with chained files in it; the table after the files, one entry a block.
        {"chained", Seed(1, 1, 1, 1, 3)
                        .File(kProgram, kRoot, 20000, 1)
                        .Folder(kMedia, kRoot)
                        .File(kA, ParentAt(1), 30000, 2)},
        {"shuffled", Seed(2, 0, 2, 2, 2).File(kProgram, kRoot, 60000, 3).File(kA, kRoot, 9000, 3)},
        // A chain that comes back to block 1 (the table is block 0).
        {"loop", Seed(0, 0, 64, 0, 2).File(kProgram, kRoot, 12288, 1).Link(2, 1)},
        // The most table blocks the header can claim, the table's block linked to itself.
        {"table-loop", Seed(0, 0, 64, 4, 2).File(kProgram, kRoot, 4096, 0).Link(0, 0)},
        {"huge-entry",
         Seed(0, 0, 64, 0, 2).File(kProgram, kRoot, 4096, 0).EntryOnly(kA, 0xFFFFFFFF, 2)},
        // "..", a second default.xex and an entry that is its own parent.
        {"names", Seed(0, 0, 64, 0, 4)
                      .File(kProgram, kRoot, 10, 0)
                      .File(kDotDot, kRoot, 10, 0)
                      .File(kProgram, kRoot, 10, 0)
                      .File(kA, ParentAt(3), 10, 0)},
        {"bad-magic", Seed(3, 0, 64, 0, 1).File(kProgram, kRoot, 10, 0)},
    };
    for (const auto& [name, seed] : seeds) {
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.bytes().data()),
                  static_cast<std::streamsize>(seed.bytes().size()));
        if (!out) return 1;
    }
    return 0;
}
