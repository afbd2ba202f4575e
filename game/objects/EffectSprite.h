#pragma once

#include "engine/scene/Sprite.h"

#include <string>

class LightEffect;

// A sprite drawn lit by a LightEffect through its normal map; without an effect it draws as an
// ordinary sprite.
class EffectSprite : public engine::Sprite {
public:
    // Null when the image cannot be loaded.
    static EffectSprite* create(const std::string& filename);
    static EffectSprite* createWithSpriteFrame(engine::SpriteFrame* frame);

    // Loads the normal map and keeps it; a new effect is retained (the old one released) and
    // its program state taken. A null effect leaves the sprite unlit.
    void setEffect(LightEffect* effect, const std::string& normalMapFilename);
    LightEffect* getEffect() const { return _effect; }
    engine::Texture* getNormalMap() const { return _normalmap; }

    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform, std::uint32_t flags) override;

    ~EffectSprite() override;

protected:
    EffectSprite() = default;

private:
    LightEffect* _effect = nullptr;       // retained
    engine::Texture* _normalmap = nullptr; // retained
};
