// fontbake OUT_DIR: bakes the demo's font from a scalable system font into
// OUT_DIR/default.fnt (printable ASCII and Latin-1, 24 pixels). Without such
// a font it says so in one line and writes nothing; the build goes on.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "runtime/ui/system_fonts.h"
#include "tools/fontbake/fontbake.h"

namespace {
constexpr const char* kBakedFontName = "default.fnt";
constexpr char16_t kFirstPrintable = u' ';
constexpr char16_t kLastAscii = u'~';
constexpr char16_t kFirstLatin1 = u'\u00a0';
constexpr char16_t kLastLatin1 = u'\u00ff';
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: fontbake OUT_DIR\n", stderr);
        return 1;
    }
    using namespace wobblecrest::tools;
    const std::optional<kiv::ui::SystemFontFile> found = kiv::ui::FindSansSerifFont(false);
    if (!found) {
        std::printf("fontbake: no scalable system font; install %s to bake the demo font\n",
                    kFontBakeFontPackage);
        return 0;
    }
    std::ifstream in(found->path, std::ios::binary);
    const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    BakeOptions options;
    for (char16_t c = kFirstPrintable; c <= kLastAscii; ++c) options.codes.push_back(c);
    for (char16_t c = kFirstLatin1; c <= kLastLatin1; ++c) options.codes.push_back(c);
    BakedFont font;
    std::string error;
    if (!BakeFont(data, found->index, options, font, error)) {
        std::fprintf(stderr, "fontbake: %s: %s\n", found->path.c_str(), error.c_str());
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    const std::filesystem::path out = std::filesystem::path(argv[1]) / kBakedFontName;
    std::ofstream file(out, std::ios::binary);
    const std::string bytes = WriteFontResource(font);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::fprintf(stderr, "fontbake: cannot write %s\n", out.string().c_str());
        return 1;
    }
    return 0;
}
