#pragma once

#include <string>

namespace QuindleStudios::Vellum2d::Client::Utilities {

// A score or coin count as a whole number (printf "%2.0f", so 0 to 9 get a leading blank)
// with "," between groups of three digits: 1234567 -> "1,234,567". Works for any double.
std::string FormatNumberWithThousandsSeparators(double value);

} // namespace QuindleStudios::Vellum2d::Client::Utilities
