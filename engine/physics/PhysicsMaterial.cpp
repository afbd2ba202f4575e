/*
 * Returns a cleaned copy of a material, leaving the original unchanged.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <cmath>

namespace engine {

namespace {
float nonNegative(float v)
{
    // NaN, infinities and negatives become 0; 0.3 stays 0.3.
    return std::isfinite(v) && v > 0.0f ? v : 0.0f;
}
} // namespace

PhysicsMaterial PhysicsMaterial::sanitized() const
{
    return PhysicsMaterial(nonNegative(density), nonNegative(restitution), nonNegative(friction));
}

} // namespace engine
