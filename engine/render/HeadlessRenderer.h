#pragma once

#include "engine/render/Renderer.h"

#include <unordered_map>

namespace engine {

// The renderer of runs without a display: textures know their sizes and draws go through the
// same transform and batching work as on screen, but no pixel is produced. Read-back gives a
// transparent image of the target's size, so captures still write a file.
class HeadlessRenderer final : public Renderer {
public:
    HeadlessRenderer(int outputWidth, int outputHeight);

    Backend backend() const override { return Backend::Headless; }
    int outputWidth() const override { return _outputWidth; }
    int outputHeight() const override { return _outputHeight; }

    std::size_t liveTextureCount() const { return _textures.size(); }

    // No limit unless told: a run can stand in for a device whose textures are smaller.
    int largestTextureSide() const override { return _largestTextureSide; }
    void setLargestTextureSide(int side) { _largestTextureSide = side > 0 ? side : 0; }

protected:
    TextureHandle backendCreateTexture(int width, int height, const void* rgba, int pitch,
                                       bool target) override;
    bool backendUpdateTexture(TextureHandle texture, const void* rgba, int pitch) override;
    void backendDestroyTexture(TextureHandle texture) override;
    void backendDraw(TextureHandle texture, BlendMode blend, const RenderVertex* vertices,
                     int vertexCount, const int* indices, int indexCount) override;
    void backendSetTarget(TextureHandle target) override;
    void backendSetClip(const PixelRect* rect) override;
    void backendClear(RenderColor color, const PixelRect* area) override;
    bool backendReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
    void backendPresent() override;

private:
    struct Size {
        int width = 0;
        int height = 0;
    };
    int _outputWidth;
    int _outputHeight;
    TextureHandle _nextHandle = 1;
    TextureHandle _currentTarget = 0;
    int _largestTextureSide = 0;
    std::unordered_map<TextureHandle, Size> _textures;
};

} // namespace engine
