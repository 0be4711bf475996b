// xex_corpus_writer DIR: writes the fuzz target's seed images (our own bytes).
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/xex_writer/xex_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: xex_corpus_writer DIR\n", stderr);
        return 1;
    }
    using namespace wobblecrest::tools;
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);

    XexSpec stored = DemoXexSpec();
    stored.compression_type = kiv::xex::kCompressionNone;
    XexSpec encrypted = DemoXexSpec();
    encrypted.encryption_type = 1;
    XexSpec bare = DemoXexSpec();
    bare.with_execution_info = false;
    std::vector<uint8_t> header_only = WriteXex(DemoXexSpec());
    header_only.resize(header_only.size() / 2);

    const std::pair<const char*, std::vector<uint8_t>> seeds[] = {
        {"demo.xex", WriteXex(DemoXexSpec())},
        {"stored.xex", WriteXex(stored)},
        {"encrypted.xex", WriteXex(encrypted)},
        {"bare.xex", WriteXex(bare)},
        {"half.xex", header_only},
    };
    std::string error;
    for (const auto& [name, bytes] : seeds) {
        if (!WriteFile(dir / name, bytes, error)) {
            std::fprintf(stderr, "xex_corpus_writer: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
