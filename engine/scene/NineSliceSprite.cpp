/*
 * Draws a sprite frame as a grid of nine patches that fills the node's content size. The creation
 * paths end in initWithSpriteFrame(), which stores the frame and insets and starts the node at the
 * frame's own size. draw() then builds everything afresh on each call: the insets give the source
 * lines, spans() gives the matching target lines, and the 4 by 4 crossings become vertices.
 * Changing the frame, insets or size therefore needs no rebuild step.
 */
#include "engine/scene/NineSliceSprite.h"

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/BlendModes.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>

namespace engine {

namespace {

// Splits a length into three spans (start cap, middle, end cap) for a target length.
void spans(float source, float startCap, float middle, float target, float out[4])
{
    // The end cap is what the start cap and middle leave over, clamped at zero for insets that
    // reach past the image. With source 30, start cap 10, middle 10 and target 100, the end cap is
    // 10 and the lines fall at 0, 10, 90 and 100.
    const float endCap = std::max(0.0f, source - startCap - middle);
    out[0] = 0.0f;
    const float caps = startCap + endCap;
    if (target >= caps) {
        out[1] = startCap;
        out[2] = target - endCap;
    } else {
        // Too little room for both caps: they share the target in proportion and the middle gets
        // no width. Caps of 10 and 10 in a target of 10 give k = 0.5 and lines at 0, 5, 5 and 10.
        const float k = caps > 0.0f ? target / caps : 0.0f;
        out[1] = startCap * k;
        out[2] = out[1];
    }
    out[3] = target;
}

} // namespace

NineSliceSprite* NineSliceSprite::create(const std::string& fileName, const Rect& capInsets)
{
    return createProtected<NineSliceSprite>([&](NineSliceSprite& s) { return s.initWithFile(fileName, capInsets); });
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    return createProtected<NineSliceSprite>([&](NineSliceSprite& s) { return s.initWithSpriteFrame(frame, capInsets); });
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets)
{
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name), capInsets);
}

NineSliceSprite::NineSliceSprite()
{
    _anchorPoint = Vec2(0.5f, 0.5f);
}

NineSliceSprite::~NineSliceSprite()
{
    if (_frame != nullptr)
        _frame->release();
}

bool NineSliceSprite::init()
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool NineSliceSprite::initWithFile(const std::string& fileName, const Rect& capInsets)
{
    if (fileName.empty())
        return false;
    SpriteFrame* frame = nullptr;
    if (Texture* texture = TextureCache::getInstance()->addImage(fileName)) {
        const Size size = texture->getContentSize();
        frame = SpriteFrame::createWithTexture(texture, Rect(0.0f, 0.0f, size.width, size.height));
    }
    // A texture that failed to load leaves the frame null, which initWithSpriteFrame() rejects.
    return initWithSpriteFrame(frame, capInsets);
}

bool NineSliceSprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    if (frame == nullptr || !init())
        return false;
    _capInsets = capInsets;
    setSpriteFrame(frame);
    // Must follow setSpriteFrame(), since the original size is read from the stored frame.
    setContentSize(getOriginalSize());
    return true;
}

bool NineSliceSprite::setSpriteFrame(SpriteFrame* frame)
{
    if (frame == nullptr)
        return false;
    // Retained before the old frame is released, so that setting the frame already held cannot
    // free it in between.
    frame->retain();
    if (_frame != nullptr)
        _frame->release();
    _frame = frame;
    return true;
}

bool NineSliceSprite::setImage(const std::string& fileName)
{
    Texture* texture = TextureCache::getInstance()->addImage(fileName);
    if (texture == nullptr)
        return false;
    const Size size = texture->getContentSize();
    return setSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0.0f, 0.0f, size.width, size.height)));
}

void NineSliceSprite::setCapInsets(const Rect& capInsets)
{
    _capInsets = capInsets;
}

Size NineSliceSprite::getOriginalSize() const
{
    return _frame != nullptr ? _frame->getRect().size : Size();
}

Rect NineSliceSprite::getEffectiveCapInsets() const
{
    const Size size = getOriginalSize();
    // A centre without width or height counts as not given, so an image of 30 by 60 gets the
    // centre patch (10, 20, 10, 20).
    if (_capInsets.size.width <= 0.0f || _capInsets.size.height <= 0.0f)
        return Rect(size.width / 3.0f, size.height / 3.0f, size.width / 3.0f, size.height / 3.0f);
    return _capInsets;
}

