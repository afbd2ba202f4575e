/*
 * Paints nodes into an off-screen texture and shows the result through a child sprite.
 * Initialisation makes both, and painting or reading back first goes through prepare, which
 * remakes the target when the texture has no handle for the director's current renderer. Calls to
 * begin and end must pair up: a depth counter tracks the nesting, and the renderer that began is
 * remembered so that end closes the target on that one. Saving reads the pixels back, writes them,
 * drops the cached texture of that path and then posts the callback.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

namespace {

std::uint8_t toByte(float value)
{
    // Out-of-range input is clamped first, so 1.2 gives 255; 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

RenderTexture* RenderTexture::create(float width, float height, Format format)
{
    return createProtected<RenderTexture>([&](RenderTexture& texture) { return texture.initWithWidthAndHeight(width, height, format); });
}

RenderTexture::~RenderTexture()
{
    if (_texture != nullptr)
        _texture->release();
}

bool RenderTexture::initWithWidthAndHeight(float width, float height, Format)
{
    const float w = std::trunc(width);
    const float h = std::trunc(height);
    // The check follows truncation, so a width of 0.9 becomes 0 and is refused.
    if (w <= 0.0f || h <= 0.0f || !Node::init())
        return false;
    float scale = Director::getInstance()->getContentScaleFactor();
    if (scale <= 0.0f)
        scale = 1.0f;
    // A width of 100.7 points at scale 1.5 becomes 100 points and 150 pixels.
    _pixelsWide = static_cast<int>(std::lround(w * scale));
    _pixelsHigh = static_cast<int>(std::lround(h * scale));

    auto* texture = new (std::nothrow) Texture();
    if (texture == nullptr ||
        !texture->initAsRenderTarget(Director::getInstance()->getRenderer(), _pixelsWide, _pixelsHigh)) {
        delete texture;
        return false;
    }
    // Takes over the reference from construction; the destructor releases it, also when a later
    // step here fails.
    _texture = texture;
    _sprite = Sprite::createWithTexture(_texture);
    if (_sprite == nullptr)
        return false;
    _sprite->setAnchorPoint(Vec2(0.0f, 0.0f));
    _sprite->setPosition(0.0f, 0.0f);
    addChild(_sprite);
    setContentSize(Size(w, h));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

Renderer* RenderTexture::prepare()
{
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (renderer == nullptr)
        return nullptr;
    if (_texture->handleFor(renderer) == 0) {
        // Made before a renderer existed (or for another one): a fresh, empty target.
        if (!_texture->initAsRenderTarget(renderer, _pixelsWide, _pixelsHigh))
            return nullptr;
    }
    return _texture->handleFor(renderer) != 0 ? renderer : nullptr;
}

void RenderTexture::begin()
{
    Renderer* renderer = prepare();
    if (renderer == nullptr)
        return;
    renderer->beginTarget(_texture->handleFor(renderer), _pixelsWide, _pixelsHigh, _texture->getContentScale());
    _paintingWith = renderer;
    ++_beginDepth;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    begin();
    if (_beginDepth > 0 && _paintingWith != nullptr)
        _paintingWith->clear(RenderColor{toByte(r), toByte(g), toByte(b), toByte(a)});
}

void RenderTexture::end()
{
    // An end without a successful begin is ignored, so callers may pair the two even when no
    // renderer was available.
    if (_beginDepth <= 0 || _paintingWith == nullptr)
        return;
    _paintingWith->endTarget();
    // An inner end keeps the renderer, because the outer painting still needs it to close its own
    // target.
    if (--_beginDepth == 0)
        _paintingWith = nullptr;
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    // Read before begin raises the depth; it decides whether this call opened the target and so
    // must close it.
    const bool painting = _beginDepth > 0;
    if (!painting)
        begin();
    if (_beginDepth > 0 && _paintingWith != nullptr)
        _paintingWith->clear(RenderColor{toByte(r), toByte(g), toByte(b), toByte(a)});
    if (!painting)
        end();
}

Image* RenderTexture::newImage()
{
    Renderer* renderer = prepare();
    if (renderer == nullptr)
        return nullptr;
    renderer->beginTarget(_texture->handleFor(renderer), _pixelsWide, _pixelsHigh, _texture->getContentScale());
    PixelBuffer pixels;
    const bool read = renderer->readPixels(pixels.rgba, pixels.width, pixels.height);
    // Runs before the result is checked, so a failed read does not leave the target open.
    renderer->endTarget();
    if (!read)
        return nullptr;
    auto* image = new (std::nothrow) Image();
    if (image == nullptr || !image->initWithPixels(std::move(pixels))) {
        delete image;
        return nullptr;
    }
    return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA, const SaveCallback& callback)
{
    if (fileName.empty())
        return false;
    const std::string path =
        FileUtils::isAbsolute(fileName) ? fileName : FileUtils::getInstance()->writableFolder() + fileName;
    Image* image = newImage();
    if (image == nullptr)
        return false;
    const bool written = image->saveToFile(path, !isRGBA);
    image->release();
    if (!written)
        return false;
    // A texture decoded from the file's earlier content must not be handed out again (the
    // profile picture is written anew and then shown through a sprite of the same path).
    TextureCache::getInstance()->removeTextureForKey(path);
    if (callback) {
        retain(); // until the completion has run
        // Captures the callback and path by value, since the caller's arguments may be gone when
        // this runs.
        MainThreadQueue::getInstance()->post([this, callback, path]() {
            callback(this, path);
            release();
        });
    }
    return true;
}

} // namespace engine
