/*
 * Draws batches through SDL, either on a GPU renderer or with the software renderer on a surface
 * of its own that backendPresent() copies to the window, if there is one. On the GPU a batch goes
 * straight to SDL_RenderGeometry. In software backendDraw() picks plain quads out of the index
 * list and gathers the other triangles in scratch buffers, which are drawn before each such quad
 * so that the order holds. A quad then takes the first path that accepts it, from the engine's own
 * blending to SDL's copies. Uploads, clears, draws into targets and destruction keep the opacity
 * and coverage records these shortcuts depend on.
 */
#include "engine/render/SdlRenderer.h"

#include "engine/render/BlendedFill.h"
#include "engine/render/PlainQuad.h"
#include "engine/render/ScaledPictures.h"
#include "engine/render/TexturedTriangles.h"
#include "engine/render/TintedCopy.h"
#include "engine/render/TurnedPicture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

// Vertex arrays are handed to SDL by reinterpret_cast, without conversion, so size and member
// offsets have to agree; a changed RenderVertex stops the build here.
static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex), "vertex layout must match SDL_Vertex");
static_assert(offsetof(RenderVertex, x) == offsetof(SDL_Vertex, position), "position offset");
static_assert(offsetof(RenderVertex, r) == offsetof(SDL_Vertex, color), "colour offset");
static_assert(offsetof(RenderVertex, u) == offsetof(SDL_Vertex, tex_coord), "uv offset");

namespace {

// Alpha leaves the switch for the common return, so a value outside the enumerators would blend as
// well.
SDL_BlendMode sdlBlend(BlendMode blend)
{
    switch (blend) {
    case BlendMode::Additive:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Opaque:
        return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

// SDL_GetError() tells of the latest failure, so this is called before any clean-up that makes
// further SDL calls. A null `error` means the caller wants no text.
void setError(std::string* error, const std::string& text)
{
    if (error != nullptr)
        *error = text + ": " + SDL_GetError();
}

} // namespace

// Tries an accelerated renderer first and falls back to the software one when there is none, or
// when its OpenGL driver turns out to run on the CPU. `error` is written only if the fallback
// fails too.
std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, bool vsync, std::string* error)
{
    if (window == nullptr) {
        if (error != nullptr)
            *error = "no window to draw into";
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (vsync)
        flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (renderer != nullptr && !isCpuRasteriser(renderer))
        return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr));
    // Has to go before the fallback, which takes the window's surface: SDL does not combine that
    // with a renderer on the same window.
    if (renderer != nullptr)
        SDL_DestroyRenderer(renderer);
    return createForWindowWithoutGpu(window, error);
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindowWithoutGpu(SDL_Window* window, std::string* error)
{
    // The window's surface straight on the display's memory (shared with the X server), not
    // through a GL texture, which on a CPU rasteriser costs as much again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int width = 0;
    int height = 0;
    // A window may report a size of zero, which createOffscreen() refuses, so each side is raised
    // to at least 1.
    SDL_GetWindowSizeInPixels(window, &width, &height);
    std::unique_ptr<SdlRenderer> renderer = createOffscreen(std::max(width, 1), std::max(height, 1), error);
    if (!renderer)
        return nullptr;
    // Asked for here to fail early; the pointer is not kept, since backendPresent() fetches the
    // surface again for each frame. On failure the unique_ptr takes the new renderer down with it.
    if (SDL_GetWindowSurface(window) == nullptr) {
        setError(error, "cannot draw into the window");
        return nullptr;
    }
    // From here on backendPresent() copies to the window; with _window null it stops after SDL's
    // own present.
    renderer->_window = window;
    return renderer;
}

// In doubt the answer is false: a renderer that is not OpenGL, or a driver that does not give its
// name, counts as a GPU.
bool SdlRenderer::isCpuRasteriser(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    // Comparing six characters takes in "opengl", "opengles" and "opengles2" alike.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::string(info.name).compare(0, 6, "opengl") != 0)
        return false;
    // The renderer's context is current once it is made.
    using GetString = const unsigned char* (*)(unsigned int);
    // Fetched through SDL, so this code needs no link to an OpenGL library.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int GlRenderer = 0x1F01;
    const unsigned char* name = getString != nullptr ? getString(GlRenderer) : nullptr;
    if (name == nullptr)
        return false;
    const std::string text = reinterpret_cast<const char*>(name);
    // Searched for as a part of the name, since drivers add details after it.
    for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (text.find(rasteriser) != std::string::npos)
            return true;
    }
    return false;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height, std::string* error)
{
    if (width <= 0 || height <= 0) {
        if (error != nullptr)
            *error = "off-screen size must be positive";
        return nullptr;
    }
    // The format SDL's software blitters and fills have their fast paths for.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        setError(error, "cannot create the off-screen surface");
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        // The text is taken before the surface is freed. No SdlRenderer owns the surface yet, so
        // it has to be freed here.
        setError(error, "cannot create the software renderer");
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // Both pass to the new object, whose destructor releases them.
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : _renderer(renderer)
    , _surface(surface)
{
    SDL_RendererInfo info;
    // If SDL gives no information, _software and the texture limit keep their initial values.
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // The smaller limit, so that a texture of that side fits both ways; a 0 in either gives 0.
        _largestTextureSide = std::min(info.max_texture_width, info.max_texture_height);
    }
    // Made for software drawing alone. The other methods test this pointer before using it, so it
    // may stay null.
    if (_software)
        _scaledPictures = std::make_unique<ScaledPictures>(_renderer);
    refreshOutputSize();
}

