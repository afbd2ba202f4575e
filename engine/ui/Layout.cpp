/*
 * Arranges children in a row or a column and keeps an optional colour layer and picture behind
 * them. Adding or removing a child, resizing, changing the type or a report from a child widget
 * leads to doLayout, which does the placing unless the type is Absolute. The backgrounds are
 * internal children, created when first needed, resized with the layout and left out of the
 * arrangement. With clipping on, visit limits the drawing to the content rectangle.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/WidgetImage.h"

#include <algorithm>

namespace engine {

namespace {

// Behind everything a user adds, colour first.
constexpr int kBackgroundColorZ = -100000;
constexpr int kBackgroundImageZ = -99999;

} // namespace

Layout::Layout() { _anchorPoint = Vec2(0.0f, 0.0f); }

Layout::~Layout() = default;

Layout* Layout::create() { return createWithInit<Layout>(); }

bool Layout::init()
{
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.0f, 0.0f));
    return true;
}

void Layout::setLayoutType(Type type)
{
    if (_layoutType == type) {
        return;
    }
    _layoutType = type;
    // Switching to Absolute leaves the children where the last arrangement put them, as doLayout
    // then returns at once.
    doLayout();
}

// --- Background -----------------------------------------------------------------------------

void Layout::setBackgroundImage(const std::string& fileName)
{
    _backgroundImageFile = fileName;
    updateBackgroundImage();
}

void Layout::setBackgroundImageNineSliceEnabled(bool enabled)
{
    if (_backgroundNineSlice == enabled) {
        return;
    }
    _backgroundNineSlice = enabled;
    if (_backgroundImage != nullptr) {
        _backgroundImage->setFit(enabled ? WidgetImage::Fit::NineSlice : WidgetImage::Fit::Natural);
    }
}

Size Layout::getBackgroundImageSize() const
{
    return _backgroundImage != nullptr ? _backgroundImage->getImageSize() : Size();
}

void Layout::updateBackgroundImage()
{
    if (_backgroundImageFile.empty()) {
        if (_backgroundImage != nullptr) {
            // The base version is called because the override would also run doLayout, which a
            // background has no part in.
            Widget::removeChild(_backgroundImage, true);
            _backgroundImage = nullptr;
        }
        return;
    }
    if (_backgroundImage == nullptr) {
        _backgroundImage =
            WidgetImage::create(_backgroundNineSlice ? WidgetImage::Fit::NineSlice : WidgetImage::Fit::Natural);
        if (_backgroundImage == nullptr) {
            return;
        }
        addInternalChild(_backgroundImage, kBackgroundImageZ);
    }
    // The picture takes the layout's size and not the other way round. A failed load is reported,
    // but the child stays for the next file.
    _backgroundImage->setContentSize(_contentSize);
    if (!_backgroundImage->load(_backgroundImageFile)) {
        noteMissingImage(_backgroundImageFile);
    }
}

void Layout::setBackgroundColorType(BackgroundColorType type)
{
    _backgroundColorType = type;
    updateBackgroundColor();
}

void Layout::setBackgroundColor(const Color3B& color)
{
    _backgroundColor = color;
    updateBackgroundColor();
}

void Layout::setBackgroundColorOpacity(std::uint8_t opacity)
{
    _backgroundColorOpacity = opacity;
    updateBackgroundColor();
}

void Layout::updateBackgroundColor()
{
    // Colour and opacity set while the type is None are just remembered, and reach the layer when
    // another type creates it. Types other than None are treated alike here.
    if (_backgroundColorType == BackgroundColorType::None) {
        if (_backgroundColorLayer != nullptr) {
            Widget::removeChild(_backgroundColorLayer, true);
            _backgroundColorLayer = nullptr;
        }
        return;
    }
    if (_backgroundColorLayer == nullptr) {
        _backgroundColorLayer = ColorLayer::create(Color4B(_backgroundColor, _backgroundColorOpacity),
                                                   _contentSize.width, _contentSize.height);
        if (_backgroundColorLayer == nullptr) {
            return;
        }
        _backgroundColorLayer->setPosition(0.0f, 0.0f);
        addInternalChild(_backgroundColorLayer, kBackgroundColorZ);
    }
    _backgroundColorLayer->setColor(_backgroundColor);
    _backgroundColorLayer->setOpacity(_backgroundColorOpacity);
    _backgroundColorLayer->changeWidthAndHeight(_contentSize.width, _contentSize.height);
}

// --- Children and size ----------------------------------------------------------------------

void Layout::addChild(Node* child, int localZOrder)
{
    Widget::addChild(child, localZOrder);
    doLayout();
}

void Layout::removeChild(Node* child, bool cleanup)
{
    Widget::removeChild(child, cleanup);
    // A caller may pass one of the backgrounds; its pointer is cleared so that later size or
    // colour changes do not reach a removed node.
    if (child == _backgroundImage) {
        _backgroundImage = nullptr;
    } else if (child == _backgroundColorLayer) {
        _backgroundColorLayer = nullptr;
    }
    doLayout();
}

void Layout::removeAllChildrenWithCleanup(bool cleanup)
{
    Widget::removeAllChildrenWithCleanup(cleanup);
    doLayout();
}

void Layout::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    if (_backgroundImage != nullptr) {
        _backgroundImage->setContentSize(size);
    }
    if (_backgroundColorLayer != nullptr) {
        _backgroundColorLayer->changeWidthAndHeight(size.width, size.height);
    }
    doLayout();
}

void Layout::onChildLayoutChanged(Widget*) { doLayout(); }

std::vector<Node*> Layout::arrangedChildren() const
{
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (Node* child : _children) {
        if (!isInternalChild(child)) {
            children.push_back(child);
        }
    }
    return children;
}

// --- Box arrangement ------------------------------------------------------------------------

void Layout::doLayout()
{
    // _layingOut stops a second run from starting inside the first if placing a child leads back
    // here through onChildLayoutChanged.
    if (_layingOut || _layoutType == Type::Absolute) {
        return;
    }
    _layingOut = true;
    const std::vector<Node*> children = arrangedChildren();
    if (_layoutType == Type::Horizontal) {
        arrangeInRow(children, _contentSize);
    } else {
        arrangeInColumn(children, _contentSize);
    }
    _layingOut = false;
}

// `corner` is the bottom-left of the child's box. With corner (10, 20), size 100 x 40 and anchor
// (0.5, 0.5) the position becomes (60, 40); a child that ignores its anchor is put at the corner
// itself.
void Layout::placeChild(Node* child, const Vec2& corner)
{
    if (child->isIgnoreAnchorPointForPosition()) {
        child->setPosition(corner);
        return;
    }
    const Size size = layoutSizeOf(child);
    const Vec2& anchor = child->getAnchorPoint();
    child->setPosition(corner.x + anchor.x * size.width, corner.y + anchor.y * size.height);
}

namespace {

LinearLayoutParams paramsOf(const Node* node)
{
    const auto* widget = dynamic_cast<const Widget*>(node);
    return widget != nullptr ? widget->getLinearLayoutParams() : LinearLayoutParams();
}

} // namespace

// In a box 100 high, a 40 x 20 child with margins of 5 gets left 5 and, by gravity, bottom 5, 40
// (centred) or 75 (top). x then becomes 50, so a second such child starts at 55, as neighbouring
// margins add up. The box's width is not consulted, so a long row runs past the right edge.
void Layout::arrangeInRow(const std::vector<Node*>& children, const Size& box)
{
    float x = 0.0f;
    for (Node* child : children) {
        const Size size = layoutSizeOf(child);
        const LinearLayoutParams params = paramsOf(child);
        const Margin& m = params.margin;
        const float left = x + m.left;
        float bottom = 0.0f;
        switch (params.gravity) {
        case LinearGravity::Bottom:
            bottom = m.bottom;
            break;
        case LinearGravity::CenterVertical:
            // Child and margins are centred as one block, so unequal margins shift the child off
            // the middle.
            bottom = (box.height - (size.height + m.top + m.bottom)) * 0.5f + m.bottom;
            break;
        default: // top
            bottom = box.height - m.top - size.height;
            break;
        }
        placeChild(child, Vec2(left, bottom));
        x = left + size.width + m.right;
    }
}

// In a 200 x 100 box, a 40 x 20 child with margins of 5 gets bottom 75 and left 5, 80 (centred) or
// 155 (right), and y drops to 70 for the next. Children beyond the box's height get negative
// places; nothing wraps.
void Layout::arrangeInColumn(const std::vector<Node*>& children, const Size& box)
{
    float y = box.height;
    for (Node* child : children) {
        const Size size = layoutSizeOf(child);
        const LinearLayoutParams params = paramsOf(child);
        const Margin& m = params.margin;
        const float bottom = y - m.top - size.height;
        float left = 0.0f;
        switch (params.gravity) {
        case LinearGravity::Right:
            left = box.width - m.right - size.width;
            break;
        case LinearGravity::CenterHorizontal:
            left = (box.width - (size.width + m.left + m.right)) * 0.5f + m.left;
            break;
        default: // left
            left = m.left;
            break;
        }
        placeChild(child, Vec2(left, bottom));
        y = bottom - m.bottom;
    }
}

// --- Drawing --------------------------------------------------------------------------------

void Layout::visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags)
{
    if (!_clippingEnabled || renderer == nullptr || !_visible) {
        Widget::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // Used for the clip rectangle alone; Widget::visit is given the parent's transform, just as
    // without clipping.
    const AffineTransform world = parentTransform * getNodeToParentTransform();
    const Rect area = world.apply(Rect(0.0f, 0.0f, _contentSize.width, _contentSize.height));
    renderer->pushClip(RenderRect{area.origin.x, area.origin.y, area.size.width, area.size.height});
    Widget::visit(renderer, parentTransform, parentFlags);
    // Must match the push above, or the clip would stay on for whatever is drawn next.
    renderer->popClip();
}

} // namespace engine
