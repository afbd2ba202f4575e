/*
 * Pairs a source and a destination blend factor as plain numbers, with presets for common cases.
 * The struct declares no constructors, so a preset is built by listing both factors in order,
 * source first.
 */
#pragma once

#include <cstdint>

namespace engine {

// Blend factors carry the usual GL numbers, as particle files store them.
namespace BlendFactor {
constexpr std::uint32_t ZERO = 0;
constexpr std::uint32_t ONE = 1;
constexpr std::uint32_t SRC_COLOR = 0x0300;
constexpr std::uint32_t ONE_MINUS_SRC_COLOR = 0x0301;
constexpr std::uint32_t SRC_ALPHA = 0x0302;
constexpr std::uint32_t ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr std::uint32_t DST_ALPHA = 0x0304;
constexpr std::uint32_t ONE_MINUS_DST_ALPHA = 0x0305;
constexpr std::uint32_t DST_COLOR = 0x0306;
constexpr std::uint32_t ONE_MINUS_DST_COLOR = 0x0307;
} // namespace BlendFactor

struct BlendFunc {
    // The defaults equal ALPHA_PREMULTIPLIED: the source is added as it is to the destination
    // scaled by one minus source alpha, so at alpha 0.25 three quarters of the destination stays.
    std::uint32_t src = BlendFactor::ONE;
    std::uint32_t dst = BlendFactor::ONE_MINUS_SRC_ALPHA;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    // Only declared here, since BlendFunc is still incomplete inside its own body.
    static const BlendFunc DISABLE;               // {ONE, ZERO}
    static const BlendFunc ALPHA_PREMULTIPLIED;   // {ONE, ONE_MINUS_SRC_ALPHA}
    static const BlendFunc ALPHA_NON_PREMULTIPLIED; // {SRC_ALPHA, ONE_MINUS_SRC_ALPHA}
    static const BlendFunc ADDITIVE;              // {SRC_ALPHA, ONE}
    static const BlendFunc ONE_ONE;               // {ONE, ONE}: glows and lights
};

// Being inline, these can sit in a header that several source files include and still name one
// object each.
inline const BlendFunc BlendFunc::DISABLE{BlendFactor::ONE, BlendFactor::ZERO};
inline const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFactor::ONE, BlendFactor::ONE_MINUS_SRC_ALPHA};
inline const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFactor::SRC_ALPHA, BlendFactor::ONE_MINUS_SRC_ALPHA};
inline const BlendFunc BlendFunc::ADDITIVE{BlendFactor::SRC_ALPHA, BlendFactor::ONE};
inline const BlendFunc BlendFunc::ONE_ONE{BlendFactor::ONE, BlendFactor::ONE};

} // namespace engine
