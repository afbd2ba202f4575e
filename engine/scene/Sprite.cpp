/*
 * Draws a rectangle of a texture as one quad, or as a grid of lit triangles when a shader state
 * supplies lighting and a readable normal map. The initialisers and the texture and frame setters
 * end in setTextureRect, which stores the rectangle, content size and offset that buildQuad reads
 * at draw time. Corners are built in the sprite's own space, and the node transform is applied
 * last. The sprite holds one reference each to its texture, frame and shader state, swapped in the
 * setters and dropped in the destructor.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Ref.h"
#include "engine/render/PointLighting.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderState.h"
#include "engine/scene/BlendModes.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Works on a copy and moves only the position; texture coordinates and colour pass through
// unchanged, so the caller's corners stay in node space.
RenderVertex transformed(const AffineTransform& t, RenderVertex v)
{
    const Vec2 p = t.apply(Vec2(v.x, v.y));
    v.x = p.x;
    v.y = p.y;
    return v;
}

} // namespace

Sprite* Sprite::create()
{
    return createProtected<Sprite>([](Sprite& s) { return s.init(); });
}

Sprite* Sprite::create(const std::string& fileName)
{
    return createProtected<Sprite>([&](Sprite& s) { return s.initWithFile(fileName); });
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect)
{
    return createProtected<Sprite>([&](Sprite& s) { return s.initWithFile(fileName, rect); });
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    return createProtected<Sprite>([&](Sprite& s) { return s.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    return createProtected<Sprite>([&](Sprite& s) { return s.initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return createProtected<Sprite>([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    return createProtected<Sprite>([&](Sprite& s) { return s.initWithSpriteFrameName(name); });
}

Sprite::Sprite()
{
    // Written straight to the field, as a virtual setter called from a constructor would not reach
    // a subclass override; init sets it again through the setter.
    _anchorPoint = Vec2(0.5f, 0.5f);
}

Sprite::~Sprite()
{
    if (_shaderState != nullptr)
        _shaderState->release();
    if (_spriteFrame != nullptr)
        _spriteFrame->release();
    if (_texture != nullptr)
        _texture->release();
}

bool Sprite::init()
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& fileName)
{
    if (fileName.empty())
        return false;
    Texture* texture = TextureCache::getInstance()->addImage(fileName);
    return texture != nullptr && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& fileName, const Rect& rect)
{
    if (fileName.empty())
        return false;
    Texture* texture = TextureCache::getInstance()->addImage(fileName);
    return texture != nullptr && initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture* texture)
{
    if (texture == nullptr)
        return false;
    const Size size = texture->getContentSize();
    return initWithTexture(texture, Rect(0.0f, 0.0f, size.width, size.height), false);
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    // Base initialisation comes before any reference is taken, so a failure here leaves the
    // current texture as it was.
    if (texture == nullptr || !init())
        return false;
    _flippedX = false;
    _flippedY = false;
    // Initialising again with the same texture must not add a second reference, because the
    // destructor releases only one.
    if (texture != _texture) {
        texture->retain();
        if (_texture != nullptr)
            _texture->release();
        _texture = texture;
    }
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (frame == nullptr || frame->getTexture() == nullptr)
        return false;
    // Sets up the node and clears the flips first. The setSpriteFrame call after it then replaces
    // the size and offset with the frame's own, and finds the texture already held.
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated()))
        return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name)
{
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

void Sprite::setTexture(Texture* texture)
{
    if (texture == nullptr)
        return;
    if (texture != _texture) {
        texture->retain();
        if (_texture != nullptr)
            _texture->release();
        _texture = texture;
    }
    // The old frame describes the previous texture. Dropping it lets getSpriteFrame build a
    // matching one on demand.
    if (_spriteFrame != nullptr) {
        _spriteFrame->release();
        _spriteFrame = nullptr;
    }
    // Must be cleared before setTextureRect, which adds it to the new offset.
    _unflippedOffset = Vec2();
    const Size size = texture->getContentSize();
    setTextureRect(Rect(0.0f, 0.0f, size.width, size.height), false, size);
}

void Sprite::setTexture(const std::string& fileName)
{
    // When the image cannot be had, the sprite keeps its present texture and rectangle.
    if (Texture* texture = TextureCache::getInstance()->addImage(fileName))
        setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

// The content size is the untrimmed size, and the piece is centred in it and then shifted by the
// frame's offset. With an untrimmed size of 100 x 80, a piece of 60 x 40 and an offset of (5, -3),
// the piece starts at (20 + 5, 20 - 3) = (25, 17).
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    _rect = rect;
    _rectRotated = rotated;
    setContentSize(untrimmedSize);
    _offsetPosition = Vec2((untrimmedSize.width - rect.size.width) * 0.5f + _unflippedOffset.x,
                           (untrimmedSize.height - rect.size.height) * 0.5f + _unflippedOffset.y);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (frame == nullptr || frame->getTexture() == nullptr)
        return;
    // Retained before the old one is released, so setting the frame already shown cannot destroy
    // it in between.
    frame->retain();
    if (_spriteFrame != nullptr)
        _spriteFrame->release();
    _spriteFrame = frame;
    Texture* texture = frame->getTexture();
    if (texture != _texture) {
        texture->retain();
        if (_texture != nullptr)
            _texture->release();
        _texture = texture;
    }
    // Stored before setTextureRect, which reads it while placing the piece.
    _unflippedOffset = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name)
{
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

// Without a stored frame, builds one from the current texture, rectangle and offset and keeps it,
// so later calls return the same object. The sprite owns the reference; the result is null when
// there is no texture.
SpriteFrame* Sprite::getSpriteFrame() const
{
    if (_spriteFrame == nullptr && _texture != nullptr) {
        SpriteFrame* frame = SpriteFrame::createWithTexture(_texture, _rect, _rectRotated, _unflippedOffset,
                                                            getContentSize());
        if (frame != nullptr) {
            frame->retain();
            _spriteFrame = frame;
        }
    }
    return _spriteFrame;
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    if (frame == nullptr)
        return false;
    // A different frame object also counts when texture, rectangle and rotation agree; offset and
    // original size are not compared.
    return frame == _spriteFrame ||
           (frame->getTexture() == _texture && frame->getRect() == _rect && frame->isRotated() == _rectRotated);
}

void Sprite::setDisplayFrame(Ref* frame)
{
    // A null or an object of another type fails the cast and leaves the sprite unchanged.
    if (auto* spriteFrame = dynamic_cast<SpriteFrame*>(frame))
        setSpriteFrame(spriteFrame);
}

Ref* Sprite::getDisplayFrame() const
{
    return getSpriteFrame();
}

void Sprite::setShaderState(ShaderState* state)
{
    if (state == _shaderState)
        return;
    if (state != nullptr)
        state->retain();
    if (_shaderState != nullptr)
        _shaderState->release();
    _shaderState = state;
}

RenderColor Sprite::quadColor() const
{
    const Color3B& c = getDisplayedColor();
    // Uses the displayed values, which take the parent's colour and opacity into account, not the
    // ones set on this node.
    return RenderColor{c.r, c.g, c.b, getDisplayedOpacity()};
}

// Fills the corners in the order bottom-left, bottom-right, top-right, top-left, in node space. A
// flip has two parts: the piece moves to the mirrored place in the content box, and its texture
// coordinates are swapped.
void Sprite::buildQuad(RenderVertex corners[4]) const
{
    const Size& content = getContentSize();
    float x0 = _offsetPosition.x;
    float y0 = _offsetPosition.y;
    // Mirrors the margins of a trimmed piece: with content 100 wide, a start of 25 and a width of
    // 60, the new start is 15, so the gap of 25 is now on the right.
    if (_flippedX)
        x0 = content.width - x0 - _rect.size.width;
    if (_flippedY)
        y0 = content.height - y0 - _rect.size.height;
    const float x1 = x0 + _rect.size.width;
    const float y1 = y0 + _rect.size.height;

    // Texture coordinates of the piece, origin top-left of the texture.
    float texW = 1.0f;
    float texH = 1.0f;
    float scale = 1.0f;
    if (_texture != nullptr) {
        // At least 1, so that a texture reporting no pixels does not cause a division by zero
        // below.
        texW = static_cast<float>(std::max(1, _texture->getPixelsWide()));
        texH = static_cast<float>(std::max(1, _texture->getPixelsHigh()));
        scale = _texture->getContentScale();
    }
    // The rectangle is in points and is scaled to pixels first: an origin of 10 at scale 2 in a
    // texture 200 pixels wide gives 0.1.
    const float left = _rect.origin.x * scale / texW;
    const float top = _rect.origin.y * scale / texH;
    // Uv of each corner: bottom-left, bottom-right, top-right, top-left.
    float u[4];
    float v[4];
    // The rectangle keeps the upright size, so a 60 x 40 piece covers 40 across and 60 down in the
    // texture. That is why height is added to x and width to y.
    if (_rectRotated) {
        // Stored turned clockwise: the piece's left edge runs along the stored top edge.
        const float right = (_rect.origin.x + _rect.size.height) * scale / texW;
        const float bottom = (_rect.origin.y + _rect.size.width) * scale / texH;
        u[0] = left;  v[0] = top;
        u[1] = left;  v[1] = bottom;
        u[2] = right; v[2] = bottom;
        u[3] = right; v[3] = top;
    } else {
        const float right = (_rect.origin.x + _rect.size.width) * scale / texW;
        const float bottom = (_rect.origin.y + _rect.size.height) * scale / texH;
        // The bottom corners take the larger v, because texture rows run downwards while node y
        // runs upwards.
        u[0] = left;  v[0] = bottom;
        u[1] = right; v[1] = bottom;
        u[2] = right; v[2] = top;
        u[3] = left;  v[3] = top;
    }
    // Both coordinates are swapped, since in a rotated piece the left and right corners differ in
    // v and not in u.
    if (_flippedX) {
        std::swap(u[0], u[1]);
        std::swap(v[0], v[1]);
        std::swap(u[2], u[3]);
        std::swap(v[2], v[3]);
    }
    if (_flippedY) {
        std::swap(u[0], u[3]);
        std::swap(v[0], v[3]);
        std::swap(u[1], u[2]);
        std::swap(v[1], v[2]);
    }
    const float xs[4] = {x0, x1, x1, x0};
    const float ys[4] = {y0, y0, y1, y1};
    const RenderColor color = quadColor();
    for (int i = 0; i < 4; ++i) {
        corners[i].x = xs[i];
        corners[i].y = ys[i];
        corners[i].u = u[i];
        corners[i].v = v[i];
        corners[i].r = color.r;
        corners[i].g = color.g;
        corners[i].b = color.b;
        corners[i].a = color.a;
    }
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t)
{
    if (renderer == nullptr || _texture == nullptr || _rect.size.width <= 0.0f || _rect.size.height <= 0.0f)
        return;
    const TextureHandle handle = _texture->handleFor(renderer);
    if (handle == 0)
        return;
    RenderVertex corners[4];
    buildQuad(corners);
    // The corners go over untransformed, because lighting is worked out in the sprite's own space.
    if (_shaderState != nullptr) {
        drawLit(renderer, transform, handle, corners);
        return;
    }
    RenderVertex world[4];
    for (int i = 0; i < 4; ++i)
        world[i] = transformed(transform, corners[i]);
    renderer->drawQuad(handle, blendModeFor(_blendFunc), world);
}

void Sprite::drawLit(Renderer* renderer, const AffineTransform& transform, TextureHandle handle,
                     const RenderVertex corners[4])
{
    PointLighting light;
    const ShaderUniform* normals = _shaderState->getUniform(PointLighting::Normals);
    auto* normalMap = normals != nullptr ? dynamic_cast<Texture*>(normals->texture) : nullptr;
    const PixelBuffer* normalPixels = normalMap != nullptr ? normalMap->getPixels() : nullptr;
    // Lighting needs both a usable light and normal map pixels that can be read here; lacking
    // either, the sprite is drawn as a plain quad.
    if (!PointLighting::fromState(_shaderState, light) || normalPixels == nullptr || normalPixels->empty()) {
        RenderVertex world[4];
        for (int i = 0; i < 4; ++i)
            world[i] = transformed(transform, corners[i]);
        renderer->drawQuad(handle, blendModeFor(_blendFunc), world);
        return;
    }

    constexpr int n = LightSubdivisions;
    // Each edge has one more vertex than cells: 4 subdivisions would give 5 x 5 = 25 vertices and
    // 4 x 4 x 6 = 96 indices.
    constexpr int side = n + 1;
    RenderVertex grid[side * side];
    const RenderColor tint = quadColor();
    for (int row = 0; row < side; ++row) {
        const float t = static_cast<float>(row) / n; // 0 at the bottom edge
        for (int column = 0; column < side; ++column) {
            const float s = static_cast<float>(column) / n; // 0 at the left edge
            // Bilinear between the corners (bottom-left, bottom-right, top-right, top-left).
            const float w0 = (1 - s) * (1 - t), w1 = s * (1 - t), w2 = s * t, w3 = (1 - s) * t;
            RenderVertex v;
            // The weights add up to 1: s = 1, t = 0 gives exactly the bottom-right corner, and the
            // centre takes a quarter of each. Flips and rotation are already in the corners, so
            // they carry through.
            v.x = corners[0].x * w0 + corners[1].x * w1 + corners[2].x * w2 + corners[3].x * w3;
            v.y = corners[0].y * w0 + corners[1].y * w1 + corners[2].y * w2 + corners[3].y * w3;
            v.u = corners[0].u * w0 + corners[1].u * w1 + corners[2].u * w2 + corners[3].u * w3;
            v.v = corners[0].v * w0 + corners[1].v * w1 + corners[2].v * w2 + corners[3].v * w3;
            // The normal map shares the texture's layout: sample it where the vertex samples.
            const int px = std::clamp(static_cast<int>(v.u * normalPixels->width), 0, normalPixels->width - 1);
            // A coordinate of 1 on a map 64 rows high gives 64, one past the end, and is clamped
            // to 63; columns work likewise.
            const int py = std::clamp(static_cast<int>(v.v * normalPixels->height), 0, normalPixels->height - 1);
            const std::uint8_t* texel = normalPixels->at(px, py);
            // Uses the position before the node transform, so the light has to be given in the
            // same space.
            const Vec3 lit = light.shade(Vec2(v.x, v.y), texel[0], texel[1], texel[2]);
            // The cast truncates, so the added half rounds to nearest: 0.5 of 255 is 127.5 and
            // becomes 128.
            v.r = static_cast<std::uint8_t>(lit.x * tint.r + 0.5f);
            v.g = static_cast<std::uint8_t>(lit.y * tint.g + 0.5f);
            v.b = static_cast<std::uint8_t>(lit.z * tint.b + 0.5f);
            v.a = tint.a;
            // Stored row by row from the bottom; the index arithmetic below relies on this layout.
            grid[row * side + column] = transformed(transform, v);
        }
    }
    int indices[n * n * 6];
    int k = 0;
    // Runs over cells, not vertices, as each cell also uses the next row and column. With side 5,
    // row 1 and column 2 give bl 7, br 8, tl 12 and tr 13.
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const int bl = row * side + column;
            const int br = bl + 1;
            const int tl = bl + side;
            const int tr = tl + 1;
            // Two triangles share the diagonal from bottom-left to top-right, and both run
            // counter-clockwise in node space.
            indices[k++] = bl;
            indices[k++] = br;
            indices[k++] = tr;
            indices[k++] = bl;
            indices[k++] = tr;
            indices[k++] = tl;
        }
    }
    // By now k equals the full length of the index array, and the whole grid goes out in one call.
    renderer->drawTriangles(handle, blendModeFor(_blendFunc), grid, side * side, indices, k);
}

} // namespace engine
