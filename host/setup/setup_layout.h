// The arithmetic of the setup screen's layout, apart from ImGui so that it can
// be checked on its own: where the content sits for a display size, how the
// drop zone's dashes fall, and the texts built from the unpack's progress.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wobblecrest::setup {

struct ContentFrame {
    float left = 0;         // l: left edge of the content
    float width = 0;        // cw: content width
    float pad = 0;          // space below the header
    float top = 0;          // y0: top of the content
    bool wide = false;      // a left column beside the panel
    float panel_left = 0;   // px
    float panel_width = 0;  // pw
};

ContentFrame ComputeContentFrame(float display_width, float display_height);

// Offsets (start, end) of the dashes along a straight side of `length`: pieces
// kDashLength long every kDashPitch, the last one cut at the end.
struct Dash {
    float start;
    float end;
};
std::vector<Dash> DashPieces(float length);

// What the user chose as the working panel names it: the part after the last
// '/' or '\', or the whole path when that part is empty.
std::string SourceNameOf(std::string_view path);

// A name longer than kMaxSourceNameChars characters (UTF-8 code points, so a
// character is never split) is cut to that many followed by "...".
std::string ShortenSourceName(std::string_view name);

// The bar's fill: 1 when done, 0 while the total is unknown, else done/total.
float ProgressFraction(bool done, uint64_t bytes_done, uint64_t bytes_total);

// Whole mebibytes, rounded down: "12 MB".
std::string FormatMegabytes(uint64_t bytes);

}  // namespace wobblecrest::setup
