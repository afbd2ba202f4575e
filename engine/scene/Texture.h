#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderTypes.h"

#include <memory>
#include <string>

namespace engine {

class Image;
class Renderer;

// An image ready for drawing. Its sizes are known in every backend (layouts depend on
// them); the pixels go to the renderer the first time the texture is drawn and are then let
// go, unless kept for reading on the CPU (normal maps). Content size in points = pixels /
// the content scale in force when the texture was made.
class Texture : public Ref {
public:
    Texture() = default;
    ~Texture() override;

    // Takes the image's pixels (the image keeps none).
    bool initWithImage(Image* image);
    bool initWithPixels(PixelBuffer pixels, const std::string& sourcePath = std::string());
    // A texture that render textures draw into, made in the given renderer.
    bool initAsRenderTarget(Renderer* renderer, int pixelsWide, int pixelsHigh);

    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    Size getContentSizeInPixels() const;
    Size getContentSize() const;
    float getContentScale() const { return _contentScale; }
    // The file it was decoded from, if any.
    const std::string& getPath() const { return _path; }
    bool isRenderTarget() const { return _renderTarget; }

    // The renderer's handle, uploading the pixels first when needed; 0 when the texture
    // cannot be drawn by that renderer.
    TextureHandle handleFor(Renderer* renderer);

    // Keep a copy of the pixels on the CPU (lighting samples normal maps per vertex).
    void setKeepPixels(bool keep) { _keepPixels = keep; }
    // The pixels on the CPU, decoded again from the file when they were let go; null when
    // there are none (render targets, images from bytes that were uploaded).
    const PixelBuffer* getPixels();

private:
    void releaseHandle();

    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    float _contentScale = 1.0f;
    std::string _path;
    bool _renderTarget = false;
    bool _keepPixels = false;

    PixelBuffer _pixels; // until uploaded, or kept
    Renderer* _renderer = nullptr;
    std::weak_ptr<const int> _rendererLifetime;
    TextureHandle _handle = 0;
};

} // namespace engine
