#pragma once

#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// The renderer over SDL's 2D renderer (SDL_RenderGeometry): into a window, with the GPU when
// one is there and the software renderer otherwise, or off-screen into a memory surface with
// the software renderer (tests, benchmarks, machines without a display).
class SdlRenderer final : public Renderer {
public:
    // Null with the reason in `error` when no renderer could be created for the window.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, bool vsync,
                                                        std::string* error = nullptr);
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height,
                                                        std::string* error = nullptr);
    ~SdlRenderer() override;

    Backend backend() const override { return Backend::Sdl; }
    int outputWidth() const override { return _outputWidth; }
    int outputHeight() const override { return _outputHeight; }

    // The window changed size (or its drawable did): re-fits the letterbox.
    void refreshOutputSize();

    SDL_Renderer* sdlRenderer() const { return _renderer; }
    // Name of SDL's driver under us ("software", "opengl", ...).
    std::string driverName() const;
    // Whether showing a frame waits for the display's refresh.
    bool presentsWithVsync() const;
    // The SDL texture behind a handle, or null.
    SDL_Texture* sdlTexture(TextureHandle texture) const;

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
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);

    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;   // off-screen output, owned
    int _outputWidth = 0;
    int _outputHeight = 0;
    // SDL's software renderer takes pairs of triangles that share two indices and form an
    // upright rectangle for a plain copy, and gets rotated texture coordinates (sheet frames
    // stored turned) and some vertex orders wrong. Giving every triangle its own vertices
    // keeps it on the triangle path.
    bool _software = false;
    std::vector<RenderVertex> _scratchVertices;
    std::vector<int> _scratchIndices;
    TextureHandle _nextHandle = 1;
    TextureHandle _currentTarget = 0;
    std::unordered_map<TextureHandle, SDL_Texture*> _textures;
};

} // namespace engine