SdlRenderer::~SdlRenderer()
{
    // Textures belong to the renderer and go before it; the surface goes after it, being what the
    // software renderer draws into. The scaled pictures are released later still, which is fine
    // because they hold plain memory and no SDL objects.
    for (auto& entry : _textures)
        SDL_DestroyTexture(entry.second);
    _textures.clear();
    SDL_DestroyRenderer(_renderer);
    if (_surface != nullptr)
        SDL_FreeSurface(_surface);
}

void SdlRenderer::refreshOutputSize()
{
    int width = 0;
    int height = 0;
    // Our own surface keeps the size it was made with, whatever the window does; backendPresent()
    // stretches it to fit.
    if (_surface != nullptr) {
        width = _surface->w;
        height = _surface->h;
    } else if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) {
        width = 0;
        height = 0;
    }
    // A failed query or an empty output becomes 1, so the base class is told of a positive size.
    _outputWidth = width > 0 ? width : 1;
    _outputHeight = height > 0 ? height : 1;
    outputResized();
}

std::string SdlRenderer::driverName() const
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_renderer, &info) != 0 || info.name == nullptr)
        return std::string();
    return info.name;
}

bool SdlRenderer::presentsWithVsync() const
{
    // Our own surface is shown by copying it, which never waits for the display (whatever
    // SDL's software renderer says of itself).
    if (_surface != nullptr)
        return false;
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

// Null for a handle that was destroyed or not given out here; the callers turn that into drawing
// nothing or a failed result.
SDL_Texture* SdlRenderer::sdlTexture(TextureHandle texture) const
{
    const auto found = _textures.find(texture);
    return found == _textures.end() ? nullptr : found->second;
}

TextureHandle SdlRenderer::backendCreateTexture(int width, int height, const void* rgba, int pitch, bool target)
{
    SDL_Texture* texture = SDL_CreateTexture(_renderer, textureFormat(),
                                             target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                             width, height);
    if (texture == nullptr)
        return 0;
    // Smooth scaling on the GPU; the software rasteriser filters at about twice the cost, so
    // it samples the nearest texel.
    SDL_SetTextureScaleMode(texture, _software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (target) {
        // A new target starts transparent, whatever the driver leaves in it.
        SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
        // The draw colour is left changed: fill() and backendClear() set their own before using
        // it.
        SDL_SetRenderTarget(_renderer, texture);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        SDL_SetRenderTarget(_renderer, previous);
        // Recorded as empty, so that later copies from this target can be cut down to what has
        // been drawn into it.
        _targetCoverage.cleared(texture, width, height, true);
    } else if (rgba != nullptr) {
        // A pitch of zero or less stands for packed rows: 4 bytes per pixel, 400 for a width of
        // 100.
        upload(texture, width, height, rgba, pitch > 0 ? pitch : width * 4);
    }
    // Handles count up and are not handed back on destruction, so an old handle does not come to
    // name a newer texture.
    const TextureHandle handle = _nextHandle++;
    _textures[handle] = texture;
    return handle;
}

bool SdlRenderer::backendUpdateTexture(TextureHandle texture, const void* rgba, int pitch)
{
    SDL_Texture* sdl = sdlTexture(texture);
    if (sdl == nullptr)
        return false;
    int width = 0;
    int height = 0;
    // The caller gives no size, so the whole texture is replaced and `rgba` has to hold as many
    // rows and columns as it has.
    if (SDL_QueryTexture(sdl, nullptr, nullptr, &width, &height) != 0)
        return false;
    return upload(sdl, width, height, rgba, pitch > 0 ? pitch : width * 4);
}

std::uint32_t SdlRenderer::textureFormat() const
{
    // On the software renderer textures share the output's channel order, so copies take
    // SDL's fast blitters instead of converting every pixel on every draw.
    return _software ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
}

// Shared by creation and update, so that whatever was derived from the old pixels is renewed along
// with them.
bool SdlRenderer::upload(SDL_Texture* texture, int width, int height, const void* rgba, int pitch)
{
    // Kept pictures hold the old texels. They go first, even if the upload then fails.
    if (_scaledPictures)
        _scaledPictures->forget(texture);
    // Reads the alpha from the incoming RGBA bytes, before they are converted to the texture's own
    // order.
    if (_software)
        noteOpacity(texture, width, height, static_cast<const std::uint8_t*>(rgba), pitch);
    if (textureFormat() == SDL_PIXELFORMAT_RGBA32)
        return SDL_UpdateTexture(texture, nullptr, rgba, pitch) == 0;
    // Converted rows are packed, whatever the incoming pitch, hence width * 4 below. The buffer is
    // a member so that its memory serves the next upload.
    _uploadScratch.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    if (SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, textureFormat(), _uploadScratch.data(),
                          width * 4) != 0)
        return false;
    return SDL_UpdateTexture(texture, nullptr, _uploadScratch.data(), width * 4) == 0;
}

// Sorts the texture into one of three states: wholly opaque, listed in _opaqueTextures; large with
// some transparency, given tiles; or small with some transparency, listed in neither and blended
// as usual.
void SdlRenderer::noteOpacity(const SDL_Texture* texture, int width, int height, const std::uint8_t* rgba, int pitch)
{
    // emplace() does not replace an existing entry, so tiles of the previous picture have to be
    // removed first.
    _opacityTiles.erase(texture);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch);
        for (int x = 0; x < width; ++x) {
            // The fourth byte is alpha. One texel below 255 settles that the picture is not
            // opaque, so the scan ends there.
            if (row[x * 4 + 3] != 255) {
                _opaqueTextures.erase(texture);
                // Pictures of the screen's size are copied tile by tile, by their opacity.
                constexpr int LargeSide = 4 * OpacityTiles::Side;
                // Both sides have to reach four tiles: a long narrow strip gets none.
                if (width >= LargeSide && height >= LargeSide)
                    _opacityTiles.emplace(texture, OpacityTiles(width, height, rgba, pitch));
                return;
            }
        }
    }
    _opaqueTextures.insert(texture);
}

