/*
 * Turns finger movement into a position and scale for the layer. Touch events keep a map of the
 * fingers that are down; one finger drags, two pinch, and both go through the overridden setters,
 * which enforce the limits. Dragging also builds up a direction and a strength, and the frame
 * update uses them to carry the layer on once no finger is left. Each touch in the map holds one
 * retain, given back when the finger lifts, the layer exits or the layer is destroyed.
 */
#include "game/overlays/PanZoomLayer.h"

#include "game/look/VisibleRect.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchAllAtOnceListener.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float DegreesPerRadian = 57.29578f;
constexpr float SameDirectionDegrees = 30.0f;

bool isZero(const Rect& rect)
{
    return rect.origin.x == 0.0f && rect.origin.y == 0.0f && rect.size.width == 0.0f && rect.size.height == 0.0f;
}

float length(const Vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

} // namespace

PanZoomLayer* PanZoomLayer::create()
{
    return createWith<PanZoomLayer>([](PanZoomLayer& layer) { return layer.init(); });
}

PanZoomLayer::~PanZoomLayer() { forgetTouches(); }

bool PanZoomLayer::init()
{
    if (!initWithColor(Color4B(0, 0, 255, 0)))
        return false;
    setAnchorPoint(Vec2(0.0f, 0.0f));
    forgetTouches();
    _glide = 0.0;
    _maxScale = DefaultMaxScale;
    _minScale = DefaultMinScale;
    _holding = false;
    scheduleUpdate();

    TouchAllAtOnceListener* listener = TouchAllAtOnceListener::create();
    listener->onTouchesBegan = [this](const std::vector<Touch*>& touches, Event* event) { onTouchesBegan(touches, event); };
    listener->onTouchesMoved = [this](const std::vector<Touch*>& touches, Event* event) { onTouchesMoved(touches, event); };
    listener->onTouchesEnded = [this](const std::vector<Touch*>& touches, Event* event) { onTouchesEnded(touches, event); };
    listener->onTouchesCancelled = [this](const std::vector<Touch*>& touches, Event* event) {
        onTouchesCancelled(touches, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void PanZoomLayer::onEnter() { ColorLayer::onEnter(); }

void PanZoomLayer::onExit()
{
    // This also stops the frame update scheduled during initialisation, so no glide runs after the
    // exit.
    unscheduleAllCallbacks();
    ColorLayer::onExit();
    forgetTouches();
}

// Pairs with the retain made when a touch begins; clearing the map without these releases would
// leak the touches.
void PanZoomLayer::forgetTouches()
{
    for (auto& [id, touch] : _touches)
        touch->release();
    _touches.clear();
}

// Stores the bounds and the new minimum; the current scale and position are not adjusted until one
// of the setters runs.
void PanZoomLayer::setPanBoundsRect(const Rect& bounds)
{
    _panBounds = bounds;
    const Size visible = VisibleRect::getVisibleRect().size;
    _minScale = std::max(bounds.size.width / visible.width, bounds.size.height / visible.height);
}

void PanZoomLayer::setScale(float scale)
{
    // The maximum is applied last and so wins if the two limits cross. With the defaults, 5
    // becomes 2.5 and 0.5 becomes 1.
    scale = std::max(scale, _minScale);
    scale = std::min(scale, _maxScale);
    ColorLayer::setScale(scale);
    // The allowed positions depend on the scale, so the position is set again to pass through the
    // bounds check.
    setPosition(getPosition());
}

// Applies the position as given, then corrects each side that breaks the bounds. Horizontally x
// ends between minX * s + content width and maxX * s. With content 480 wide, scale 1 and bounds
// from -960 to 0, that is -480 to 0: 30 becomes 0 and -500 becomes -480. The base class setter is
// named explicitly, since a plain call would recurse.
void PanZoomLayer::setPosition(const Vec2& position)
{
    ColorLayer::setPosition(position);
    if (isZero(_panBounds))
        return;
    const float s = getScale();
    float x = position.x;
    float y = position.y;
    const Size content = getContentSize();
    const Rect view(x / s, y / s, content.width / s, content.height / s);
    const float w = view.size.width;
    const float h = view.size.height;
    const Rect& bounds = _panBounds;
    // The tests use the view computed from the requested position, not the corrected one, so if
    // both sides of an axis fail, the later correction stands.
    if (view.getMinX() < bounds.getMinX() + w) {
        x = (bounds.getMinX() + w) * s;
        ColorLayer::setPosition(Vec2(x, y));
    }
    if (view.getMaxX() > bounds.getMaxX() + w) {
        x = (bounds.getMaxX() + w) * s - content.width;
        ColorLayer::setPosition(Vec2(x, y));
    }
    if (view.getMaxY() > bounds.getMaxY() + h) {
        y = (bounds.getMaxY() + h) * s - content.height;
        ColorLayer::setPosition(Vec2(x, y));
    }
    if (view.getMinY() < bounds.getMinY() + h) {
        y = (bounds.getMinY() + h) * s;
        ColorLayer::setPosition(Vec2(x, y));
    }
}

void PanZoomLayer::onTouchesBegan(const std::vector<Touch*>& touches, Event* event)
{
    (void)event;
    if (_holding)
        return;
    for (Touch* touch : touches) {
        // Retained before the map is changed, so that if the same object is already stored under
        // this id, releasing the old entry cannot destroy it. One retain per entry remains.
        touch->retain();
        auto [place, added] = _touches.emplace(touch->getId(), touch);
        if (!added) {
            place->second->release();
            place->second = touch;
        }
    }
    // A new finger stops a running glide.
    _panAccumulation = Vec2();
    _glide = 0.0;
}

void PanZoomLayer::onTouchesMoved(const std::vector<Touch*>& touches, Event* event)
{
    (void)touches;
    (void)event;
    if (_holding || _touches.empty())
        return;
    if (_touches.size() == 1) {
        drag(_touches.begin()->second);
        return;
    }
    // The map is ordered by id, so these are the two lowest; further fingers have no effect on the
    // pinch.
    auto first = _touches.begin();
    pinch(first->second, std::next(first)->second);
}

void PanZoomLayer::drag(const Touch* finger)
{
    const Vec2 d = finger->getLocation() - finger->getPreviousLocation();
    setPosition(getPosition() + d);
    // A move that keeps its direction starts the accumulation over; turns add up.
    const float direction = std::atan2(d.y, d.x) * DegreesPerRadian;
    const float lastDirection = std::atan2(_lastMove.y, _lastMove.x) * DegreesPerRadian;
    if (std::fabs(direction - lastDirection) <= SameDirectionDegrees)
        _panAccumulation = Vec2();
    _lastMove = d;
    const Size content = getContentSize();
    // Movement is kept as a fraction of the content size: 48 units on a width of 480 add 0.1, and
    // a length of 0.1 adds 0.4 to the glide.
    _panAccumulation = _panAccumulation + Vec2(d.x / content.width, d.y / content.height);
    _glide += 4.0 * length(_panAccumulation);
}

void PanZoomLayer::pinch(const Touch* first, const Touch* second)
{
    const Vec2 a1 = first->getLocation();
    const Vec2 b1 = second->getLocation();
    const Vec2 a0 = first->getPreviousLocation();
    const Vec2 b0 = second->getPreviousLocation();
    const Vec2 m1 = (a1 + b1) * 0.5f;
    const Vec2 m0 = (a0 + b0) * 0.5f;

    const float before = length(a0 - b0);
    // Fingers that were on the same point give no ratio, and dividing would fail. Otherwise the
    // scale follows their distance: from 100 to 150 apart, scale 1 becomes 1.5.
    if (before > 0.0f) {
        const float s0 = getScale();
        setScale(s0 * length(a1 - b1) / before);
        // Read back because the setter may have clamped it; at a limit the scale is unchanged and
        // no shift is needed.
        const float s1 = getScale();
        if (s1 != s0) {
            // The point under the fingers stays in place.
            const Vec2 v = convertToNodeSpaceAR(m1);
            setPosition(getPosition() - v * (s1 - s0));
        }
    }
    // Movement of the midpoint pans the layer, even when the distance between the fingers stays
    // the same.
    if (m1.x != m0.x || m1.y != m0.y)
        setPosition(getPosition() + m1 - m0);
}

void PanZoomLayer::onTouchesEnded(const std::vector<Touch*>& touches, Event* event)
{
    (void)event;
    if (_holding)
        return;
    for (Touch* touch : touches) {
        auto place = _touches.find(touch->getId());
        if (place != _touches.end()) {
            place->second->release();
            _touches.erase(place);
        }
    }
}

void PanZoomLayer::onTouchesCancelled(const std::vector<Touch*>& touches, Event* event)
{
    onTouchesEnded(touches, event);
}

void PanZoomLayer::update(float dt)
{
    // The whole step is skipped, damping included, so the glide keeps its value until the next
    // short enough frame.
    if (dt > LongestGlideFrame)
        return;
    ColorLayer::update(dt);
    if (_touches.size() == 1) {
        // A finger resting on the layer drains the glide, so letting go after a pause does not
        // throw it. At 60 frames a second each frame keeps about 0.633: 0.4 drops to 0.253, and to
        // about 0.004 after ten frames.
        _glide = _glide * dt * 40.0 * 0.95;
        return;
    }
    if (!_touches.empty())
        return;
    const double g = std::fabs(_glide);
    if (g < std::ldexp(1.0, -23)) {
        _glide = g;
    } else if (g < GlideStop) {
        // Snapping to zero ends the glide, which by damping alone would only shrink.
        _glide = 0.0;
    } else {
        // At 1/60 second k is capped at 0.99, so a glide of 0.4 becomes about 0.386. With an
        // accumulation of 0.1 on a width of 480 the layer then moves about 46 units in this frame.
        // The setter still applies the bounds.
        const double k = std::min(static_cast<double>(dt) * 60.0, 0.99);
        _glide = (g - g * 0.025 * k) * k;
        const Size content = getContentSize();
        const Vec2 position = getPosition();
        setPosition(Vec2(position.x + static_cast<float>(_panAccumulation.x * content.width * 2.5 * _glide),
                         position.y + static_cast<float>(_panAccumulation.y * content.height * 2.5 * _glide)));
    }
}
