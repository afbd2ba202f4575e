/*
 * Turns a piece of a texture into a reference-counted frame that carries its geometry in pixels
 * and in points. The factories taking points multiply by the texture's content scale and end in
 * the pixel factory, whose init divides by the same scale, so the stored points are always derived
 * from the pixels.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

#include <new>

namespace engine {

namespace {

Rect scaled(const Rect& r, float s)
{
    return Rect(r.origin.x * s, r.origin.y * s, r.size.width * s, r.size.height * s);
}

} // namespace

SpriteFrame* SpriteFrame::create(const std::string& fileName, const Rect& rect)
{
    Texture* texture = TextureCache::getInstance()->addImage(fileName);
    return texture != nullptr ? createWithTexture(texture, rect) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect)
{
    return createWithTexture(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize)
{
    // Must come before the content scale is read from the texture.
    if (texture == nullptr)
        return nullptr;
    // With a content scale of 2, the point rectangle (10, 20, 30, 40) becomes (20, 40, 60, 80) in
    // pixels.
    const float s = texture->getContentScale();
    return createWithTextureInPixels(texture, scaled(rect, s), rotated, offset * s, originalSize * s);
}

SpriteFrame* SpriteFrame::createWithTextureInPixels(Texture* texture, const Rect& rectInPixels, bool rotated,
                                                    const Vec2& offsetInPixels, const Size& originalSizeInPixels)
{
    auto* frame = new (std::nothrow) SpriteFrame();
    if (frame != nullptr &&
        frame->initWithTextureInPixels(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels)) {
        // The caller does not own the result and must retain it to keep it.
        frame->autorelease();
        return frame;
    }
    delete frame;
    return nullptr;
}

SpriteFrame::~SpriteFrame()
{
    if (_texture != nullptr)
        _texture->release();
}

bool SpriteFrame::initWithTextureInPixels(Texture* texture, const Rect& rectInPixels, bool rotated,
                                          const Vec2& offsetInPixels, const Size& originalSizeInPixels)
{
    if (texture == nullptr)
        return false;
    // Retaining before releasing keeps the texture alive when init runs again with the texture
    // already held.
    texture->retain();
    if (_texture != nullptr)
        _texture->release();
    _texture = texture;
    const float s = texture->getContentScale();
    _rectInPixels = rectInPixels;
    _rotated = rotated;
    _offsetInPixels = offsetInPixels;
    _originalSizeInPixels = originalSizeInPixels;
    // If either side is zero or negative, both are replaced, so the frame counts as untrimmed.
    if (_originalSizeInPixels.width <= 0.0f || _originalSizeInPixels.height <= 0.0f)
        _originalSizeInPixels = rectInPixels.size;
    _rect = scaled(rectInPixels, 1.0f / s);
    _offset = offsetInPixels / s;
    _originalSize = _originalSizeInPixels / s;
    return true;
}

} // namespace engine
