/*
 * Blends one colour over a clipped rectangle of an ARGB8888 surface. BlendedFill::draw intersects
 * the area, the clip and the surface, then hands each remaining row to fillRow. That weights the
 * colour by its alpha once, blends four pixels at a time where SSE2 is available, and finishes the
 * row with PixelArithmetic::put.
 */
#include "engine/render/BlendedFill.h"

#include "engine/render/PixelArithmetic.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

using PixelArithmetic::divide255;

// SDL's arithmetic for a blended fill: the colour weighted by its alpha (c * a / 255), then
// put on each pixel.
void fillRow(std::uint32_t* to, int count, RenderColor color, bool additive)
{
    const std::uint32_t a = color.a;
    // A white channel at alpha 128 becomes 255 * 128 / 255 = 128, so the loops below only add it.
    const std::uint32_t r = divide255(color.r * a), g = divide255(color.g * a), b = divide255(color.b * a);
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    if (additive) {
        // The top byte stays zero, so an additive fill leaves the target's alpha unchanged; the
        // saturating add stops each colour channel at 255.
        const auto bytes = static_cast<int>((r << 16) | (g << 8) | b);
        const __m128i added = _mm_set1_epi32(bytes);
        for (; i + 4 <= count; i += 4) {
            auto* at = reinterpret_cast<__m128i*>(to + i);
            _mm_storeu_si128(at, _mm_adds_epu8(_mm_loadu_si128(at), added));
        }
    } else {
        const auto ar = static_cast<short>(r), ag = static_cast<short>(g), ab = static_cast<short>(b);
        const auto aa = static_cast<short>(a);
        // Lanes follow the little-endian byte order of ARGB8888: blue, green, red, alpha.
        const __m128i added = _mm_setr_epi16(ab, ag, ar, aa, ab, ag, ar, aa);
        const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - a));
        for (; i + 4 <= count; i += 4) {
            auto* at = reinterpret_cast<__m128i*>(to + i);
            const __m128i pixels = _mm_loadu_si128(at);
            // Bytes are widened to 16 bits because a product reaches 255 * 255 = 65025, which
            // still fits an unsigned lane.
            const __m128i low = _mm_add_epi16(added, PixelArithmetic::divide255(
                                                         _mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), keep)));
            const __m128i high = _mm_add_epi16(added, PixelArithmetic::divide255(
                                                          _mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), keep)));
            _mm_storeu_si128(at, _mm_packus_epi16(low, high));
        }
    }
#endif
    // Takes the zero to three pixels left by the vector loops, or the whole row without SSE2.
    for (; i < count; ++i)
        to[i] = PixelArithmetic::put(to[i], r, g, b, a, additive);
}

} // namespace

void BlendedFill::draw(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& area, RenderColor color, Blend blend)
{
    if (target == nullptr || target->format->format != SDL_PIXELFORMAT_ARGB8888)
        return;
    // An area at x = -10 with width 50 on a wide enough surface and clip gives left 0 and right
    // 40, so 40 pixels per row.
    const int left = std::max({area.x, clip.x, 0});
    const int top = std::max({area.y, clip.y, 0});
    const int right = std::min({area.x + area.w, clip.x + clip.w, target->w});
    const int bottom = std::min({area.y + area.h, clip.y + clip.h, target->h});
    if (left >= right)
        return;
    for (int row = top; row < bottom; ++row) {
        // Pitch counts bytes, so the row offset is applied to a byte pointer before left is added
        // in pixels.
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                    static_cast<std::size_t>(row) * target->pitch) + left;
        fillRow(to, right - left, color, blend == Blend::Additive);
    }
}

} // namespace engine