void SdlRenderer::backendDestroyTexture(TextureHandle texture)
{
    const auto found = _textures.find(texture);
    if (found == _textures.end())
        return;
    // Takes drawing back to the screen before the texture goes, so that neither SDL nor
    // _currentTarget is left with a destroyed target.
    if (texture == _currentTarget) {
        SDL_SetRenderTarget(_renderer, nullptr);
        _currentTarget = 0;
    }
    // These records are keyed by the SDL pointer. A later texture may be given the same address
    // and would inherit them if they stayed.
    _opaqueTextures.erase(found->second);
    _opacityTiles.erase(found->second);
    _targetCoverage.forget(found->second);
    if (_scaledPictures)
        _scaledPictures->forget(found->second);
    SDL_DestroyTexture(found->second);
    _textures.erase(found);
}

// Vertices arrive in pixels of the current target. The blend mode is set once on the texture, or
// on the renderer for untextured draws, and the methods called below read it back from there, so
// they have to leave it as they found it.
void SdlRenderer::backendDraw(TextureHandle texture, BlendMode blend, const RenderVertex* vertices,
                              int vertexCount, const int* indices, int indexCount)
{
    if (_software && _currentTarget != 0)
        noteDrawnInTarget(vertices, vertexCount); // only the software copies use it
    SDL_Texture* sdl = nullptr;
    if (texture != 0) {
        sdl = sdlTexture(texture);
        if (sdl == nullptr)
            return; // a texture of a renderer gone or destroyed draws nothing
        SDL_SetTextureBlendMode(sdl, sdlBlend(blend));
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, sdlBlend(blend));
    }
    if (!_software) {
        SDL_RenderGeometry(_renderer, sdl, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices,
                           indexCount);
        return;
    }
    // Plain quads go out as copies and fills, in their place among the triangles. Every
    // triangle left gets its own vertices: SDL's software renderer takes pairs of triangles
    // that share two indices over an upright rectangle for a copy of its own, and gets turned
    // texture coordinates and some corner orders wrong on that path.
    _scratchVertices.clear();
    _scratchIndices.clear();
    int textureWidth = 0;
    int textureHeight = 0;
    if (sdl != nullptr)
        SDL_QueryTexture(sdl, nullptr, nullptr, &textureWidth, &textureHeight);
    // 0 for an untextured draw; addScratchTriangle() then counts it as 1.
    const float textureSide = static_cast<float>(std::max(textureWidth, textureHeight));
    bool copied = false;
    // Two triangles make a quad when their indices run like 0, 1, 2, 0, 2, 3: the first and fourth
    // agree, and so do the third and fifth. The corners are then 0, 1, 2 and the sixth index, 3.
    // If the pair is refused, only its first triangle is used up and the second is tried as the
    // start of another pair.
    for (int i = 0; i + 2 < indexCount;) {
        if (_plainQuadCopies && i + 5 < indexCount && indices[i] == indices[i + 3] && indices[i + 2] == indices[i + 4] &&
            drawPlainQuad(sdl, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]],
                          vertices[indices[i + 5]])) {
            copied = true;
            i += 6;
            continue;
        }
        addScratchTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], textureSide, 0);
        i += 3;
    }
    // Draws the triangles after the last plain quad, or the whole batch when there was none.
    drawScratchTriangles(sdl);
    if (copied && sdl != nullptr) {
        // Triangles take their colour from their corners alone.
        SDL_SetTextureColorMod(sdl, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdl, 255);
    }
}

