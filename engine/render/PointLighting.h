#pragma once

#include "engine/base/Vec2.h"

namespace engine {

class ShaderState;

// The game's normal-mapped point light, evaluated per vertex. Positions are in the lit
// sprite's own points (the light position given in them too, z its height above the sprite).
//   l = normalise(light - (p, 0)), diffuse = max(n . l, 0) with n the normal-map colour * 2 - 1;
//   the light is full within halfRadius * cutoffRadius of p and falls linearly to nothing at
//   cutoffRadius; colour = clamp(ambient + lightColour * diffuse * falloff * brightness)
//   (times the sprite's tint by the caller).
struct PointLighting {
    Vec3 lightPosition;
    Vec3 lightColor{1.0f, 1.0f, 1.0f};
    Vec3 ambientColor{127.0f / 255.0f, 127.0f / 255.0f, 127.0f / 255.0f};
    float brightness = 0.0f;
    float cutoffRadius = 500.0f;
    float halfRadius = 0.5f;

    // The uniform names the game's light effect sets.
    static constexpr const char* LightPosition = "u_lightPos";
    static constexpr const char* LightColor = "u_lightColor";
    static constexpr const char* AmbientColor = "u_ambientColor";
    static constexpr const char* Brightness = "u_brightness";
    static constexpr const char* CutoffRadius = "u_cutoffRadius";
    static constexpr const char* HalfRadius = "u_halfRadius";
    static constexpr const char* Normals = "u_normals";
    static constexpr const char* ContentSize = "u_contentSize";
    static constexpr const char* SpritePositionInSheet = "u_spritePosInSheet";
    static constexpr const char* SpriteSizeRelativeToSheet = "u_spriteSizeRelToSheet";
    static constexpr const char* SpriteRotated = "u_spriteRotated";
    static constexpr const char* SpriteOffset = "u_spriteOffset";

    // True when the state carries a light (a position and a normal map); fills the values
    // it has, defaults for the rest.
    static bool fromState(const ShaderState* state, PointLighting& out);

    // The light's colour factor (each 0..1) at point p for a normal-map colour (0..255).
    Vec3 shade(const Vec2& p, unsigned char normalR, unsigned char normalG, unsigned char normalB) const;
};

} // namespace engine
