/*
 * Computes a point light's colour on the CPU from the values a shader state carries. fromState
 * copies the uniforms into the struct, and shade then works from that struct alone, one point and
 * one normal-map colour at a time, without going back to the state.
 */
#include "engine/render/PointLighting.h"

#include "engine/render/ShaderState.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool PointLighting::fromState(const ShaderState* state, PointLighting& out)
{
    // Reset first, so a false return leaves defaults and not the values of an earlier state.
    out = PointLighting();
    if (state == nullptr)
        return false;
    const ShaderUniform* position = state->getUniform(LightPosition);
    const ShaderUniform* normals = state->getUniform(Normals);
    if (position == nullptr || normals == nullptr || normals->texture == nullptr)
        return false;
    out.lightPosition = position->asVec3();
    if (const ShaderUniform* u = state->getUniform(LightColor))
        out.lightColor = u->asVec3();
    if (const ShaderUniform* u = state->getUniform(AmbientColor))
        out.ambientColor = u->asVec3();
    // Without this uniform brightness stays 0 and shade returns the ambient colour alone.
    if (const ShaderUniform* u = state->getUniform(Brightness))
        out.brightness = u->asFloat();
    if (const ShaderUniform* u = state->getUniform(CutoffRadius))
        out.cutoffRadius = u->asFloat();
    if (const ShaderUniform* u = state->getUniform(HalfRadius))
        out.halfRadius = u->asFloat();
    return true;
}

Vec3 PointLighting::shade(const Vec2& p, unsigned char normalR, unsigned char normalG, unsigned char normalB) const
{
    Vec3 normal(normalR / 255.0f * 2.0f - 1.0f, normalG / 255.0f * 2.0f - 1.0f, normalB / 255.0f * 2.0f - 1.0f);
    normal = normal.getNormalized();
    const Vec3 toLight = lightPosition - Vec3(p.x, p.y, 0.0f);
    const float distance = toLight.length();
    const Vec3 l = toLight.getNormalized();
    const float diffuse = std::max(normal.dot(l), 0.0f);

    // With cutoffRadius 500 and halfRadius 0.5, full is 250, and a distance of 375 gives 1 - 125 /
    // 250 = 0.5.
    const float cutoff = std::max(cutoffRadius, 1e-3f);
    const float full = std::clamp(halfRadius, 0.0f, 1.0f) * cutoff;
    float falloff = 1.0f;
    // Tested first because a halfRadius of 1 makes full equal to cutoff, which would divide by
    // zero below.
    if (distance >= cutoff)
        falloff = 0.0f;
    else if (distance > full)
        falloff = 1.0f - (distance - full) / (cutoff - full);

    const float k = diffuse * falloff * brightness;
    return Vec3(std::clamp(ambientColor.x + lightColor.x * k, 0.0f, 1.0f),
                std::clamp(ambientColor.y + lightColor.y * k, 0.0f, 1.0f),
                std::clamp(ambientColor.z + lightColor.z * k, 0.0f, 1.0f));
}

} // namespace engine
