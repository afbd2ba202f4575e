#pragma once

#include <string>

namespace QuindleStudios::Vellum2d::Client {

// A version number of three or four parts, "a.b.c" or "a.b.c.d", as the store and the
// application report it. A missing fourth part is 0.
class Version {
public:
    // Throws std::invalid_argument ("<text> is incorrect format") when the text does not
    // start with three numbers separated by dots.
    explicit Version(const std::string& text);

    int Major() const { return _major; }
    int Minor() const { return _minor; }
    int Build() const { return _build; }
    int Revision() const { return _revision; }

private:
    int _major = 0;
    int _minor = 0;
    int _build = 0;
    int _revision = 0;
};

} // namespace QuindleStudios::Vellum2d::Client
