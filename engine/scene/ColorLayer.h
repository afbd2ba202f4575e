#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour (opacity included). Without a size it covers the visible area.
class ColorLayer : public Layer {
public:
    ColorLayer();
    static ColorLayer* create();
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    // The colour as four bytes (colour and opacity).
    Color4B getColor4B() const { return Color4B(_realColor, _realOpacity); }

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // Filled by the render module (ColorLayerDraw.cpp).
    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

protected:

    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

} // namespace engine
