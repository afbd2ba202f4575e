/*
 * Fits the design area into the window and turns window pixels into design points. Construction
 * and each accepted size change run updateMapping, which caches the scale and viewport that
 * convertFramePointToDesign reads.
 */
#include "engine/director/View.h"

#include <algorithm>
#include <new>

namespace engine {

View::View(const Size& frameSize, std::string title) : _frameSize(frameSize), _title(std::move(title)), _designSize(frameSize)
{
    updateMapping();
}

View* View::create(const Size& frameSize, const std::string& title)
{
    View* view = new (std::nothrow) View(frameSize, title);
    if (view != nullptr) {
        view->autorelease();
    }
    return view;
}

View* View::create(const std::string& title)
{
    return create(Size(DEFAULT_FRAME_WIDTH, DEFAULT_FRAME_HEIGHT), title);
}

void View::setFrameSize(const Size& frameSize)
{
    _frameSize = frameSize;
    updateMapping();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    _designSize = Size(width, height);
    _policy = policy;
    updateMapping();
}

void View::updateMapping()
{
    if (_designSize.width <= 0.0f || _designSize.height <= 0.0f || _frameSize.width <= 0.0f ||
        _frameSize.height <= 0.0f) {
        // A scale of 1 keeps convertFramePointToDesign from dividing by zero when a size is empty.
        _scale = 1.0f;
        _viewport = Rect(0.0f, 0.0f, _frameSize.width, _frameSize.height);
        return;
    }
    // The smaller ratio keeps both axes inside: a 1000x640 frame with a 480x320 design gives
    // min(2.08, 2) = 2 and a viewport of 960x640 at x = 20.
    _scale = std::min(_frameSize.width / _designSize.width, _frameSize.height / _designSize.height);
    const float w = _designSize.width * _scale;
    const float h = _designSize.height * _scale;
    _viewport = Rect((_frameSize.width - w) * 0.5f, (_frameSize.height - h) * 0.5f, w, h);
}

Vec2 View::convertFramePointToDesign(float pixelX, float pixelY) const
{
    const float x = (pixelX - _viewport.origin.x) / _scale;
    const float yFromTop = (pixelY - _viewport.origin.y) / _scale;
    // Flips the axis: with a 320 high design, the viewport's top edge maps to y = 320.
    return Vec2(x, _designSize.height - yFromTop);
}

} // namespace engine
