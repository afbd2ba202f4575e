/*
 * Holds an image's size and pixels and supplies a renderer handle for it on demand. The init
 * methods set the size, content scale and source; handleFor uploads on first use and may then drop
 * the pixels, which getPixels decodes again from the path. A handle is valid only in the renderer
 * that made it, so that renderer's pointer and a weak lifetime token are stored beside it.
 */
#include "engine/scene/Texture.h"

#include "engine/director/Director.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Image.h"

#include <utility>

namespace engine {

namespace {

// A scale of zero or less becomes 1, because getContentSize divides by it.
float currentContentScale()
{
    const float scale = Director::getInstance()->getContentScaleFactor();
    return scale > 0.0f ? scale : 1.0f;
}

} // namespace

Texture::~Texture()
{
    releaseHandle();
}

void Texture::releaseHandle()
{
    // The token is tested before the pointer is used: once the renderer is gone, _renderer dangles
    // and the handle can only be forgotten.
    if (_handle != 0 && !_rendererLifetime.expired() && _renderer != nullptr)
        _renderer->destroyTexture(_handle);
    _handle = 0;
    _renderer = nullptr;
    _rendererLifetime.reset();
}

bool Texture::initWithImage(Image* image)
{
    if (image == nullptr || image->getPixels().empty())
        return false;
    const std::string path = image->getFilePath();
    return initWithPixels(image->takePixels(), path);
}

bool Texture::initWithPixels(PixelBuffer pixels, const std::string& sourcePath)
{
    if (pixels.empty())
        return false;
    // Without this, handleFor would go on returning the handle of the old pixels.
    releaseHandle();
    _pixelsWide = pixels.width;
    _pixelsHigh = pixels.height;
    _pixels = std::move(pixels);
    _path = sourcePath;
    _renderTarget = false;
    _contentScale = currentContentScale();
    return true;
}

bool Texture::initAsRenderTarget(Renderer* renderer, int pixelsWide, int pixelsHigh)
{
    if (pixelsWide <= 0 || pixelsHigh <= 0)
        return false;
    releaseHandle();
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _renderTarget = true;
    _pixels = PixelBuffer();
    _path.clear();
    _contentScale = currentContentScale();
    // With no renderer, or when it makes no texture, the sizes are still set and the call
    // succeeds, but handleFor returns 0.
    if (renderer != nullptr) {
        _handle = renderer->createTargetTexture(pixelsWide, pixelsHigh);
        if (_handle != 0) {
            _renderer = renderer;
            _rendererLifetime = renderer->lifetime();
        }
    }
    return true;
}

Size Texture::getContentSizeInPixels() const
{
    return Size(static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh));
}

Size Texture::getContentSize() const
{
    return Size(static_cast<float>(_pixelsWide) / _contentScale, static_cast<float>(_pixelsHigh) / _contentScale);
}

TextureHandle Texture::handleFor(Renderer* renderer)
{
    if (renderer == nullptr)
        return 0;
    if (_handle != 0 && renderer == _renderer && !_rendererLifetime.expired())
        return _handle;
    // Also true before the first upload, since an empty weak_ptr counts as expired.
    if (_rendererLifetime.expired()) {
        _handle = 0;
        _renderer = nullptr;
    }
    if (_renderTarget)
        return 0; // its content lives in the renderer that made it
    const PixelBuffer* pixels = getPixels();
    if (pixels == nullptr)
        return 0;
    // A texture lives in one renderer at a time, so moving to another destroys the handle in the
    // first. The pixels are fetched before this, so failing to get them leaves the old handle in
    // place.
    releaseHandle();
    _handle = renderer->createTexture(pixels->width, pixels->height, pixels->rgba.data(), pixels->pitch());
    if (_handle == 0)
        return 0;
    _renderer = renderer;
    _rendererLifetime = renderer->lifetime();
    // Pixels without a path stay, as they could not be decoded again.
    if (!_keepPixels && !_path.empty())
        _pixels = PixelBuffer(); // decoded again from the file if ever needed
    return _handle;
}

const PixelBuffer* Texture::getPixels()
{
    if (!_pixels.empty())
        return &_pixels;
    if (_path.empty() || _renderTarget)
        return nullptr;
    PixelBuffer decoded;
    // A file whose size has changed is refused, since the sizes already given out would not match
    // its pixels.
    if (!ImageCodec::decodeFile(_path, decoded) || decoded.width != _pixelsWide || decoded.height != _pixelsHigh)
        return nullptr;
    _pixels = std::move(decoded);
    return &_pixels;
}

} // namespace engine
