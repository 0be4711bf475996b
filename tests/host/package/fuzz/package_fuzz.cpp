// Packages built by the package writer from the fuzzer's bytes (see
// package_fuzz_input.h), unpacked by the program's unpacker: it must answer
// with success or one message, and write only inside its destination folder.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/package/package_extract.h"
#include "tests/host/package/fuzz/package_fuzz_input.h"
#include "tools/package_writer/package_builder.h"

namespace {

namespace fs = std::filesystem;
using namespace wobblecrest;
using namespace wobblecrest::fuzz;

constexpr const char* kMagics[] = {"LIVE", "PIRS", "CON ", "LIVF"};

std::string Name(Input& in) {
    const uint8_t first = in.Byte();
    if (first < kNamedBelow) return kNames[first];
    std::string name(first % kRawNameModulus, '\0');
    if (name.empty()) name.resize(1);
    for (char& c : name) c = static_cast<char>(in.Byte());
    return name;
}

int16_t Parent(Input& in) {
    const uint8_t byte = in.Byte();
    return byte < kRootParentBelow ? int16_t{-1} : static_cast<int16_t>(byte - kParentBias);
}

std::string Content(uint64_t size) {
    std::string bytes(size, '\0');
    for (uint64_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 131 + (i >> 12));
    return bytes;
}

tools::PackageBuilder Build(Input& in) {
    tools::PackageOptions options;
    options.magic = kMagics[in.Byte() % 4];
    options.block_separation = in.Byte() & 3;
    if (in.Byte() >= kGameTitleBelow) options.title_id = static_cast<uint32_t>(in.Number(4));
    options.entries_per_table_block = 1 + in.Byte() % kEntriesPerBlockModulus;
    const uint8_t flags = in.Byte();
    options.table_first = (flags & 1) == 0;
    options.reverse_table_chain = (flags & 2) != 0;
    if (flags & 4) options.table_block_count_override = static_cast<uint16_t>(in.Number(2));
    tools::PackageBuilder builder(options);
    const int operations = in.Byte() % kOperationCountModulus;
    for (int i = 0; i < operations; ++i) {
        const uint8_t kind = in.Byte() % kKinds;
        if (kind == kFolder) {
            std::string name = Name(in);
            builder.AddFolder(std::move(name), Parent(in));
        } else if (kind <= kFileLast) {
            std::string name = Name(in);
            const int16_t parent = Parent(in);
            const uint64_t size = in.Number(2);
            const auto layout = static_cast<tools::BlockLayout>(in.Byte() % 4);
            builder.AddFile(std::move(name), Content(size), parent, layout);
        } else if (kind == kEntryOnly) {
            std::string name = Name(in);
            const int16_t parent = Parent(in);
            const auto size = static_cast<uint32_t>(in.Number(4));
            const auto start = static_cast<uint32_t>(in.Number(3));
            builder.AddEntryOnly(std::move(name), size, start, parent, (in.Byte() & 1) != 0);
        } else if (kind == kSkip) {
            builder.SkipBlocks(in.Byte());
        } else {
            const auto block = static_cast<uint32_t>(in.Number(2));
            builder.SetLink(block, static_cast<uint32_t>(in.Number(3)));
        }
    }
    return builder;
}

const fs::path& Root() {
    static const fs::path root = [] {
        fs::path path = fs::temp_directory_path() / ("package-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(path);
        std::atexit([] { fs::remove_all(Root()); });
        return path;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    const tools::PackageBuilder builder = Build(in);
    const fs::path package = Root() / "p";
    const fs::path out = Root() / "out";
    std::string error;
    if (!builder.Write(package, error)) return 0;
    uint64_t last = 0;
    const PackageProgress progress = [&last](uint64_t done, uint64_t total, const std::string&) {
        if (done > total || done < last) std::abort();
        last = done;
    };
    error.clear();
    const bool ok = ExtractPackage(package, out, progress, error);
    if (ok != error.empty()) std::abort();
    // Nothing beside the package and the destination folder.
    for (const auto& entry : fs::directory_iterator(Root())) {
        if (entry.path() != package && entry.path() != out) std::abort();
    }
    fs::remove_all(out);
    return 0;
}
