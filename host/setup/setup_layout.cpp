#include "host/setup/setup_layout.h"

#include <algorithm>

#include "host/setup/setup_constants.h"

namespace wobblecrest::setup {

ContentFrame ComputeContentFrame(float display_width, float display_height) {
    ContentFrame frame;
    frame.left =
        std::max((display_width - kLayoutReferenceWidth) / 2 + kContentInset, kMinContentLeft);
    frame.width = std::min(display_width - kContentSideMargins, kMaxContentWidth);
    const float spare = display_height - kHeaderHeight - kFooterHeight - kContentHeight;
    frame.pad = std::max(kMinContentPad, std::min(spare / 2, kMaxContentPad));
    frame.top = kHeaderHeight + frame.pad;
    frame.wide = frame.width >= kWideLayoutMinWidth;
    if (frame.wide) {
        frame.panel_left = frame.left + kLeftColumnWidth + kColumnGap;
        frame.panel_width = frame.width - kLeftColumnWidth - kColumnGap;
    } else {
        frame.panel_left = frame.left;
        frame.panel_width = frame.width;
    }
    return frame;
}

std::vector<Dash> DashPieces(float length) {
    std::vector<Dash> pieces;
    for (float start = 0; start < length; start += kDashPitch) {
        pieces.push_back(Dash{start, std::min(start + kDashLength, length)});
    }
    return pieces;
}

std::string SourceNameOf(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return std::string(last.empty() ? path : last);
}

std::string ShortenSourceName(std::string_view name) {
    size_t chars = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        // A byte that does not continue a UTF-8 sequence starts a character.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) {
            if (chars == kMaxSourceNameChars) {
                return std::string(name.substr(0, i)) + kEllipsis;
            }
            ++chars;
        }
    }
    return std::string(name);
}

float ProgressFraction(bool done, uint64_t bytes_done, uint64_t bytes_total) {
    if (done) {
        return 1.0f;
    }
    if (bytes_total == 0) {
        return 0.0f;
    }
    return std::min(1.0f, static_cast<float>(static_cast<double>(bytes_done) /
                                             static_cast<double>(bytes_total)));
}

std::string FormatMegabytes(uint64_t bytes) {
    return std::to_string(bytes / kBytesPerMegabyte) + " MB";
}

}  // namespace wobblecrest::setup
