#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

#include <vector>

namespace engine {

// Moves the node along a Catmull-Rom spline through the given points (absolute positions),
// spending equal time between consecutive points. The node jumps to the first point at start.
class CatmullRomTo : public ActionInterval {
public:
    // Fewer than two points give null.
    static CatmullRomTo* create(float duration, const std::vector<Vec2>& points);

    void update(float t) override;
    CatmullRomTo* clone() const override;
    // The same path backwards.
    CatmullRomTo* reverse() const override;

    const std::vector<Vec2>& getPoints() const { return _points; }
    // The spline's point at t in [0, 1].
    Vec2 pointAt(float t) const;

private:
    std::vector<Vec2> _points;
};

} // namespace engine
