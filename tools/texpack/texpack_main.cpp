// texpack: makes the game's texture inputs for the demo content.
//   texpack texture IN.png OUT.etx [--flags N] [--address N] [--min N] [--mag N]
//       an engine texture file of A8R8G8B8 texels from a PNG
//   texpack settings OUT.txs MIP CLAMP
//       the settings document beside an image file (MIP, CLAMP: 0 or 1)
//   texpack jpeg IN.png OUT.jpg
//       a PNG re-encoded as a JPEG
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "tools/texpack/texpack_writer.h"

namespace {

constexpr int kJpegQuality = 95;

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool ParseNumber(const char* text, uint32_t& value) {
    char* end = nullptr;
    const unsigned long parsed = std::strtoul(text, &end, 0);
    if (end == text || *end != '\0' || parsed > UINT32_MAX) return false;
    value = static_cast<uint32_t>(parsed);
    return true;
}

int Usage() {
    std::fputs(
        "usage: texpack texture IN.png OUT.etx [--flags N] [--address N] [--min N] [--mag N]\n"
        "       texpack settings OUT.txs MIP CLAMP\n"
        "       texpack jpeg IN.png OUT.jpg\n",
        stderr);
    return 1;
}

int Texture(int argc, char** argv) {
    wobblecrest::tools::EngineTextureSpec spec;
    for (int i = 4; i < argc; i += 2) {
        uint32_t* field = nullptr;
        if (std::strcmp(argv[i], "--flags") == 0) field = &spec.flags;
        if (std::strcmp(argv[i], "--address") == 0) field = &spec.addressMode;
        if (std::strcmp(argv[i], "--min") == 0) field = &spec.minFilter;
        if (std::strcmp(argv[i], "--mag") == 0) field = &spec.magFilter;
        if (field == nullptr || i + 1 >= argc || !ParseNumber(argv[i + 1], *field)) return Usage();
    }
    std::vector<uint8_t> texels;
    std::string error;
    if (!wobblecrest::tools::ReadPngAsArgb(argv[2], spec.width, spec.height, texels, error)) {
        std::fprintf(stderr, "texpack: %s\n", error.c_str());
        return 1;
    }
    if (!WriteFile(argv[3], wobblecrest::tools::WriteEngineTexture(spec, texels))) {
        std::fprintf(stderr, "texpack: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return Usage();
    const std::string command = argv[1];
    if (command == "texture") return Texture(argc, argv);
    if (command == "settings" && argc == 5) {
        uint32_t mip = 0;
        uint32_t clamp = 0;
        if (!ParseNumber(argv[3], mip) || !ParseNumber(argv[4], clamp)) return Usage();
        if (!WriteFile(argv[2], wobblecrest::tools::WriteTextureSettings(mip != 0, clamp != 0))) {
            std::fprintf(stderr, "texpack: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    if (command == "jpeg" && argc == 4) {
        std::string error;
        if (!wobblecrest::tools::ConvertPngToJpeg(argv[2], argv[3], kJpegQuality, error)) {
            std::fprintf(stderr, "texpack: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    return Usage();
}
