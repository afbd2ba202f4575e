#include "data/Utilities/FormatNumberWithThousandsSeparators.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace QuindleStudios::Vellum2d::Client::Utilities {

std::string FormatNumberWithThousandsSeparators(double value)
{
    // Sized from the measured length: a large double prints hundreds of digits.
    const int length = std::snprintf(nullptr, 0, "%2.0f", value);
    if (length <= 0)
        return std::string();
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(buffer.data(), buffer.size(), "%2.0f", value);
    const std::string printed(buffer.data(), static_cast<std::size_t>(length));

    // Walk from the right; a comma goes before a group of three digits only when another
    // digit stands in front of it.
    std::string reversed;
    reversed.reserve(printed.size() + printed.size() / 3);
    int digitsInGroup = 0;
    for (std::size_t i = printed.size(); i-- > 0;) {
        const char c = printed[i];
        const bool isDigit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        if (isDigit && digitsInGroup == 3) {
            reversed += ',';
            digitsInGroup = 0;
        }
        reversed += c;
        digitsInGroup = isDigit ? digitsInGroup + 1 : 0;
    }
    return std::string(reversed.rbegin(), reversed.rend());
}

} // namespace QuindleStudios::Vellum2d::Client::Utilities