void NineSliceSprite::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t)
{
    if (renderer == nullptr || _frame == nullptr || _frame->getTexture() == nullptr)
        return;
    const Size content = getContentSize();
    if (content.width <= 0.0f || content.height <= 0.0f)
        return;
    Texture* texture = _frame->getTexture();
    const TextureHandle handle = texture->handleFor(renderer);
    if (handle == 0)
        return;

    const Rect& rect = _frame->getRect();
    const Rect insets = getEffectiveCapInsets();
    const float sourceW = rect.size.width;
    const float sourceH = rect.size.height;
    // Source lines across and down the image (origin top-left), target lines (y up).
    const float sx[4] = {0.0f, insets.origin.x, insets.origin.x + insets.size.width, sourceW};
    // Source lines always follow the unscaled insets; when the caps shrink, the target lines alone
    // move closer together, so the whole cap image is squeezed rather than cropped.
    const float sy[4] = {0.0f, insets.origin.y, insets.origin.y + insets.size.height, sourceH};
    float dx[4];
    float dyDown[4];
    spans(sourceW, insets.origin.x, insets.size.width, content.width, dx);
    spans(sourceH, insets.origin.y, insets.size.height, content.height, dyDown);

    const float scale = texture->getContentScale();
    // The lower bound of 1 keeps the divisions in uvOf() defined for a texture that reports no
    // pixels.
    const float texW = static_cast<float>(std::max(1, texture->getPixelsWide()));
    const float texH = static_cast<float>(std::max(1, texture->getPixelsHigh()));
    const bool rotated = _frame->isRotated();
    auto uvOf = [&](float fx, float fy, float& u, float& v) {
        // (fx, fy): a point of the shown image, origin top-left, in points.
        float px = fx;
        float py = fy;
        if (rotated) { // stored turned clockwise: shown (x, y) sits at stored (h - y, x)
            // For a shown image 40 wide and 20 high, the top-left corner (0, 0) is read at stored
            // (20, 0) and the top-right corner (40, 0) at stored (20, 40).
            px = sourceH - fy;
            py = fx;
        }
        // Points become pixels through the content scale, then a fraction of the texture: point 10
        // at scale 2 in a texture 100 pixels wide gives 0.2.
        u = (rect.origin.x + px) * scale / texW;
        v = (rect.origin.y + py) * scale / texH;
    };

    const Color3B& c = getDisplayedColor();
    const std::uint8_t alpha = getDisplayedOpacity();
    RenderVertex vertices[16];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            RenderVertex& v = vertices[row * 4 + column];
            // dyDown runs down from the top while node space runs up, so row 0 lands at y =
            // content.height.
            const Vec2 p = transform.apply(Vec2(dx[column], content.height - dyDown[row]));
            v.x = p.x;
            v.y = p.y;
            uvOf(sx[column], sy[row], v.u, v.v);
            v.r = c.r;
            v.g = c.g;
            v.b = c.b;
            v.a = alpha;
        }
    }
    // Nine patches of two triangles with three indices each make 54, the most the loop below can
    // write.
    int indices[54];
    int k = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Collapsed patches, such as the middle ones when the caps fill the target, add no
            // triangles. Their vertices stay in the array, so the index arithmetic below holds
            // regardless.
            if (dx[column + 1] - dx[column] <= 0.0f || dyDown[row + 1] - dyDown[row] <= 0.0f)
                continue;
            // Four vertices per row, so the vertex below is 4 further on: the centre patch has tl
            // 5, tr 6, bl 9 and br 10.
            const int tl = row * 4 + column;
            const int tr = tl + 1;
            const int bl = tl + 4;
            const int br = bl + 1;
            indices[k++] = bl;
            indices[k++] = br;
            indices[k++] = tr;
            indices[k++] = bl;
            indices[k++] = tr;
            indices[k++] = tl;
        }
    }
    if (k > 0)
        renderer->drawTriangles(handle, blendModeFor(_blendFunc), vertices, 16, indices, k);
}

} // namespace engine
