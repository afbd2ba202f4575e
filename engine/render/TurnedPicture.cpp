#include "engine/render/TurnedPicture.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr double One = 65536.0;
constexpr int Half = 1 << 15;

// The steps k of the walk `start + k * step` that land in [0, size << 16), as [first, end);
// `by` divides by |step|.
void stepsInside(std::int64_t start, std::int64_t step, const FloorDivisor& by, int size, std::int64_t& first,
                 std::int64_t& end)
{
    const std::int64_t limit = static_cast<std::int64_t>(size) << 16;
    if (step == 0) {
        const bool inside = start >= 0 && start < limit;
        first = inside ? INT32_MIN : 0;
        end = inside ? INT32_MAX : 0;
    } else if (step > 0) {
        first = -by.floorOf(start);        // ceil(-start / step)
        end = -by.floorOf(start - limit);  // ceil((limit - start) / step)
    } else {
        first = by.floorOf(start - limit) + 1; // start + k step < limit
        end = by.floorOf(start) + 1;           // start + k step >= 0
    }
}

} // namespace

bool TurnedPicture::follows(double angle)
{
    const double quarters = angle / 90.0;
    return static_cast<double>(static_cast<int>(quarters)) != quarters;
}

TurnedPicture::TurnedPicture(const ScaledPictures::Picture& upright, double angle, bool flipX)
    : _upright(upright)
    , _flipX(flipX)
{
    const double radians = angle * (M_PI / 180.0);
    const double sine = std::sin(radians), cosine = std::cos(radians);
    // Turned about the destination's middle, which may lie between pixels.
    _centreX = static_cast<double>(static_cast<float>(upright.width) / 2.0f);
    _centreY = static_cast<double>(static_cast<float>(upright.height) / 2.0f);
    // What it covers: the extremes of its corner pixels' centres turned, out to whole pixels.
    double left = HUGE_VAL, right = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL;
    for (double x : {0.5, upright.width - 0.5}) {
        for (double y : {0.5, upright.height - 0.5}) {
            const double fromX = x - _centreX, fromY = y - _centreY;
            const double turnedX = cosine * fromX - sine * fromY + _centreX;
            const double turnedY = sine * fromX + cosine * fromY + _centreY;
            left = std::min(left, turnedX);
            right = std::max(right, turnedX);
            top = std::min(top, turnedY);
            bottom = std::max(bottom, turnedY);
        }
    }
    _left = static_cast<int>(std::floor(left));
    _top = static_cast<int>(std::floor(top));
    _width = static_cast<int>(std::ceil(right)) - _left;
    _height = static_cast<int>(std::ceil(bottom)) - _top;
    // Each pixel steps back through the picture by the opposite turn.
    _stepX = static_cast<int>(cosine * One);
    _stepY = static_cast<int>(-sine * One);
    _byStepX = FloorDivisor(std::max(1, std::abs(_stepX)));
    _byStepY = FloorDivisor(std::max(1, std::abs(_stepY)));
    _middleX = static_cast<int>(_centreX * One);
    _middleY = static_cast<int>(_centreY * One);
}

void TurnedPicture::row(int y, int from, int to, std::uint32_t* out, int& first, int& end) const
{
    // Where the walk stands at the turn's first column of the row, as SDL starts it.
    const double fromX = _left + 0.5 - _centreX;
    const double fromY = y + 0.5 - _centreY;
    const std::int64_t startX = static_cast<int>(_stepX * fromX - _stepY * fromY + _middleX - Half);
    const std::int64_t startY = static_cast<int>(_stepY * fromX + _stepX * fromY + _middleY - Half);
    std::int64_t firstX, endX, firstY, endY;
    stepsInside(startX, _stepX, _byStepX, _upright.width, firstX, endX);
    stepsInside(startY, _stepY, _byStepY, _upright.height, firstY, endY);
    const std::int64_t lo = std::max({firstX, firstY, static_cast<std::int64_t>(from - _left)});
    const std::int64_t hi = std::min({endX, endY, static_cast<std::int64_t>(to - _left)});
    if (lo >= hi) {
        first = end = from;
        return;
    }
    first = static_cast<int>(lo) + _left;
    end = static_cast<int>(hi) + _left;
    // Inside the picture the walk stays within 16.16 numbers of its size.
    int atX = static_cast<int>(startX + lo * _stepX), atY = static_cast<int>(startY + lo * _stepY);
    const std::uint32_t* texels = _upright.pixels.data();
    const int width = _upright.width;
    std::uint32_t* pixel = out + (first - from);
    std::uint32_t* const last = out + (end - from);
    if (_flipX) {
        for (; pixel != last; ++pixel, atX += _stepX, atY += _stepY)
            *pixel = texels[(atY >> 16) * width + (width - 1 - (atX >> 16))];
    } else {
        for (; pixel != last; ++pixel, atX += _stepX, atY += _stepY)
            *pixel = texels[(atY >> 16) * width + (atX >> 16)];
    }
}

ScaledPictures::Picture TurnedPicture::picture() const
{
    ScaledPictures::Picture turned;
    turned.x = _left;
    turned.y = _top;
    turned.width = _width;
    turned.height = _height;
    turned.pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 0u);
    turned.firstShown.resize(static_cast<std::size_t>(_height));
    turned.endShown.resize(static_cast<std::size_t>(_height));
    for (int y = 0; y < _height; ++y) {
        int first = 0, end = 0;
        row(_top + y, _left, _left + _width, turned.pixels.data() + static_cast<std::size_t>(y) * _width, first, end);
        turned.firstShown[static_cast<std::size_t>(y)] = first - _left;
        turned.endShown[static_cast<std::size_t>(y)] = std::max(first, end) - _left;
    }
    return turned;
}

} // namespace engine
