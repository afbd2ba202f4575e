#pragma once

#include "game/objects/Effect.h"

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class Sprite;
class SpriteFrame;
class Texture;
} // namespace engine

// One point light that lights sprites through their normal maps (cars, aeroplanes, the lamp
// that follows the car). Every lit sprite shares this effect's program state; the per-sprite
// values are set just before each sprite draws (prepareForRender).
class LightEffect : public Effect {
public:
    // The per-sprite values of one draw, worked out from the sprite's frame and transform.
    struct SpriteUniforms {
        engine::Size contentSize;
        engine::Vec3 lightPos;              // the light in the sprite's own space, z unchanged
        engine::Vec2 spritePosInSheet;      // frame origin / texture size
        engine::Vec2 spriteSizeRelToSheet;  // untrimmed frame size / texture size
        int spriteRotated = 0;
        engine::Vec2 spriteOffset;
    };
    // A frame as the uniforms see it (points; rectangle origin top-left in the sheet).
    struct FrameGeometry {
        engine::Rect rect;
        bool rotated = false;
        engine::Vec2 offset;
        engine::Size originalSize;
        engine::Size textureSize;
    };
    static SpriteUniforms computeSpriteUniforms(const engine::Vec3& lightPos, const engine::AffineTransform& worldToNode,
                                                const engine::Size& contentSize, const FrameGeometry& frame);

    static LightEffect* create();
    bool init();

    static engine::Color3B defaultAmbientLightColor() { return engine::Color3B(127, 127, 127); }

    // x and y in world coordinates, z the height above the sprites.
    void setLightPos(const engine::Vec3& position);
    void setLightPos(float x, float y, float z) { setLightPos(engine::Vec3(x, y, z)); }
    void setLightColor(const engine::Color3B& color);
    void setAmbientLightColor(const engine::Color3B& color);
    void setBrightness(float value);
    // At least 1.
    void setLightCutoffRadius(float value);
    // Kept within [0.01, 0.99].
    void setLightHalfRadius(float value);

    const engine::Vec3& getLightPos() const { return _lightPos; }
    const engine::Color3B& getLightColor() const { return _lightColor; }
    const engine::Color3B& getAmbientLightColor() const { return _ambientLightColor; }
    float getBrightness() const { return _brightness; }
    float getLightCutoffRadius() const { return _lightCutoffRadius; }
    float getLightHalfRadius() const { return _lightHalfRadius; }

    // Sets the sprite's own uniforms (its size, the light in its space, its frame in the sheet,
    // the normal map) on the shared program state.
    void prepareForRender(engine::Sprite* sprite, engine::Texture* normalmap);

protected:
    LightEffect() = default;

private:
    engine::Vec3 _lightPos;
    engine::Color3B _lightColor;
    engine::Color3B _ambientLightColor;
    float _lightCutoffRadius = 0.0f;
    float _lightHalfRadius = 0.0f;
    float _brightness = 0.0f;
};
