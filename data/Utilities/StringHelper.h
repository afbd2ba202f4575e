#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuindleStudios::Vellum2d::Client::Utilities {

// Text helpers shared by the data layer and the game. Stateless; safe from any thread.
class StringHelper {
public:
    // Same length and equal bytes after ASCII lower-casing; bytes 0x80 and up must match exactly.
    static bool AreEqualIngnoringCase(const std::string& a, const std::string& b);

    // printf-style formatting into a new text of exactly the formatted characters.
    // An encoding error gives an empty text. std::string arguments are passed as C texts.
    template <typename... Args>
    static std::string FormatWith(const std::string& format, const Args&... args);

    // The text with the first occurrence of `from` replaced by `to` (an empty `from` inserts
    // `to` at the front); unchanged when `from` does not occur.
    static std::string Replace(const std::string& text, const std::string& from, const std::string& to);

    static bool StartsWith(const std::string& text, const std::string& prefix);

private:
    template <typename T>
    static const T& Printable(const T& value) { return value; }
    static const char* Printable(const std::string& value) { return value.c_str(); }

    // Without arguments only "%%" may appear: any other conversion would read an argument
    // that is not there.
    static std::string FormatWithoutArguments(const std::string& format);
};

template <typename... Args>
std::string StringHelper::FormatWith(const std::string& format, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return FormatWithoutArguments(format);
    } else {
        const int length = std::snprintf(nullptr, 0, format.c_str(), Printable(args)...);
        if (length < 0)
            return std::string();
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
        std::snprintf(buffer.data(), buffer.size(), format.c_str(), Printable(args)...);
        return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
}

} // namespace QuindleStudios::Vellum2d::Client::Utilities