namespace {

// Gives the same result for (a, b) and (b, a), so two triangles that share an edge and are both
// split meet at the same point.
RenderVertex midpoint(const RenderVertex& a, const RenderVertex& b)
{
    // Added in int, so 255 and 255 do not overflow, and halves round up: 10 and 13 give 12.
    auto mean = [](std::uint8_t p, std::uint8_t q) { return static_cast<std::uint8_t>((p + q + 1) / 2); };
    RenderVertex m;
    m.x = (a.x + b.x) * 0.5f;
    m.y = (a.y + b.y) * 0.5f;
    m.r = mean(a.r, b.r);
    m.g = mean(a.g, b.g);
    m.b = mean(a.b, b.b);
    m.a = mean(a.a, b.a);
    m.u = (a.u + b.u) * 0.5f;
    m.v = (a.v + b.v) * 0.5f;
    return m;
}

// Whether the quad's corners lie wholly outside the rectangle, a pixel's rounding apart.
bool liesOutside(const SDL_Rect& area, const RenderVertex& a, const RenderVertex& b, const RenderVertex& c,
                 const RenderVertex& d)
{
    constexpr float Margin = 2.0f;
    // Judged by the upright box around the corners. A turned quad whose box reaches the area while
    // its shape does not is still drawn, which costs time but no pixels.
    const float left = std::min({a.x, b.x, c.x, d.x}), right = std::max({a.x, b.x, c.x, d.x});
    const float top = std::min({a.y, b.y, c.y, d.y}), bottom = std::max({a.y, b.y, c.y, d.y});
    return right + Margin < static_cast<float>(area.x) || left - Margin > static_cast<float>(area.x + area.w) ||
           bottom + Margin < static_cast<float>(area.y) || top - Margin > static_cast<float>(area.y + area.h);
}

} // namespace

void SdlRenderer::addScratchTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c,
                                     float textureSide, int depth)
{
    // SDL's software triangles work in 32-bit fixed point: once twice the triangle's area in
    // pixels, times four, times the texture's size passes 2^31, the texture coordinates
    // overflow (a picture covering the 960 x 640 window draws one half from the wrong texels).
    // Such triangles go out as the four made by joining the midpoints of their sides, until
    // well inside the limit.
    constexpr double Limit = 1u << 30;
    // The cross product of two sides is twice the area; the fabs() makes it independent of the
    // corner order.
    const double twiceArea = std::fabs(static_cast<double>(b.x - a.x) * (c.y - a.y) -
                                       static_cast<double>(b.y - a.y) * (c.x - a.x));
    // Half of a 960 x 640 quad has twice its area at 614,400; times 4 and a texture side of 960
    // that is 2,359,296,000, above 2^30. After one split each quarter comes to 589,824,000 and
    // passes. The depth bounds the recursion: at most 4^8 = 65,536 pieces from one triangle,
    // however large.
    if (depth < 8 && twiceArea * 4.0 * std::max(1.0f, textureSide) > Limit) {
        const RenderVertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
        // Three pieces at the corners and one in the middle, each with its corners in the same
        // turning order as a, b, c.
        addScratchTriangle(a, ab, ca, textureSide, depth + 1);
        addScratchTriangle(ab, b, bc, textureSide, depth + 1);
        addScratchTriangle(ca, bc, c, textureSide, depth + 1);
        addScratchTriangle(ab, bc, ca, textureSide, depth + 1);
        return;
    }
    // The indices come out as 0, 1, 2, 3 and so on, with no vertex shared. drawOwnTriangles()
    // counts on that, as it passes the vertices alone.
    for (const RenderVertex* corner : {&a, &b, &c}) {
        _scratchIndices.push_back(static_cast<int>(_scratchVertices.size()));
        _scratchVertices.push_back(*corner);
    }
}

