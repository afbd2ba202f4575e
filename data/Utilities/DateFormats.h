#pragma once

#include <string>

namespace QuindleStudios::Vellum2d::Client::Utilities {

// The one format every stored date is written and read in: "%Y-%m-%dT%H:%M:%SZ".
// The Z is a literal character, not a statement about the zone.
class DateFormats {
public:
    DateFormats() = default;

    static const char* const DefaultFormat;

    const std::string& Format() const { return _format; }

private:
    std::string _format = DefaultFormat;
};

} // namespace QuindleStudios::Vellum2d::Client::Utilities
