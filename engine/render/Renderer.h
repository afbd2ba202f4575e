#pragma once

#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Draws textured, coloured triangles given in points, into the window (through the show-all
// letterbox of the design resolution) or into a render target. Draws are batched: triangles
// that share a texture and a blend mode go out together, and a change of texture, blend
// mode, clip or target, or an explicit flush(), sends the batch on. The concrete backends
// (SDL, headless) implement the few primitive operations at the bottom.
class Renderer {
public:
    enum class Backend { Sdl, Headless };

    // Counters since the last resetStats(): for the benchmark and for tests of batching.
    struct Stats {
        std::uint64_t drawCalls = 0;   // drawTriangles() calls
        std::uint64_t batches = 0;     // batches sent to the backend
        std::uint64_t triangles = 0;
        std::uint64_t frames = 0;
    };

    // One drawTriangles() call as tests see it, kept while recording is on.
    struct DrawRecord {
        TextureHandle texture = 0;
        BlendMode blend = BlendMode::Alpha;
        int vertexCount = 0;
        RenderRect bounds;        // in points of the target drawn to, y up
        RenderColor firstColor;   // colour of the first vertex
        bool intoTarget = false;  // drawn into a render target rather than the screen
    };

    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    virtual Backend backend() const = 0;
    bool drawsPixels() const { return backend() == Backend::Sdl; }

    // Size of what the screen frame is drawn into, in pixels.
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;

    // Design resolution in points, fitted into the output with show-all: uniformly scaled
    // to fit, centred, bars left black.
    void setDesignResolution(float width, float height);
    float designWidth() const { return _designWidth; }
    float designHeight() const { return _designHeight; }
    // The letterboxed area in output pixels (origin top-left) and the points-to-pixels scale.
    RenderRect viewport() const;
    float screenScale() const;
    // An output pixel position (origin top-left) in design points (origin bottom-left).
    void outputToDesign(float pixelX, float pixelY, float& x, float& y) const;

    // The widest and tallest texture the backend can make, in pixels; 0 when it sets no limit.
    virtual int largestTextureSide() const { return 0; }

    // Textures, in pixels; rgba is 4 bytes per pixel, rows top first (may be null: cleared).
    TextureHandle createTexture(int width, int height, const void* rgba, int pitch);
    TextureHandle createTargetTexture(int width, int height);
    bool updateTexture(TextureHandle texture, const void* rgba, int pitch);
    void destroyTexture(TextureHandle texture);
    // Expires when the renderer goes away, so textures know whether their handle still holds.
    std::weak_ptr<const int> lifetime() const { return _lifetime; }

    // The screen frame: clears the whole output, then draws go to the letterboxed screen.
    void beginFrame(RenderColor clearColor);
    // Sends what is batched and shows the frame.
    void endFrame();

    // Draws go into a target texture of the given pixel size, whose points map to pixels by
    // the given scale, origin bottom-left. Targets nest; endTarget() returns to the previous.
    void beginTarget(TextureHandle target, int pixelWidth, int pixelHeight, float pointsToPixels);
    void endTarget();
    bool drawingIntoTarget() const { return !_targets.empty(); }
    // Clears the current target (or the screen's letterbox) to the colour.
    void clear(RenderColor color);

    // Triangles in points of the current target. texture 0 draws untextured.
    void drawTriangles(TextureHandle texture, BlendMode blend, const RenderVertex* vertices,
                       int vertexCount, const int* indices, int indexCount);
    // Two triangles from corners in the order bottom-left, bottom-right, top-right, top-left.
    void drawQuad(TextureHandle texture, BlendMode blend, const RenderVertex* corners);
    // "Render now": sends the pending batch, so later draws see its result in order.
    void flush();

    // Clip rectangles in points of the current target; nested clips intersect.
    void pushClip(const RenderRect& rect);
    void popClip();

    // The pixels of the current target (or of the whole screen output), 4 bytes per pixel,
    // rows top first. Screen read-back must happen before endFrame() presents.
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);

    const Stats& stats() const { return _stats; }
    void resetStats() { _stats = Stats(); }
    void setRecording(bool on) { _recording = on; }
    const std::vector<DrawRecord>& records() const { return _records; }
    void clearRecords() { _records.clear(); }

protected:
    Renderer();

    // Backends call this once they know their output size, and whenever it changes.
    void outputResized();

    // A pixel rectangle, origin top-left.
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    virtual TextureHandle backendCreateTexture(int width, int height, const void* rgba, int pitch,
                                               bool target) = 0;
    virtual bool backendUpdateTexture(TextureHandle texture, const void* rgba, int pitch) = 0;
    virtual void backendDestroyTexture(TextureHandle texture) = 0;
    // Vertices already in pixels of the current target.
    virtual void backendDraw(TextureHandle texture, BlendMode blend, const RenderVertex* vertices,
                             int vertexCount, const int* indices, int indexCount) = 0;
    virtual void backendSetTarget(TextureHandle target) = 0;   // 0 = the screen output
    virtual void backendSetClip(const PixelRect* rect) = 0;    // null = no clip
    virtual void backendClear(RenderColor color, const PixelRect* area) = 0;
    virtual bool backendReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
    virtual void backendPresent() = 0;

private:
    // Points of the current target to pixels: px = x * sx + tx, py = y * sy + ty.
    struct Mapping {
        float sx = 1.0f;
        float sy = -1.0f;
        float tx = 0.0f;
        float ty = 0.0f;
    };
    struct TargetState {
        TextureHandle texture = 0;
        Mapping mapping;
        std::vector<PixelRect> clips;
        int pixelWidth = 0;
        int pixelHeight = 0;
    };

    Mapping screenMapping() const;
    TargetState& current();
    void applyState();
    void record(TextureHandle texture, BlendMode blend, const RenderVertex* vertices, int count);

    std::shared_ptr<const int> _lifetime;
    float _designWidth = 480.0f;
    float _designHeight = 320.0f;

    TargetState _screen;
    std::vector<TargetState> _targets;

    // The pending batch.
    TextureHandle _batchTexture = 0;
    BlendMode _batchBlend = BlendMode::Alpha;
    std::vector<RenderVertex> _batchVertices;
    std::vector<int> _batchIndices;

    Stats _stats;
    bool _recording = false;
    std::vector<DrawRecord> _records;
};

} // namespace engine
