/*
 * Draws a flat coloured rectangle by transforming the corners of the content box and handing them
 * to the renderer as one quad.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/BlendModes.h"

namespace engine {

// Fills the layer's content rectangle with its colour at its displayed opacity.
void ColorLayer::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t)
{
    if (renderer == nullptr || _displayedOpacity == 0 || _contentSize.width <= 0.0f || _contentSize.height <= 0.0f)
        return;
    // Corners run bottom-left, bottom-right, top-right, top-left, the same order Label uses for
    // its quads.
    const Vec2 local[4] = {Vec2(0.0f, 0.0f), Vec2(_contentSize.width, 0.0f),
                           Vec2(_contentSize.width, _contentSize.height), Vec2(0.0f, _contentSize.height)};
    RenderVertex corners[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = transform.apply(local[i]);
        corners[i].x = p.x;
        corners[i].y = p.y;
        corners[i].r = _displayedColor.r;
        corners[i].g = _displayedColor.g;
        corners[i].b = _displayedColor.b;
        corners[i].a = _displayedOpacity;
    }
    // Texture handle 0: no image is attached, so u and v are not filled in.
    renderer->drawQuad(0, blendModeFor(_blendFunc), corners);
}

} // namespace engine
