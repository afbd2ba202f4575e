/*
 * Implements the renderer backend as bookkeeping: a map from texture handle to size, plus the
 * current target. Creating, destroying and selecting textures keep these two in step, and
 * read-back uses them to choose the size of its blank image, while draw, clip, clear and present
 * do nothing.
 */
#include "engine/render/HeadlessRenderer.h"

namespace engine {

HeadlessRenderer::HeadlessRenderer(int outputWidth, int outputHeight)
    : _outputWidth(outputWidth > 0 ? outputWidth : 1)
    , _outputHeight(outputHeight > 0 ? outputHeight : 1)
{
    // Runs after both sizes are stored, so outputWidth() and outputHeight() already give their
    // final values, at least 1 each.
    outputResized();
}

TextureHandle HeadlessRenderer::backendCreateTexture(int width, int height, const void*, int, bool)
{
    // Handles start at 1 and are not reused; 0 stands for the output itself.
    const TextureHandle handle = _nextHandle++;
    _textures[handle] = Size{width, height};
    return handle;
}

bool HeadlessRenderer::backendUpdateTexture(TextureHandle texture, const void*, int)
{
    return _textures.count(texture) != 0;
}

void HeadlessRenderer::backendDestroyTexture(TextureHandle texture)
{
    // Falls back to the output, otherwise the lookup in backendReadPixels would insert an empty
    // entry for the dead handle.
    if (texture == _currentTarget)
        _currentTarget = 0;
    _textures.erase(texture);
}

void HeadlessRenderer::backendDraw(TextureHandle, BlendMode, const RenderVertex*, int, const int*, int)
{
}

void HeadlessRenderer::backendSetTarget(TextureHandle target)
{
    _currentTarget = _textures.count(target) != 0 ? target : 0;
}

void HeadlessRenderer::backendSetClip(const PixelRect*)
{
}

void HeadlessRenderer::backendClear(RenderColor, const PixelRect*)
{
}

bool HeadlessRenderer::backendReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height)
{
    width = _outputWidth;
    height = _outputHeight;
    if (_currentTarget != 0) {
        const Size& size = _textures[_currentTarget];
        width = size.width;
        height = size.height;
    }
    // Four zero bytes per pixel, so a 2 x 2 target gives 16; widening before multiplying avoids
    // int overflow.
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0);
    return true;
}

void HeadlessRenderer::backendPresent()
{
}

} // namespace engine
