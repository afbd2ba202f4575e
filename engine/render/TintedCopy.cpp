/*
 * Blends a tinted picture onto an ARGB surface one row at a time. Both entry points clip the
 * destination against the clip and the surface, narrow each row to the columns that may show, and
 * pass that run to tintRow(). The plain copy reads its texels straight from the picture, while the
 * turned one first has each row produced into a buffer. tintRow() takes four pixels at once where
 * SSE2 is available and must agree with tintedPixel() to the last bit, since that finishes the
 * row.
 */
#include "engine/render/TintedCopy.h"

#include "engine/render/PixelArithmetic.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

// SDL's arithmetic for a tinted copy, per channel: the texel tinted (c * t / 255, alpha too),
// its colour weighted by its alpha (c * a / 255), then over what is below (c + d * (255 - a)
// / 255, alpha alike) or added to it up to white (alpha kept). Every division rounds down.
// A texel with no alpha leaves the pixel as it was.

using PixelArithmetic::divide255;

std::uint32_t tintedPixel(std::uint32_t texel, std::uint32_t pixel, RenderColor tint, bool additive)
{
    // Alpha comes first because the colours are weighted by the tinted value. Texel alpha 128
    // under tint alpha 128 gives 16384 / 255 = 64; a red of 200 with full tint then becomes 200 *
    // 64 / 255 = 50.
    const std::uint32_t sa = divide255((texel >> 24) * tint.a);
    const std::uint32_t sr = divide255(divide255(((texel >> 16) & 0xFFu) * tint.r) * sa);
    const std::uint32_t sg = divide255(divide255(((texel >> 8) & 0xFFu) * tint.g) * sa);
    const std::uint32_t sb = divide255(divide255((texel & 0xFFu) * tint.b) * sa);
    return PixelArithmetic::put(pixel, sr, sg, sb, sa, additive);
}

#if defined(__SSE2__)

// Two pixels in 16-bit lanes (b, g, r, a, b, g, r, a): what each adds, and how much of the
// pixel below it keeps.
inline void weigh(__m128i texels, __m128i tint, __m128i alphaLanes, __m128i& added, __m128i& keep)
{
    // The largest product, 255 * 255 = 65025, still fits an unsigned 16-bit lane, so the low half
    // loses nothing.
    const __m128i tinted = divide255(_mm_mullo_epi16(texels, tint));
    // 0xFF selects lane 3 in each half, spreading each pixel's alpha over its four lanes.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, 0xFF), 0xFF);
    const __m128i weighted = divide255(_mm_mullo_epi16(tinted, alpha));
    // The alpha lane stays the tinted alpha, not alpha times itself.
    added = _mm_or_si128(_mm_andnot_si128(alphaLanes, weighted), _mm_and_si128(alphaLanes, tinted));
    keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
}

void tintRow(const std::uint32_t* from, std::uint32_t* to, int count, RenderColor tint, bool additive)
{
    const __m128i zero = _mm_setzero_si128();
    // Blue first, as an ARGB word lies in memory with its lowest byte in front.
    const __m128i tints = _mm_setr_epi16(tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r, tint.a);
    const __m128i alphaLanes = PixelArithmetic::alphaLanes();
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        // Unaligned loads, because a clipped run can start at any pixel.
        const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        __m128i addedLow, keepLow, addedHigh, keepHigh;
        weigh(_mm_unpacklo_epi8(texels, zero), tints, alphaLanes, addedLow, keepLow);
        weigh(_mm_unpackhi_epi8(texels, zero), tints, alphaLanes, addedHigh, keepHigh);
        __m128i result;
        if (additive) {
            // Alpha adds nothing; colours add up to white.
            const __m128i added = _mm_packus_epi16(_mm_andnot_si128(alphaLanes, addedLow),
                                                   _mm_andnot_si128(alphaLanes, addedHigh));
            // Saturating bytes: 200 + 100 stops at 255 instead of wrapping to 44.
            result = _mm_adds_epu8(pixels, added);
        } else {
            const __m128i low = _mm_add_epi16(addedLow,
                                              divide255(_mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), keepLow)));
            const __m128i high = _mm_add_epi16(addedHigh,
                                               divide255(_mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), keepHigh)));
            // The pack cannot clip: what is added is at most the alpha, and what is kept is at
            // most 255 minus it.
            result = _mm_packus_epi16(low, high);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), result);
    }
    // The last one to three pixels, or the whole of a shorter run.
    for (; i < count; ++i)
        to[i] = tintedPixel(from[i], to[i], tint, additive);
}

#else

void tintRow(const std::uint32_t* from, std::uint32_t* to, int count, RenderColor tint, bool additive)
{
    for (int i = 0; i < count; ++i)
        to[i] = tintedPixel(from[i], to[i], tint, additive);
}

#endif

} // namespace

void TintedCopy::draw(SDL_Surface* target, const SDL_Rect& clip, int x, int y, const ScaledPictures::Picture& picture,
                      RenderColor color, Blend blend)
{
    if (target == nullptr || target->format->format != SDL_PIXELFORMAT_ARGB8888)
        return;
    // The run starts at the rightmost of the left edges and ends at the leftmost of the right
    // ones. If they do not overlap, the row test below skips everything.
    const int left = std::max({x, clip.x, 0});
    const int top = std::max({y, clip.y, 0});
    const int right = std::min({x + picture.width, clip.x + clip.w, target->w});
    const int bottom = std::min({y + picture.height, clip.y + clip.h, target->h});
    for (int row = top; row < bottom; ++row) {
        const std::size_t line = static_cast<std::size_t>(row - y);
        // The shown range is in picture columns. With x = 10 and a range of 3 to 8, only target
        // columns 13 to 17 are visited.
        const int first = std::max(left, x + picture.firstShown[line]);
        const int end = std::min(right, x + picture.endShown[line]);
        if (first >= end)
            continue;
        const std::uint32_t* from = picture.pixels.data() + line * static_cast<std::size_t>(picture.width) + (first - x);
        // The pitch counts bytes, so the row is found on a byte pointer before columns are added
        // as pixels.
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                    static_cast<std::size_t>(row) * target->pitch) + first;
        tintRow(from, to, end - first, color, blend == Blend::Additive);
    }
}

void TintedCopy::drawTurned(SDL_Surface* target, const SDL_Rect& clip, int x, int y, const TurnedPicture& turned,
                            RenderColor color, Blend blend)
{
    if (target == nullptr || target->format->format != SDL_PIXELFORMAT_ARGB8888)
        return;
    const int left = std::max({x + turned.left(), clip.x, 0});
    const int top = std::max({y + turned.top(), clip.y, 0});
    const int right = std::min({x + turned.left() + turned.width(), clip.x + clip.w, target->w});
    const int bottom = std::min({y + turned.top() + turned.height(), clip.y + clip.h, target->h});
    // Must come before the buffer is sized: a negative width would become a huge unsigned one.
    if (left >= right)
        return;
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(right - left));
    for (int row = top; row < bottom; ++row) {
        int first = 0, end = 0;
        // Columns here are relative to x, and the buffer's first texel is column left - x. With x
        // = 100, left = 90 and first = -4, reading starts at texel 6 and writing at target column
        // 96.
        turned.row(row - y, left - x, right - x, texels.data(), first, end);
        if (first >= end)
            continue;
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                    static_cast<std::size_t>(row) * target->pitch) + (first + x);
        tintRow(texels.data() + (first - (left - x)), to, end - first, color, blend == Blend::Additive);
    }
}

} // namespace engine
