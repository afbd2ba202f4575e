/*
 * Places a node on a smooth curve through a list of points. Progress is split evenly over the
 * segments between neighbouring points, and the position comes from blending the four points
 * around the current segment. The curve holds no running state, so a point can be asked for
 * without starting the action.
 */
#include "engine/actions/CatmullRomTo.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <new>

namespace engine {

CatmullRomTo* CatmullRomTo::create(float duration, const std::vector<Vec2>& points)
{
    if (points.size() < 2) {
        return nullptr;
    }
    CatmullRomTo* action = new (std::nothrow) CatmullRomTo();
    if (action == nullptr) {
        return nullptr;
    }
    action->initWithDuration(duration);
    action->_points = points;
    action->autorelease();
    return action;
}

Vec2 CatmullRomTo::pointAt(float t) const
{
    // create insists on two points, so there is at least one segment and the subtraction cannot
    // wrap.
    const std::size_t segments = _points.size() - 1;
    if (t >= 1.0f) {
        return _points.back();
    }
    if (t <= 0.0f) {
        return _points.front();
    }
    // Five points make four segments: t = 0.6 scales to 2.4, which is segment 2 at u = 0.4.
    const float scaled = t * static_cast<float>(segments);
    // The cap keeps i + 1 inside the list if rounding lifts a t just below 1 to the full segment
    // count.
    const std::size_t i = std::min(segments - 1, static_cast<std::size_t>(scaled));
    const float u = scaled - static_cast<float>(i);

    // The ends repeat their point, so the curve starts and stops on the path.
    const Vec2& p0 = _points[i == 0 ? 0 : i - 1];
    const Vec2& p1 = _points[i];
    const Vec2& p2 = _points[i + 1];
    const Vec2& p3 = _points[std::min(i + 2, _points.size() - 1)];

    const float u2 = u * u;
    const float u3 = u2 * u;
    // Hermite form with tangents (p[i+1] - p[i-1]) / 2.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

void CatmullRomTo::update(float t)
{
    if (_target != nullptr) {
        _target->setPosition(pointAt(t));
    }
}

CatmullRomTo* CatmullRomTo::clone() const { return create(_duration, _points); }

CatmullRomTo* CatmullRomTo::reverse() const
{
    std::vector<Vec2> backwards(_points.rbegin(), _points.rend());
    return create(_duration, backwards);
}

} // namespace engine
