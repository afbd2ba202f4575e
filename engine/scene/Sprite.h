#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/FrameDisplay.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class ShaderState;
class SpriteFrame;
class Texture;

// An image, or a frame of a sheet, drawn as a quad centred on its anchor (0.5, 0.5).
// Creation from a missing or undecodable file returns null. Tint and opacity colour the
// quad; {ONE, ONE} blending adds it onto what is below. A shader state carrying the game's
// light (a normal map and a light position) lights it per vertex over a subdivided quad.
// Frame animations (Animate) show their sprite frames on it.
class Sprite : public Node, public FrameDisplay {
public:
    static Sprite* create();
    static Sprite* create(const std::string& fileName);
    static Sprite* create(const std::string& fileName, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when the sprite-frame cache has no frame of that name.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    virtual bool initWithFile(const std::string& fileName);
    virtual bool initWithFile(const std::string& fileName, const Rect& rect);
    virtual bool initWithTexture(Texture* texture);
    virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // The sprite shows the whole new texture and takes its size.
    virtual void setTexture(Texture* texture);
    // Null or missing files leave the sprite as it was.
    void setTexture(const std::string& fileName);
    Texture* getTexture() const { return _texture; }

    // The shown piece of the texture, in points; the content size becomes its size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    // Where the trimmed piece sits inside the content, bottom-left, in points.
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    // The frame shown (one describing the current texture and rectangle when none was set).
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;
    // The frame animation's view of the sprite: sprite frames only, others are ignored.
    void setDisplayFrame(Ref* frame) override;
    Ref* getDisplayFrame() const override;

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedY() const { return _flippedY; }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // Retained; null draws the plain sprite.
    void setShaderState(ShaderState* state);
    ShaderState* getShaderState() const { return _shaderState; }

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

    // Rows and columns of the quad when lit.
    static constexpr int LightSubdivisions = 8;

    ~Sprite() override;

protected:
    Sprite();

    // Corners in the sprite's own points with texture coordinates, in the order bottom-left,
    // bottom-right, top-right, top-left, coloured with tint and opacity.
    void buildQuad(RenderVertex corners[4]) const;
    RenderColor quadColor() const;
    void drawLit(Renderer* renderer, const AffineTransform& transform, TextureHandle handle,
                 const RenderVertex corners[4]);

    Texture* _texture = nullptr;            // retained
    mutable SpriteFrame* _spriteFrame = nullptr; // retained
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _offsetPosition;
    Vec2 _unflippedOffset;                  // the frame's offset, in points
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    ShaderState* _shaderState = nullptr;    // retained
};

} // namespace engine
