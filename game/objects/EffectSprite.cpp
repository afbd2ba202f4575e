/*
 * Draws a sprite through a light effect whose shader state is shared between sprites. setEffect()
 * takes the normal map and the effect's program state; draw() writes this sprite's values into
 * that state, draws, then flushes. Both the effect and the map are held by reference count until
 * replaced or until the sprite is destroyed.
 */
#include "game/objects/EffectSprite.h"

#include "game/objects/LightEffect.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

EffectSprite* EffectSprite::create(const std::string& filename)
{
    return engine::createProtected<EffectSprite>([&](EffectSprite& sprite) { return sprite.initWithFile(filename); });
}

EffectSprite* EffectSprite::createWithSpriteFrame(engine::SpriteFrame* frame)
{
    return engine::createProtected<EffectSprite>([&](EffectSprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}

EffectSprite::~EffectSprite()
{
    if (_effect != nullptr) _effect->release();
    if (_normalmap != nullptr) _normalmap->release();
}

void EffectSprite::setEffect(LightEffect* effect, const std::string& normalMapFilename)
{
    // The map is swapped before the effect is compared, so the same effect can be given a new map.
    // Retaining the new texture before releasing the old one keeps it alive when both are the
    // same; a failed load leaves no map.
    engine::Texture* normalmap = engine::TextureCache::getInstance()->addImage(normalMapFilename);
    if (normalmap != nullptr) normalmap->retain();
    if (_normalmap != nullptr) _normalmap->release();
    _normalmap = normalmap;

    if (effect == _effect) return;
    if (effect != nullptr) effect->retain();
    if (_effect != nullptr) _effect->release();
    _effect = effect;
    setShaderState(effect != nullptr ? effect->getGLProgramState() : nullptr);
}

void EffectSprite::draw(engine::Renderer* renderer, const engine::AffineTransform& transform, std::uint32_t flags)
{
    if (_effect != nullptr) _effect->prepareForRender(this, _normalmap);
    engine::Sprite::draw(renderer, transform, flags);
    // Every lit sprite shares one program state: draw now, with this sprite's values.
    if (_effect != nullptr && renderer != nullptr) renderer->flush();
}
