#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Division rounded down (toward minus infinity) by one positive divisor many times over, as
// a multiplication by its inverse put right by one where rounding left it off: exact for
// every numerator below 2^50 in size, at a fraction of a division's cost. The software
// renderer's own turns and triangles divide by the same numbers on every row.
class FloorDivisor {
public:
    explicit FloorDivisor(std::int64_t divisor) : _divisor(divisor), _inverse(1.0 / static_cast<double>(divisor)) {}

    std::int64_t divisor() const { return _divisor; }

    std::int64_t floorOf(std::int64_t numerator) const
    {
        std::int64_t q = static_cast<std::int64_t>(std::floor(static_cast<double>(numerator) * _inverse));
        const std::int64_t rest = numerator - q * _divisor;
        q += rest < 0 ? -1 : rest >= _divisor ? 1 : 0;
        return q;
    }

    // Division rounded down by any non-zero divisor, the slow way.
    static std::int64_t floorDivide(std::int64_t a, std::int64_t b)
    {
        const std::int64_t q = a / b;
        return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
    }

private:
    std::int64_t _divisor;
    double _inverse;
};

} // namespace engine
