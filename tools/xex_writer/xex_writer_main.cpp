// xex_writer OUT_FILE: writes the demo executable image (our own bytes, this
// game's title id) that the demo package carries as its "default.xex".
#include <cstdio>
#include <string>

#include "tools/xex_writer/xex_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: xex_writer OUT_FILE\n", stderr);
        return 1;
    }
    std::string error;
    if (!wobblecrest::tools::WriteFile(
            argv[1], wobblecrest::tools::WriteXex(wobblecrest::tools::DemoXexSpec()), error)) {
        std::fprintf(stderr, "xex_writer: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}