// Draws and empties the scratch buffers, with our own rasteriser if it accepts them and SDL's
// otherwise. They are emptied either way, or the next call would draw the same triangles again.
void SdlRenderer::drawScratchTriangles(SDL_Texture* texture)
{
    if (_scratchIndices.empty())
        return;
    if (!drawOwnTriangles(texture))
        SDL_RenderGeometry(_renderer, texture, reinterpret_cast<const SDL_Vertex*>(_scratchVertices.data()),
                           static_cast<int>(_scratchVertices.size()), _scratchIndices.data(),
                           static_cast<int>(_scratchIndices.size()));
    _scratchVertices.clear();
    _scratchIndices.clear();
}

// False means nothing was drawn and SDL has to do it: for untextured triangles, for other blend
// modes, when the target is not our own surface, or when the picture cannot be kept.
bool SdlRenderer::drawOwnTriangles(SDL_Texture* texture)
{
    // The scratch triangles each have their own vertices, in order.
    if (!drawsOwnBlends() || !_scaledPictures || texture == nullptr)
        return false;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    int access = SDL_TEXTUREACCESS_STATIC;
    // Target textures are left out because drawing into them does not pass through upload(), so a
    // kept picture would go stale.
    if (SDL_GetTextureBlendMode(texture, &mode) != 0 ||
        (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_ADD && mode != SDL_BLENDMODE_NONE) ||
        SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr) != 0 || access == SDL_TEXTUREACCESS_TARGET)
        return false;
    // The triangles address the texture by its full extent, so they need the whole picture rather
    // than a cut or scaled piece.
    const ScaledPictures::Picture* texels = _scaledPictures->whole(texture);
    if (texels == nullptr)
        return false;
    SDL_RenderFlush(_renderer); // what was drawn before lies below
    TexturedTriangles::draw(_surface, clipRect(), *texels, _scratchVertices.data(),
                            static_cast<int>(_scratchVertices.size()),
                            mode == SDL_BLENDMODE_ADD    ? TexturedTriangles::Blend::Additive
                            : mode == SDL_BLENDMODE_NONE ? TexturedTriangles::Blend::None
                                                         : TexturedTriangles::Blend::Alpha);
    return true;
}

