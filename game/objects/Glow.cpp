/*
 * Builds a tinted, additively blended sprite; the caller places it and adds it to a node.
 */
#include "game/objects/Glow.h"

#include "engine/base/BlendFunc.h"
#include "engine/scene/Sprite.h"

engine::Sprite* createGlow(const engine::Color3B& color, std::uint8_t opacity, int tag)
{
    engine::Sprite* glow = engine::Sprite::create("ball.png");
    if (glow == nullptr) return nullptr;
    glow->setColor(color);
    glow->setOpacity(opacity);
    glow->setTag(tag);
    // The centre anchor makes the caller's position the middle of the light.
    glow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    glow->setBlendFunc(engine::BlendFunc::ONE_ONE);
    return glow;
}
