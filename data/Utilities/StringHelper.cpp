/*
 * Implements the plain text helpers as byte-wise work on std::string. FormatWithoutArguments is
 * the branch FormatWith takes when it receives no arguments.
 */
#include "data/Utilities/StringHelper.h"

namespace QuindleStudios::Vellum2d::Client::Utilities {

namespace {

// Maps only A to Z, so the result does not depend on the C locale as tolower would.
unsigned char AsciiLower(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

} // namespace

bool StringHelper::AreEqualIngnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(static_cast<unsigned char>(a[i])) != AsciiLower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string StringHelper::Replace(const std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at == std::string::npos)
        return text;
    // The input is const, so the edit is made on a copy; only the match at the found position
    // changes.
    std::string result = text;
    result.replace(at, from.size(), to);
    return result;
}

bool StringHelper::StartsWith(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// Copies the format while turning "%%" into "%": "100%%" gives "100%".
std::string StringHelper::FormatWithoutArguments(const std::string& format)
{
    std::string result;
    result.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            result += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            result += '%';
            // Skips the second percent sign, which would otherwise be read as a new conversion.
            ++i;
            continue;
        }
        // Also reached by a single "%" at the very end.
        throw std::invalid_argument("format \"" + format + "\" has a conversion but no argument");
    }
    return result;
}

} // namespace QuindleStudios::Vellum2d::Client::Utilities