// The corners go round the quad in order. True means the quad is dealt with, even when nothing of
// it shows; false sends it back to backendDraw() as triangles.
bool SdlRenderer::drawPlainQuad(SDL_Texture* texture, const RenderVertex& a, const RenderVertex& b,
                                const RenderVertex& c, const RenderVertex& d)
{
    int width = 0;
    int height = 0;
    if (texture != nullptr && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0)
        return false;
    // With no texture the size is passed as 0 x 0.
    const PlainQuad quad = PlainQuad::classify(a, b, c, d, width, height);
    if (quad.kind == PlainQuad::Kind::None)
        return false;
    drawScratchTriangles(texture); // what came before stays below
    SDL_Rect destination{quad.x, quad.y, quad.width, quad.height};
    if (quad.kind == PlainQuad::Kind::Fill)
        return fill(destination, quad.color);
    // SDL turns the whole picture before clipping it: one wholly outside the output (people
    // and things of the level beyond the window) costs as much as one inside. Skipped with
    // our own copies, SDL's being the reference they are checked against.
    if (!quad.upright() && drawsOwnBlends() && liesOutside(clipRect(), a, b, c, d))
        return true;
    SDL_Rect source{quad.sourceX, quad.sourceY, quad.sourceWidth, quad.sourceHeight};
    // Tried before the source is cut down, as it takes tinted, scaled and turned copies, while the
    // two steps after it serve unscaled upright ones.
    if (drawTintedCopy(texture, source, destination, quad))
        return true;
    if (!takeCoveredPart(texture, quad, source, destination))
        return true; // nothing of it shows
    // Stays on the texture after the copy; backendDraw() sets it back to white at the end of the
    // batch.
    SDL_SetTextureColorMod(texture, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(texture, quad.color.a);
    if (copyByOpacity(texture, quad, source, destination))
        return true;
    // An opaque picture blended at full opacity only replaces what is below: copying it
    // unblended gives the same pixels without reading them (a full-screen background).
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    const bool replaces = mode == SDL_BLENDMODE_BLEND && quad.color.a == 255 && quad.upright() &&
                          _opaqueTextures.count(texture) != 0;
    if (replaces)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    if (quad.upright())
        SDL_RenderCopy(_renderer, texture, &source, &destination);
    else
        SDL_RenderCopyEx(_renderer, texture, &source, &destination, quad.angle, nullptr,
                         quad.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    // The mode belongs to the whole batch: the next quad and the remaining triangles read it from
    // the texture.
    if (replaces)
        SDL_SetTextureBlendMode(texture, mode);
    return true;
}

// Splits a large unscaled copy into runs of tiles: see-through ones are skipped, opaque ones
// copied without blending, and the mixed ones blended. That holds only at full alpha and in plain
// blend mode, where opaque texels replace what is below and see-through ones change nothing.
bool SdlRenderer::copyByOpacity(SDL_Texture* texture, const PlainQuad& quad, const SDL_Rect& source,
                                const SDL_Rect& destination)
{
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    const auto found = _opacityTiles.find(texture);
    if (!_ownBlending || found == _opacityTiles.end() || !quad.upright() || quad.color.a != 255 ||
        source.w != destination.w || source.h != destination.h || SDL_GetTextureBlendMode(texture, &mode) != 0 ||
        mode != SDL_BLENDMODE_BLEND)
        return false;
    found->second.forEachRun(source, [&](const SDL_Rect& part, OpacityTiles::Kind kind) {
        if (kind == OpacityTiles::Kind::SeeThrough)
            return;
        // A run keeps its distance from the source's corner: with the source at x 64 and the
        // destination at x 10, a run at 96 lands at 42.
        const SDL_Rect to{destination.x + (part.x - source.x), destination.y + (part.y - source.y), part.w, part.h};
        SDL_SetTextureBlendMode(texture, kind == OpacityTiles::Kind::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(_renderer, texture, &part, &to);
    });
    // The last run may have left either mode set.
    SDL_SetTextureBlendMode(texture, mode);
    return true;
}

// Shrinks both rectangles to the part of a target texture that has been drawn into. False means
// the two do not meet and there is nothing to copy; true means go on, with the rectangles cut or,
// where cutting does not apply, as they were.
bool SdlRenderer::takeCoveredPart(SDL_Texture* texture, const PlainQuad& quad, SDL_Rect& source,
                                  SDL_Rect& destination) const
{
    // Only a copy that maps texels one to one onto pixels, unturned, can be cut down exactly.
    SDL_Rect covered;
    if (!_ownBlending || !quad.upright() || quad.flipX || source.w != destination.w || source.h != destination.h ||
        !_targetCoverage.covered(texture, covered))
        return true;
    SDL_Rect part;
    if (SDL_IntersectRect(&source, &covered, &part) == SDL_FALSE)
        return false;
    // Worked out from the old source, so it has to come before source is replaced. A source from 0
    // to 100 with 20 to 50 covered, drawn at x 200, becomes 30 pixels at x 220.
    destination = SDL_Rect{destination.x + (part.x - source.x), destination.y + (part.y - source.y), part.w, part.h};
    source = part;
    return true;
}

bool SdlRenderer::drawsOwnBlends() const
{
    // Only into our own surface, where what SDL has drawn so far can be read and added to.
    return _ownBlending && _surface != nullptr && _currentTarget == 0;
}

// The default is the screen output, not a target texture, so callers check drawsOwnBlends() first.
SDL_Rect SdlRenderer::clipRect() const
{
    SDL_Rect clip{0, 0, _outputWidth, _outputHeight};
    if (SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE)
        SDL_RenderGetClipRect(_renderer, &clip);
    return clip;
}

// SDL queues its drawing, while BlendedFill writes into _surface at once. Without the flush,
// earlier draws would still be waiting and would land on top of the fill.
bool SdlRenderer::drawOwnFill(const SDL_Rect& area, RenderColor color, bool additive)
{
    if (!drawsOwnBlends())
        return false;
    SDL_RenderFlush(_renderer); // what was drawn before lies below
    BlendedFill::draw(_surface, clipRect(), area, color,
                      additive ? BlendedFill::Blend::Additive : BlendedFill::Blend::Alpha);
    return true;
}

// Draws tinted, scaled or turned copies from the pictures kept by ScaledPictures. False leaves the
// surface as it was, so the caller can go on to SDL's copies.
bool SdlRenderer::drawTintedCopy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& destination,
                                 const PlainQuad& quad)
{
    if (!drawsOwnBlends() || !_scaledPictures)
        return false;
    const RenderColor color = quad.color;
    const bool tinted = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
    const bool scaled = source.w != destination.w || source.h != destination.h;
    // All three have to hold: a turned copy is taken even when it is neither tinted nor scaled.
    if (quad.upright() && !tinted && !scaled)
        return false; // SDL's plain copy is quick
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    if (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_ADD)
        return false;
    int access = SDL_TEXTUREACCESS_STATIC;
    if (SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr) != 0 || access == SDL_TEXTUREACCESS_TARGET)
        return false; // what is drawn into it changes without an upload
    const SDL_Rect clip = clipRect();
    const TintedCopy::Blend blend = mode == SDL_BLENDMODE_ADD ? TintedCopy::Blend::Additive : TintedCopy::Blend::Alpha;
    // Set by turned() on the first request for a turn that can be computed while drawing, when no
    // turned picture is kept yet.
    const ScaledPictures::Picture* toTurn = nullptr;
    const ScaledPictures::Picture* picture =
        quad.upright() ? _scaledPictures->scaled(texture, source, destination.w, destination.h)
                       : _scaledPictures->turned(texture, source, destination.w, destination.h, quad.angle, quad.flipX,
                                                 &toTurn);
    if (picture == nullptr && toTurn == nullptr)
        return false;
    SDL_RenderFlush(_renderer); // what was drawn before lies below
    // The picture's offset is zero when upright; a turned one starts away from the destination's
    // corner, because its outline differs. Either pointer is used before another request could
    // evict what it points to.
    if (picture != nullptr)
        TintedCopy::draw(_surface, clip, destination.x + picture->x, destination.y + picture->y, *picture, color, blend);
    else
        TintedCopy::drawTurned(_surface, clip, destination.x, destination.y,
                               TurnedPicture(*toTurn, quad.angle, quad.flipX), color, blend);
    return true;
}

// False when SDL refuses the rectangle; backendDraw() then draws the quad as two triangles.
bool SdlRenderer::fill(const SDL_Rect& area, RenderColor color)
{
    SDL_BlendMode drawMode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(_renderer, &drawMode);
    // Opaque over anything is the same picture without reading what is below, and SDL's
    // plain fill is several times faster than its blended one.
    const bool opaque = drawMode == SDL_BLENDMODE_BLEND && color.a == 255;
    if (opaque)
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    const bool blends = drawMode == SDL_BLENDMODE_BLEND || drawMode == SDL_BLENDMODE_ADD;
    // Reached for translucent alpha fills and for additive ones. Where our own fill may not draw,
    // such as into a target texture, SDL's does it with the mode still set.
    if (!opaque && blends && drawOwnFill(area, color, drawMode == SDL_BLENDMODE_ADD))
        return true;
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    const bool drawn = SDL_RenderFillRect(_renderer, &area) == 0;
    // Put back for the next quads of the batch, which read this mode to tell how to fill.
    if (opaque)
        SDL_SetRenderDrawBlendMode(_renderer, drawMode);
    return drawn;
}

void SdlRenderer::backendSetTarget(TextureHandle target)
{
    SDL_Texture* sdl = target == 0 ? nullptr : sdlTexture(target);
    // An unknown handle falls back to the screen, so _currentTarget does not name a texture that
    // is gone.
    if (target != 0 && sdl == nullptr)
        target = 0;
    if (SDL_GetRenderTarget(_renderer) != sdl)
        SDL_SetRenderTarget(_renderer, sdl);
    _currentTarget = target;
}

void SdlRenderer::backendSetClip(const PixelRect* rect)
{
    if (rect == nullptr) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // Clips that do not overlap leave such an empty rectangle, and then nothing may be drawn.
    if (rect->width <= 0 || rect->height <= 0) {
        // SDL treats an empty rectangle as "no clip"; a one-pixel clip far outside hides all.
        const SDL_Rect nothing{-16, -16, 1, 1};
        SDL_RenderSetClipRect(_renderer, &nothing);
        return;
    }
    const SDL_Rect sdlRect{rect->x, rect->y, rect->width, rect->height};
    SDL_RenderSetClipRect(_renderer, &sdlRect);
}

// Widens the target's covered area by the box around the vertices, without regard to the clip. A
// box too large only costs copying time later; one too small would make takeCoveredPart() cut off
// pixels that show.
void SdlRenderer::noteDrawnInTarget(const RenderVertex* vertices, int vertexCount)
{
    SDL_Texture* target = sdlTexture(_currentTarget);
    if (target == nullptr || vertexCount <= 0)
        return;
    float left = vertices[0].x, right = left, top = vertices[0].y, bottom = top;
    for (int i = 1; i < vertexCount; ++i) {
        left = std::min(left, vertices[i].x);
        right = std::max(right, vertices[i].x);
        top = std::min(top, vertices[i].y);
        bottom = std::max(bottom, vertices[i].y);
    }
    // A pixel's margin for however the drawing rounds the corners.
    constexpr float Margin = 2.0f;
    // Converting a float outside int's range is undefined, so far-off corners are held to a
    // million either way.
    const auto pixel = [](float value) { return static_cast<int>(std::clamp(value, -1e6f, 1e6f)); };
    // Left 10.3 gives 10 - 2 = 8 and right 20.2 gives 21 + 2 = 23, a width of 15.
    const int x = pixel(std::floor(left) - Margin), y = pixel(std::floor(top) - Margin);
    _targetCoverage.drawn(target, SDL_Rect{x, y, pixel(std::ceil(right) + Margin) - x, pixel(std::ceil(bottom) + Margin) - y});
}

void SdlRenderer::backendClear(RenderColor color, const PixelRect* area)
{
    // Keeps the coverage record in step. Clearing the whole target starts it afresh, while a
    // transparent clear of a part leaves it alone, since covering too much does no harm.
    if (SDL_Texture* target = _currentTarget != 0 ? sdlTexture(_currentTarget) : nullptr) {
        int width = 0, height = 0;
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
        if (area == nullptr)
            _targetCoverage.cleared(target, width, height, color.a == 0);
        else if (color.a != 0)
            _targetCoverage.drawn(target, SDL_Rect{area->x, area->y, area->width, area->height});
    }
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    if (area == nullptr) {
        SDL_Rect saved;
        // A full clear reaches beyond the current clip, so the clip is lifted for it and put back
        // if there was one. Clearing an area, below, stays within the clip.
        const bool clipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
        SDL_RenderGetClipRect(_renderer, &saved);
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_RenderClear(_renderer);
        if (clipped)
            SDL_RenderSetClipRect(_renderer, &saved);
        return;
    }
    // Unblended, so the colour replaces what is there, alpha included. The mode is left set:
    // backendDraw() sets its own before an untextured batch.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    const SDL_Rect rect{area->x, area->y, area->width, area->height};
    SDL_RenderFillRect(_renderer, &rect);
}

bool SdlRenderer::backendReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height)
{
    // The screen's size, replaced by the texture's when a target is current.
    width = _outputWidth;
    height = _outputHeight;
    if (_currentTarget != 0) {
        SDL_Texture* target = sdlTexture(_currentTarget);
        if (target == nullptr || SDL_QueryTexture(target, nullptr, nullptr, &width, &height) != 0)
            return false;
    }
    // Packed rows, as the pitch of width * 4 below expects. The buffer is sized before the read,
    // so after a failed read it holds no usable picture though its size looks right.
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0);
    return SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
}

void SdlRenderer::backendPresent()
{
    // On the software renderer this carries out what is still queued, so it has to come before
    // _surface is copied.
    SDL_RenderPresent(_renderer);
    if (_window == nullptr)
        return;
    SDL_Surface* shown = SDL_GetWindowSurface(_window); // anew after each change of size
    if (shown == nullptr)
        return;
    // The frame replaces the window's old contents; blended, its alpha would let them show
    // through.
    SDL_SetSurfaceBlendMode(_surface, SDL_BLENDMODE_NONE);
    // The sizes differ once the window has been resized, as _surface keeps its first size; the
    // frame is then stretched to fill the window.
    if (shown->w == _surface->w && shown->h == _surface->h)
        SDL_BlitSurface(_surface, nullptr, shown, nullptr);
    else
        SDL_BlitScaled(_surface, nullptr, shown, nullptr);
    SDL_UpdateWindowSurface(_window);
}

} // namespace engine
