// attachpoints: writes an attach-point table blob for a sprite sheet.
//   attachpoints OUT TRACK...
//       TRACK is NAME=x,y[,scaleX,scaleY,rotation];x,y... with one sample per
//       frame (a root track for root motion is one of them).
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/attachpoints/attach_point_writer.h"

namespace {

using wobblecrest::tools::AttachTrack;

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

int Usage() {
    std::fputs("usage: attachpoints OUT NAME=x,y[,scaleX,scaleY,rotation];x,y... ...\n", stderr);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string out_path = argv[1];
    std::vector<AttachTrack> tracks;
    std::string error;
    for (int i = 2; i < argc; ++i) {
        const std::string text = argv[i];
        AttachTrack track;
        if (!wobblecrest::tools::ParseAttachTrack(text, track, error)) {
            std::fprintf(stderr, "attachpoints: %s\n", error.c_str());
            return 1;
        }
        tracks.push_back(track);
    }
    const std::string blob = wobblecrest::tools::BuildAttachPointBlob(tracks, error);
    if (blob.empty()) {
        std::fprintf(stderr, "attachpoints: %s\n", error.c_str());
        return 1;
    }
    if (!WriteFile(out_path, blob)) {
        std::fprintf(stderr, "attachpoints: cannot write %s\n", out_path.c_str());
        return 1;
    }
    return 0;
}
