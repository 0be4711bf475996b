// The system's fonts as fontconfig offers them, for the screens that draw
// with ImGui and for the build's font baker.
#pragma once

#include <optional>
#include <string>

namespace kiv::ui {

struct SystemFontFile {
    std::string path;
    int index = 0;  // face inside a collection
};

// A scalable sans-serif font file, regular or bold, with TrueType or CFF
// outlines (what ImGui and the baker's rasteriser read). Empty without one.
std::optional<SystemFontFile> FindSansSerifFont(bool bold);

}  // namespace kiv::ui
