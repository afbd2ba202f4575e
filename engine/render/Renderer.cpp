/*
 * Gathers triangles into one batch and passes it to the backend functions when something they
 * depend on changes. Vertices arrive in points with y up and are mapped to pixels with y down as
 * they are queued, using the mapping of the current target: the top of _targets, or _screen when
 * that stack is empty. Each target carries its own clip stack. Whatever changes the target, the
 * clip or a texture in use must flush first, or queued triangles would be drawn under the new
 * state.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Renderer::Renderer()
    : _lifetime(std::make_shared<const int>(0))
{
}

// Triangles still queued are dropped here, not drawn.
Renderer::~Renderer() = default;

// Sizes that are not positive become 1, so screenScale never divides by zero. Only the screen's
// mapping is rebuilt; open targets keep theirs.
void Renderer::setDesignResolution(float width, float height)
{
    flush();
    _designWidth = width > 0.0f ? width : 1.0f;
    _designHeight = height > 0.0f ? height : 1.0f;
    _screen.mapping = screenMapping();
}

// The smaller ratio keeps the whole design area visible: a 1024 x 768 design on a 1920 x 1080
// output takes min(1.875, 1.40625), which makes the viewport 1440 wide with 240 pixels left on
// either side.
float Renderer::screenScale() const
{
    const float sx = static_cast<float>(outputWidth()) / _designWidth;
    const float sy = static_cast<float>(outputHeight()) / _designHeight;
    return std::min(sx, sy);
}

RenderRect Renderer::viewport() const
{
    const float scale = screenScale();
    RenderRect rect;
    rect.width = _designWidth * scale;
    rect.height = _designHeight * scale;
    rect.x = (static_cast<float>(outputWidth()) - rect.width) * 0.5f;
    rect.y = (static_cast<float>(outputHeight()) - rect.height) * 0.5f;
    return rect;
}

// Inverse of screenMapping, for positions on the screen and not in a target. Points over the bars
// give coordinates outside the design area.
void Renderer::outputToDesign(float pixelX, float pixelY, float& x, float& y) const
{
    const RenderRect area = viewport();
    const float scale = screenScale();
    x = (pixelX - area.x) / scale;
    y = _designHeight - (pixelY - area.y) / scale;
}

void Renderer::outputResized()
{
    flush();
    _screen.mapping = screenMapping();
    _screen.pixelWidth = outputWidth();
    _screen.pixelHeight = outputHeight();
}

Renderer::Mapping Renderer::screenMapping() const
{
    const RenderRect area = viewport();
    const float scale = screenScale();
    Mapping mapping;
    mapping.sx = scale;
    // The negative scale turns y over, and ty puts design y 0 on the viewport's bottom edge.
    mapping.sy = -scale;
    mapping.tx = area.x;
    mapping.ty = area.y + area.height;
    return mapping;
}

TextureHandle Renderer::createTexture(int width, int height, const void* rgba, int pitch)
{
    if (width <= 0 || height <= 0)
        return 0;
    return backendCreateTexture(width, height, rgba, pitch, false);
}

TextureHandle Renderer::createTargetTexture(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    return backendCreateTexture(width, height, nullptr, 0, true);
}

bool Renderer::updateTexture(TextureHandle texture, const void* rgba, int pitch)
{
    if (texture == 0 || rgba == nullptr)
        return false;
    // The batch holds one texture at a time, so comparing with it is enough to find queued
    // triangles that still need the old pixels.
    if (texture == _batchTexture)
        flush();
    return backendUpdateTexture(texture, rgba, pitch);
}

void Renderer::destroyTexture(TextureHandle texture)
{
    if (texture == 0)
        return;
    if (texture == _batchTexture)
        flush();
    backendDestroyTexture(texture);
}

// The reference may point into _targets, so it must not be kept across a push or pop of that
// stack.
Renderer::TargetState& Renderer::current()
{
    return _targets.empty() ? _screen : _targets.back();
}

// The backend is given one target and one clip; the nesting lives here, and this restores both
// after a change of target.
void Renderer::applyState()
{
    TargetState& state = current();
    backendSetTarget(state.texture);
    backendSetClip(state.clips.empty() ? nullptr : &state.clips.back());
}

void Renderer::beginFrame(RenderColor clearColor)
{
    flush();
    _targets.clear();
    _screen = TargetState();
    _screen.mapping = screenMapping();
    _screen.pixelWidth = outputWidth();
    _screen.pixelHeight = outputHeight();
    backendSetTarget(0);
    backendSetClip(nullptr);
    // The black clear runs unclipped to cover the bars too; the design area is then cleared over
    // it.
    backendClear(RenderColor{0, 0, 0, 255}, nullptr);

    const RenderRect area = viewport();
    PixelRect letterbox;
    letterbox.x = static_cast<int>(std::lround(area.x));
    letterbox.y = static_cast<int>(std::lround(area.y));
    letterbox.width = static_cast<int>(std::lround(area.width));
    letterbox.height = static_cast<int>(std::lround(area.height));
    backendClear(clearColor, &letterbox);
    // Bars stay black: draws outside the design area are clipped when bars exist.
    if (letterbox.x > 0 || letterbox.y > 0)
        _screen.clips.push_back(letterbox);
    applyState();
}

void Renderer::endFrame()
{
    // Flushed before the target stack is emptied, so triangles queued for a target left open still
    // land in it.
    flush();
    _targets.clear();
    applyState();
    backendPresent();
    ++_stats.frames;
}

// Targets nest, and each starts without clips, so those of the screen do not apply inside. With
// 256 pixels of height and a scale of 2, y 10 lands at 256 - 20 = 236.
void Renderer::beginTarget(TextureHandle target, int pixelWidth, int pixelHeight, float pointsToPixels)
{
    flush();
    TargetState state;
    state.texture = target;
    state.pixelWidth = pixelWidth;
    state.pixelHeight = pixelHeight;
    const float scale = pointsToPixels > 0.0f ? pointsToPixels : 1.0f;
    state.mapping.sx = scale;
    state.mapping.sy = -scale;
    state.mapping.tx = 0.0f;
    state.mapping.ty = static_cast<float>(pixelHeight);
    _targets.push_back(state);
    applyState();
}

void Renderer::endTarget()
{
    if (_targets.empty())
        return;
    flush();
    _targets.pop_back();
    applyState();
}

// Confined to the current clip, and flushed first so that earlier draws are not painted over the
// cleared area.
void Renderer::clear(RenderColor color)
{
    flush();
    const TargetState& state = current();
    backendClear(color, state.clips.empty() ? nullptr : &state.clips.back());
}

void Renderer::drawTriangles(TextureHandle texture, BlendMode blend, const RenderVertex* vertices,
                             int vertexCount, const int* indices, int indexCount)
{
    if (vertices == nullptr || vertexCount <= 0)
        return;
    ++_stats.drawCalls;
    // Recorded before mapping, so the record's bounds stay in the caller's points.
    if (_recording)
        record(texture, blend, vertices, vertexCount);

    if (texture != _batchTexture || blend != _batchBlend)
        flush();
    _batchTexture = texture;
    _batchBlend = blend;

    const Mapping& m = current().mapping;
    // Indices count from this call's first vertex and are shifted by what is already queued: after
    // one quad, 0, 2, 3 become 4, 6, 7.
    const int base = static_cast<int>(_batchVertices.size());
    _batchVertices.reserve(_batchVertices.size() + static_cast<std::size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        RenderVertex v = vertices[i];
        v.x = v.x * m.sx + m.tx;
        v.y = v.y * m.sy + m.ty;
        _batchVertices.push_back(v);
    }
    if (indices != nullptr && indexCount > 0) {
        for (int i = 0; i < indexCount; ++i) {
            if (indices[i] >= 0 && indices[i] < vertexCount)
                _batchIndices.push_back(base + indices[i]);
        }
    } else {
        // Without indices each three vertices form a triangle; one or two left over draw nothing.
        for (int i = 0; i + 2 < vertexCount; i += 3) {
            _batchIndices.push_back(base + i);
            _batchIndices.push_back(base + i + 1);
            _batchIndices.push_back(base + i + 2);
        }
    }
}

// Corners must be four and go around the quad, since both triangles share the diagonal from 0 to
// 2.
void Renderer::drawQuad(TextureHandle texture, BlendMode blend, const RenderVertex* corners)
{
    static const int quadIndices[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(texture, blend, corners, 4, quadIndices, 6);
}

void Renderer::flush()
{
    // Vertices that no index refers to are discarded without a backend call or a counted batch.
    if (_batchIndices.empty()) {
        _batchVertices.clear();
        return;
    }
    ++_stats.batches;
    _stats.triangles += _batchIndices.size() / 3;
    backendDraw(_batchTexture, _batchBlend, _batchVertices.data(),
                static_cast<int>(_batchVertices.size()), _batchIndices.data(),
                static_cast<int>(_batchIndices.size()));
    _batchVertices.clear();
    _batchIndices.clear();
}

void Renderer::pushClip(const RenderRect& rect)
{
    flush();
    TargetState& state = current();
    const Mapping& m = state.mapping;
    const float x0 = rect.x * m.sx + m.tx;
    const float x1 = (rect.x + rect.width) * m.sx + m.tx;
    const float y0 = rect.y * m.sy + m.ty;
    const float y1 = (rect.y + rect.height) * m.sy + m.ty;
    PixelRect pixels;
    // The flipped y makes y0 the lower edge on screen, hence min and max. Edges round outwards to
    // keep partly covered pixels: 10.3 to 20.2 becomes 10 to 21.
    pixels.x = static_cast<int>(std::floor(std::min(x0, x1)));
    pixels.y = static_cast<int>(std::floor(std::min(y0, y1)));
    pixels.width = static_cast<int>(std::ceil(std::max(x0, x1))) - pixels.x;
    pixels.height = static_cast<int>(std::ceil(std::max(y0, y1))) - pixels.y;
    if (!state.clips.empty()) {
        const PixelRect& outer = state.clips.back();
        const int left = std::max(pixels.x, outer.x);
        const int top = std::max(pixels.y, outer.y);
        const int right = std::min(pixels.x + pixels.width, outer.x + outer.width);
        const int bottom = std::min(pixels.y + pixels.height, outer.y + outer.height);
        pixels.x = left;
        pixels.y = top;
        // Clips that do not meet give an empty rectangle, not a negative one: 150 to 200 inside 0
        // to 100 has width 0.
        pixels.width = std::max(0, right - left);
        pixels.height = std::max(0, bottom - top);
    }
    state.clips.push_back(pixels);
    backendSetClip(&state.clips.back());
}

// Calls must match pushClip, because the clip at the bottom of the screen's stack may be the
// letterbox from beginFrame.
void Renderer::popClip()
{
    TargetState& state = current();
    if (state.clips.empty())
        return;
    flush();
    state.clips.pop_back();
    backendSetClip(state.clips.empty() ? nullptr : &state.clips.back());
}

bool Renderer::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height)
{
    flush();
    // Read the whole target, whatever is clipped.
    backendSetClip(nullptr);
    const bool ok = backendReadPixels(rgba, width, height);
    const TargetState& state = current();
    // The clip is put back even when the read fails.
    backendSetClip(state.clips.empty() ? nullptr : &state.clips.back());
    return ok;
}

// Needs at least one vertex, which drawTriangles ensures. Bounds cover every vertex passed,
// whether or not an index uses it.
void Renderer::record(TextureHandle texture, BlendMode blend, const RenderVertex* vertices, int count)
{
    DrawRecord entry;
    entry.texture = texture;
    entry.blend = blend;
    entry.vertexCount = count;
    entry.intoTarget = drawingIntoTarget();
    entry.firstColor = RenderColor{vertices[0].r, vertices[0].g, vertices[0].b, vertices[0].a};
    float minX = vertices[0].x, maxX = vertices[0].x, minY = vertices[0].y, maxY = vertices[0].y;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, vertices[i].x);
        maxX = std::max(maxX, vertices[i].x);
        minY = std::min(minY, vertices[i].y);
        maxY = std::max(maxY, vertices[i].y);
    }
    entry.bounds = RenderRect{minX, minY, maxX - minX, maxY - minY};
    _records.push_back(entry);
}

} // namespace engine
