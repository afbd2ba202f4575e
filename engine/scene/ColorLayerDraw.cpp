#include "engine/scene/ColorLayer.h"

namespace engine {

// Headless until the render module fills the rectangle here.
void ColorLayer::draw(Renderer*, const AffineTransform&, std::uint32_t) {}

} // namespace engine
