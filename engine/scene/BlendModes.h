#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/render/RenderTypes.h"

namespace engine {

// The renderer's blend mode for a blend-function pair: a destination factor of ONE adds
// ({ONE, ONE} glows, {SRC_ALPHA, ONE}), {ONE, ZERO} replaces, the rest blend by alpha.
inline BlendMode blendModeFor(const BlendFunc& blend)
{
    if (blend.dst == BlendFactor::ONE)
        return BlendMode::Additive;
    if (blend.src == BlendFactor::ONE && blend.dst == BlendFactor::ZERO)
        return BlendMode::Opaque;
    return BlendMode::Alpha;
}

} // namespace engine
