#pragma once

#include "engine/render/FloorDivisor.h"
#include "engine/render/ScaledPictures.h"

#include <cstdint>

namespace engine {

// SDL's software turned copy (SDL_RenderCopyEx with nearest texels), done by us: the same
// texel for every pixel, found by the same fixed-point walk over the picture already scaled to
// its destination's size, but row by row over only the part that shows, without SDL's three
// passes and two pictures made per copy. Angles that are whole quarter turns SDL turns by
// another path, which this does not follow.
class TurnedPicture {
public:
    static bool follows(double angle);

    // `upright` (the picture at its destination's size, which must outlive this) mirrored
    // left to right when `flipX` and turned `angle` degrees clockwise about its centre.
    TurnedPicture(const ScaledPictures::Picture& upright, double angle, bool flipX);

    // What the turn covers, from the destination's top-left.
    int left() const { return _left; }
    int top() const { return _top; }
    int width() const { return _width; }
    int height() const { return _height; }

    // The texels row `y` of the turn shows in columns [from, to) (both from the destination's
    // top-left, inside the turn), written to `out` from its start: the columns [first, end)
    // the picture covers; the others are left as they were.
    void row(int y, int from, int to, std::uint32_t* out, int& first, int& end) const;

    // The whole turn as a picture kept for later copies.
    ScaledPictures::Picture picture() const;

private:
    const ScaledPictures::Picture& _upright;
    bool _flipX;
    int _left = 0, _top = 0, _width = 0, _height = 0;
    // 16.16 fixed point: one pixel to the right steps through the picture by (_stepX, _stepY).
    int _stepX = 0, _stepY = 0;
    FloorDivisor _byStepX{1}, _byStepY{1};
    int _middleX = 0, _middleY = 0;
    double _centreX = 0, _centreY = 0;
};

} // namespace engine
