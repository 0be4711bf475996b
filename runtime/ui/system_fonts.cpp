#include "runtime/ui/system_fonts.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace kiv::ui {

namespace {

bool HasReadableOutlines(FcPattern* match) {
    FcChar8* format = nullptr;
    FcBool scalable = FcFalse;
    if (FcPatternGetString(match, FC_FONTFORMAT, 0, &format) != FcResultMatch) return false;
    const char* name = reinterpret_cast<const char*>(format);
    return (std::strcmp(name, "TrueType") == 0 || std::strcmp(name, "CFF") == 0) &&
           FcPatternGetBool(match, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable;
}

}  // namespace

std::optional<SystemFontFile> FindSansSerifFont(bool bold) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return std::nullopt;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_SEMIBOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    std::optional<SystemFontFile> result;
    if (FcConfigSubstitute(nullptr, pattern, FcMatchPattern)) {
        FcDefaultSubstitute(pattern);
        FcResult matched = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &matched)) {
            FcChar8* file = nullptr;
            int index = 0;
            if (HasReadableOutlines(match) &&
                FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
                const std::string path = reinterpret_cast<const char*>(file);
                std::error_code ec;
                if (std::filesystem::is_regular_file(path, ec))
                    result = SystemFontFile{path, index};
            }
            FcPatternDestroy(match);
        }
    }
    FcPatternDestroy(pattern);
    return result;
}

}  // namespace kiv::ui
