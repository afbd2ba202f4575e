/*
 * Sets up a layer of one colour and manages its size. The create() calls taking a colour allocate,
 * initialise and autorelease the layer, or delete it and return null if initialisation fails. The
 * shorter init forms lead to the three-argument initWithColor(), which does the actual setup.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/director/Director.h"

namespace engine {

ColorLayer::ColorLayer() = default;

ColorLayer* ColorLayer::create() { return createWithInit<ColorLayer>(); }

ColorLayer* ColorLayer::create(const Color4B& color)
{
    ColorLayer* layer = new (std::nothrow) ColorLayer();
    if (layer != nullptr && layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height)
{
    ColorLayer* layer = new (std::nothrow) ColorLayer();
    if (layer != nullptr && layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// Fully transparent black until a colour is set.
bool ColorLayer::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool ColorLayer::initWithColor(const Color4B& color)
{
    const Size visible = Director::getInstance()->getVisibleSize();
    return initWithColor(color, visible.width, visible.height);
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height)
{
    if (!Layer::init()) {
        return false;
    }
    // The colour is split: (255, 0, 0, 128) gives red and opacity 128, which getColor4B() joins
    // again. Real and displayed values start out equal.
    _realColor = Color3B(color.r, color.g, color.b);
    _displayedColor = _realColor;
    _realOpacity = color.a;
    _displayedOpacity = color.a;
    setContentSize(Size(width, height));
    return true;
}

// The other dimension is taken from the current content size.
void ColorLayer::changeWidth(float width) { setContentSize(Size(width, _contentSize.height)); }

void ColorLayer::changeHeight(float height) { setContentSize(Size(_contentSize.width, height)); }

void ColorLayer::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

} // namespace engine
