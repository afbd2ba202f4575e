#pragma once

#include "engine/render/OpacityTiles.h"
#include "engine/render/Renderer.h"
#include "engine/render/TargetCoverage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// The renderer over SDL's 2D renderer (SDL_RenderGeometry): into a window, with the GPU when
// one is there and the software renderer otherwise, or off-screen into a memory surface with
// the software renderer (tests, benchmarks, machines without a display).
//
// Without a GPU (no accelerated renderer, or OpenGL drawn by a CPU rasteriser such as
// llvmpipe, which costs several times SDL's software renderer) the window's frames are drawn
// by the software renderer into a memory surface of the window's size when it opened, and
// copied onto the window's own surface to be shown (scaled should the window change size).
class ScaledPictures;
struct PlainQuad;

class SdlRenderer final : public Renderer {
public:
    // Null with the reason in `error` when no renderer could be created for the window.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, bool vsync,
                                                        std::string* error = nullptr);
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height,
                                                        std::string* error = nullptr);
    // Whether SDL's accelerated renderer is OpenGL drawn by the CPU.
    static bool isCpuRasteriser(SDL_Renderer* renderer);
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
    int largestTextureSide() const override { return _largestTextureSide; }
    // The SDL texture behind a handle, or null.
    SDL_Texture* sdlTexture(TextureHandle texture) const;

    // On the software renderer, plain quads go through SDL's copy call and plain fills through
    // its fill call, which draw them many times faster than its triangles; everything else
    // stays triangles. A plain quad is two triangles (a, b, c), (a, c, d) covering a rectangle
    // in one colour, with a texture rectangle on whole texels whose sides follow the quad's
    // (turned and flipped frames included); a plain fill is an untextured one whose sides are
    // upright. On by default; off draws every quad as triangles (the reference the copies
    // are checked against). The GPU renderers draw triangles either way.
    void setPlainQuadCopies(bool on) { _plainQuadCopies = on; }
    bool plainQuadCopies() const { return _plainQuadCopies; }

    // Into a surface of our own, pictures copied tinted, turned, or see-through at another size
    // (particles, the stretched pieces of menu boards, a crack over a board), are drawn by us
    // from pictures scaled and turned once per size and turn (ScaledPictures,
    // TintedCopy), and see-through fills too (BlendedFill), with SDL's arithmetic: SDL's own
    // such copies and fills cost several times as much. On by default; off leaves them to
    // SDL (the reference ours are checked against).
    void setOwnBlending(bool on) { _ownBlending = on; }
    bool ownBlending() const { return _ownBlending; }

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

    // Draws the quad (a, b, c, d) through the copy or fill call when it is plain; false
    // (nothing drawn) otherwise. Triangles collected so far are sent first.
    bool drawPlainQuad(SDL_Texture* texture, const RenderVertex& a, const RenderVertex& b,
                       const RenderVertex& c, const RenderVertex& d);
    // Whether see-through copies and fills go to our own blends now.
    bool drawsOwnBlends() const;
    // The clip in pixels, the whole output when there is none.
    SDL_Rect clipRect() const;
    // Fills the area ourselves in a see-through colour, blended or added, when we can; false
    // (nothing drawn) otherwise.
    bool drawOwnFill(const SDL_Rect& area, RenderColor color, bool additive);
    // Draws the plain copy of `source` into `destination` (turned and flipped as the quad is)
    // ourselves when it is one SDL draws slowly and we can; false (nothing drawn) otherwise.
    bool drawTintedCopy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& destination,
                        const PlainQuad& quad);
    // Copies an upright, one-to-one, fully opaque copy of a large picture tile by tile: its
    // opaque tiles unblended, its see-through ones not at all (OpacityTiles); false when it
    // is not such a copy.
    bool copyByOpacity(SDL_Texture* texture, const PlainQuad& quad, const SDL_Rect& source, const SDL_Rect& destination);
    // Cuts an upright, one-to-one copy of a render target down to the part that holds
    // anything (TargetCoverage); false when nothing of it shows.
    bool takeCoveredPart(SDL_Texture* texture, const PlainQuad& quad, SDL_Rect& source, SDL_Rect& destination) const;
    // Notes the box of the vertices as drawn into the current target.
    void noteDrawnInTarget(const RenderVertex* vertices, int vertexCount);
    // Collects a triangle with its own vertices, split first when too large for SDL.
    void addScratchTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, float textureSide,
                            int depth);
    // Sends the triangles collected in the scratch buffers.
    void drawScratchTriangles(SDL_Texture* texture);
    // The scratch triangles of a texture drawn by us (TexturedTriangles); false when SDL must.
    bool drawOwnTriangles(SDL_Texture* texture);
    // Fills the pixel rectangle in the colour with the current draw blend mode.
    bool fill(const SDL_Rect& area, RenderColor color);
    // The pixel format textures are made in; pixels always come in as RGBA bytes.
    std::uint32_t textureFormat() const;
    bool upload(SDL_Texture* texture, int width, int height, const void* rgba, int pitch);
    // Remembers whether every pixel of the texture's picture is opaque.
    void noteOpacity(const SDL_Texture* texture, int width, int height, const std::uint8_t* rgba, int pitch);

    // Software drawing into a surface of our own, shown in the window.
    static std::unique_ptr<SdlRenderer> createForWindowWithoutGpu(SDL_Window* window, std::string* error);

    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;   // off-screen output, owned
    SDL_Window* _window = nullptr;     // where the surface is shown, when there is one
    int _outputWidth = 0;
    int _outputHeight = 0;
    // SDL's software renderer takes pairs of triangles that share two indices and form an
    // upright rectangle for a plain copy, and gets rotated texture coordinates (sheet frames
    // stored turned) and some vertex orders wrong. Plain quads are copied by us instead
    // (PlainQuad), and every other triangle gets its own vertices, which keeps it on the
    // triangle path.
    bool _software = false;
    int _largestTextureSide = 0;
    bool _plainQuadCopies = true;
    bool _ownBlending = true;
    std::unique_ptr<ScaledPictures> _scaledPictures; // software only
    std::vector<RenderVertex> _scratchVertices;
    std::vector<int> _scratchIndices;
    std::vector<std::uint8_t> _uploadScratch;
    TargetCoverage _targetCoverage;
    std::unordered_map<const SDL_Texture*, OpacityTiles> _opacityTiles; // software: large see-through pictures
    std::unordered_set<const SDL_Texture*> _opaqueTextures; // software: pictures without see-through pixels
    TextureHandle _nextHandle = 1;
    TextureHandle _currentTarget = 0;
    std::unordered_map<TextureHandle, SDL_Texture*> _textures;
};

} // namespace engine
