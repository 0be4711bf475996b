#include "host/setup/setup_icon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/setup/setup_constants.h"

namespace wobblecrest {

namespace {

// The picture, in icon pixels.
constexpr float kTileInset = 4;
constexpr float kTileRounding = 56;
constexpr float kSunX = 178, kSunY = 78, kSunRadius = 24;
// Waves: y = base + amplitude * sin(2 pi x / period + phase).
struct Wave {
    float base, amplitude, period, phase, opacity;
};
constexpr Wave kBackWave{150, 16, 150, 1.9f, 0.45f};
constexpr Wave kCrest{168, 24, 128, 0.4f, 0.92f};

struct Rgba {
    float r, g, b, a;
};

// Anti-aliased coverage of a shape from its signed distance (negative inside).
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float RoundedSquareDistance(float x, float y, float half, float radius) {
    const float qx = std::abs(x) - (half - radius);
    const float qy = std::abs(y) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Paints `top` over `bottom` with extra opacity `alpha`.
Rgba Over(Rgba bottom, Rgba top, float alpha) {
    const float a = top.a * alpha;
    return Rgba{bottom.r + (top.r - bottom.r) * a, bottom.g + (top.g - bottom.g) * a,
                bottom.b + (top.b - bottom.b) * a, bottom.a + (1.0f - bottom.a) * a};
}

}  // namespace

std::vector<uint8_t> MakeProgramIcon() {
    constexpr uint32_t kSize = setup::kIconSize;
    constexpr float kHalf = kSize / 2.0f;
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    std::vector<uint8_t> rgba(size_t{kSize} * kSize * 4);
    for (uint32_t py = 0; py < kSize; ++py) {
        for (uint32_t px = 0; px < kSize; ++px) {
            const float x = px + 0.5f;
            const float y = py + 0.5f;
            const float t = y / kSize;
            // Tile: the accent blue fading to a deep blue downwards.
            Rgba colour{0.23f - 0.12f * t, 0.63f - 0.28f * t, 0.90f - 0.22f * t, 0.0f};
            colour.a = Coverage(
                RoundedSquareDistance(x - kHalf, y - kHalf, kHalf - kTileInset, kTileRounding));
            const float sun = std::hypot(x - kSunX, y - kSunY) - kSunRadius;
            colour = Over(colour, Rgba{1.0f, 0.86f, 0.45f, colour.a}, Coverage(sun));
            for (const Wave& wave : {kBackWave, kCrest}) {
                const float top =
                    wave.base + wave.amplitude * std::sin(x * kTwoPi / wave.period + wave.phase);
                colour = Over(colour, Rgba{1, 1, 1, colour.a * wave.opacity}, Coverage(top - y));
            }
            uint8_t* out = &rgba[(size_t{py} * kSize + px) * 4];
            out[0] = static_cast<uint8_t>(std::lround(colour.r * 255));
            out[1] = static_cast<uint8_t>(std::lround(colour.g * 255));
            out[2] = static_cast<uint8_t>(std::lround(colour.b * 255));
            out[3] = static_cast<uint8_t>(std::lround(colour.a * 255));
        }
    }
    return rgba;
}

}  // namespace wobblecrest
