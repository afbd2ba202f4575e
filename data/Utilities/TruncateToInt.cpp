/*
 * Converts a double to int by clamping first, so that the final cast only sees values that fit.
 */
#include "data/Utilities/TruncateToInt.h"

#include <cmath>
#include <limits>

namespace QuindleStudios::Vellum2d::Client::Utilities {

int TruncateToInt(double value)
{
    // NaN fails both range comparisons below, so it is caught before them.
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(value);
    if (truncated >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(truncated);
}

} // namespace QuindleStudios::Vellum2d::Client::Utilities
