// A small font resource written in the test: every printable ASCII code is a
// solid block (kTestGlyphWidth x kTestGlyphHeight, advance kTestGlyphAdvance)
// cut from one white page, so drawn text can be checked by its pixels. The
// renderer's start-up needs a font of the screen drawer's name; tests put
// this one in its place, independent of the fonts the build machine has.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "game/engine/files/resource_constants.h"
#include "game/render/textures/textures_constants.h"

namespace test_support {

inline constexpr float kTestGlyphWidth = 8.0f;
inline constexpr float kTestGlyphHeight = 12.0f;
inline constexpr float kTestGlyphAdvance = 10.0f;
inline constexpr float kTestLineHeight = 16.0f;
inline constexpr uint32_t kTestFontKind = 6;

namespace detail {

inline void PutBE32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift));
}

inline void PutBlobHeader(std::string& out, uint32_t kind, uint32_t bodySize) {
    PutBE32(out, game::kBlobMagic);
    PutBE32(out, game::kBlobTypeWordA[kind]);
    PutBE32(out, game::kBlobTypeWordB[kind]);
    PutBE32(out, bodySize);
    out.append(game::kBlobHeaderSize - out.size() % game::kBlobHeaderSize, '\0');
}

// A 4 x 4 white A8R8G8B8 engine texture.
inline std::string WhitePage() {
    constexpr uint32_t kSide = 4;
    constexpr uint32_t kArgb = 6;
    const std::string texels(kSide * kSide * 4, '\xFF');
    std::string out;
    PutBlobHeader(out, game::kTextureKind,
                  (64 + static_cast<uint32_t>(texels.size()) + 31) / 32 * 32);
    // Format, size, flags, address mode, filters, two unused, data size.
    for (uint32_t v :
         {kArgb, kSide, kSide, 0u, 1u, 1u, 1u, 0u, 0u, static_cast<uint32_t>(texels.size())}) {
        PutBE32(out, v);
    }
    out.append(24, '\0');
    return out + texels;
}

}  // namespace detail

inline std::string TestFontFile() {
    std::string body;
    constexpr char16_t kFirst = u' ';
    constexpr char16_t kLast = u'~';
    detail::PutBE32(body, std::bit_cast<uint32_t>(kTestLineHeight));
    detail::PutBE32(body, kLast - kFirst + 1);
    for (char16_t c = kFirst; c <= kLast; ++c) {
        detail::PutBE32(body, uint32_t{c} << 16);
        detail::PutBE32(body, 0);  // page
        for (float f : {kTestGlyphWidth, kTestGlyphHeight, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f,
                        kTestGlyphHeight, kTestGlyphAdvance}) {
            detail::PutBE32(body, std::bit_cast<uint32_t>(f));
        }
    }
    detail::PutBE32(body, 1);  // pages
    body.resize((body.size() + game::kBlobBodyAlignment - 1) / game::kBlobBodyAlignment *
                    game::kBlobBodyAlignment,
                '\0');
    std::string out;
    detail::PutBlobHeader(out, kTestFontKind, static_cast<uint32_t>(body.size()));
    return out + body + detail::WhitePage();
}

}  // namespace test_support
