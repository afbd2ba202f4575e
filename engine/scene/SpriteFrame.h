#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <string>

namespace engine {

class Texture;

// A piece of a texture that a sprite shows: its rectangle in the texture (origin top-left,
// the size as shown), whether it is stored turned 90 degrees clockwise, the offset of the
// trimmed piece from the centre of the original and the original (untrimmed) size. Kept in
// points and in pixels.
class SpriteFrame : public Ref {
public:
    // Rectangles in points.
    static SpriteFrame* create(const std::string& fileName, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);
    // Rectangles in pixels of the texture.
    static SpriteFrame* createWithTextureInPixels(Texture* texture, const Rect& rectInPixels, bool rotated,
                                                  const Vec2& offsetInPixels, const Size& originalSizeInPixels);

    SpriteFrame() = default;
    ~SpriteFrame() override;
    bool initWithTextureInPixels(Texture* texture, const Rect& rectInPixels, bool rotated,
                                 const Vec2& offsetInPixels, const Size& originalSizeInPixels);

    Texture* getTexture() const { return _texture; }
    const Rect& getRect() const { return _rect; }
    const Rect& getRectInPixels() const { return _rectInPixels; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Vec2& getOffsetInPixels() const { return _offsetInPixels; }
    const Size& getOriginalSize() const { return _originalSize; }
    const Size& getOriginalSizeInPixels() const { return _originalSizeInPixels; }

private:
    Texture* _texture = nullptr; // retained
    Rect _rect;
    Rect _rectInPixels;
    bool _rotated = false;
    Vec2 _offset;
    Vec2 _offsetInPixels;
    Size _originalSize;
    Size _originalSizeInPixels;
};

} // namespace engine
