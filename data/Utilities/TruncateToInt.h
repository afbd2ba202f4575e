#pragma once

namespace QuindleStudios::Vellum2d::Client::Utilities {

// A stored REAL as an int: towards zero, kept inside the int range (NaN gives 0), so a
// hand-edited or damaged value such as 1e300 reads as the largest int rather than as
// undefined behaviour.
int TruncateToInt(double value);

} // namespace QuindleStudios::Vellum2d::Client::Utilities
