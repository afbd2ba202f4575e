#include "data/Services/Version.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <stdexcept>

namespace QuindleStudios::Vellum2d::Client {

namespace {

// Reads up to `wanted` dot-separated ints from the front of the text the way sscanf reads
// "%d.%d.%d.%d" (leading blanks and a sign allowed, anything may follow), except that a
// number too large for an int ends the reading instead of being undefined. Returns how many
// numbers were read.
int readNumbers(const std::string& text, int* numbers, int wanted)
{
    const char* cursor = text.c_str();
    for (int i = 0; i < wanted; ++i) {
        if (i > 0) {
            if (*cursor != '.') {
                return i;
            }
            ++cursor;
        }
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(cursor, &end, 10);
        if (end == cursor || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
            return i;
        }
        numbers[i] = static_cast<int>(value);
        cursor = end;
    }
    return wanted;
}

} // namespace

Version::Version(const std::string& text)
{
    // Four numbers, or else three with a fourth of 0; a text that starts with four also
    // starts with three, so one reading answers both.
    int numbers[4] = {0, 0, 0, 0};
    if (readNumbers(text, numbers, 4) < 3) {
        throw std::invalid_argument(text + " is incorrect format");
    }
    _major = numbers[0];
    _minor = numbers[1];
    _build = numbers[2];
    _revision = numbers[3];
}

} // namespace QuindleStudios::Vellum2d::Client
