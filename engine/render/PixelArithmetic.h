#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// The arithmetic of SDL's software blending, shared by our own blends (TintedCopy,
// BlendedFill): every product of two bytes divided by 255, rounded down.
//
// x / 255 rounded down is (x + 1 + (x >> 8)) >> 8 for every such product, which keeps the
// arithmetic in 16 bits: four pixels at a time in vector registers, two in each half.
namespace PixelArithmetic {

inline std::uint32_t divide255(std::uint32_t x)
{
    return (x + 1 + (x >> 8)) >> 8;
}

// A colour already weighted by its alpha put on a pixel: over it (c + d * (255 - a) / 255,
// alpha alike) or added to it up to white (alpha kept).
inline std::uint32_t put(std::uint32_t pixel, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a,
                         bool additive)
{
    std::uint32_t da = pixel >> 24, dr = (pixel >> 16) & 0xFFu, dg = (pixel >> 8) & 0xFFu, db = pixel & 0xFFu;
    if (additive) {
        dr = dr + r > 255 ? 255 : dr + r;
        dg = dg + g > 255 ? 255 : dg + g;
        db = db + b > 255 ? 255 : db + b;
    } else {
        const std::uint32_t keep = 255 - a;
        da = a + divide255(keep * da);
        dr = r + divide255(keep * dr);
        dg = g + divide255(keep * dg);
        db = b + divide255(keep * db);
    }
    return (da << 24) | (dr << 16) | (dg << 8) | db;
}

#if defined(__SSE2__)
// In 16-bit lanes, x / 255 rounded down is (x * 0x8081) >> 23 for every x: the high half of
// the product, shifted 7 more.
inline __m128i divide255(__m128i x)
{
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// The alpha lanes of two pixels in 16-bit lanes (b, g, r, a, b, g, r, a).
inline __m128i alphaLanes()
{
    return _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
}
#endif

} // namespace PixelArithmetic

} // namespace engine
