// frameset: writes a frame-set file of A8R8G8B8 frames from PNG pictures.
//   frameset OUT RATE ENCODING IN.png...
//       RATE frames per second; ENCODING lz, huffman, rle or diff; one frame
//       per picture, in order.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tools/frameset/frame_set_writer.h"
#include "tools/texpack/texpack_writer.h"

namespace {

using wobblecrest::tools::FrameSetFrame;
using wobblecrest::tools::FrameSetSpec;

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

int Usage() {
    std::fputs("usage: frameset OUT RATE lz|huffman|rle|diff IN.png...\n", stderr);
    return 1;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "frameset: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) return Usage();
    FrameSetSpec spec;
    char* end = nullptr;
    spec.frameRate = std::strtof(argv[2], &end);
    if (end == argv[2] || *end != '\0' || !(spec.frameRate > 0.0f) ||
        !std::isfinite(spec.frameRate)) {
        return Fail(std::string("not a frame rate: ") + argv[2]);
    }
    if (!wobblecrest::tools::ParseFrameEncoding(argv[3], spec.encoding)) {
        return Fail(std::string("not an encoding: ") + argv[3]);
    }
    std::string error;
    for (int i = 4; i < argc; ++i) {
        FrameSetFrame frame;
        if (!wobblecrest::tools::ReadPngAsArgb(argv[i], frame.width, frame.height, frame.texels,
                                               error)) {
            return Fail(error);
        }
        spec.frames.push_back(std::move(frame));
    }
    const std::string file = wobblecrest::tools::BuildFrameSet(spec, error);
    if (file.empty()) return Fail(error);
    if (!WriteFile(argv[1], file)) return Fail(std::string("cannot write ") + argv[1]);
    return 0;
}
