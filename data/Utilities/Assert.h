#pragma once

#include "data/Utilities/StringHelper.h"

#include <stdexcept>
#include <string>

namespace QuindleStudios::Vellum2d::Client::Utilities {

// Argument checks of the data layer. Each failure throws std::invalid_argument with a message
// that names the checked expression (such as "item.Code()").
class Assert {
public:
    // Fails for a text of length 0: "<name> cannot be empty".
    static void StringIsNotEmpty(const std::string& value, const std::string& name);

    // Fails for an empty text or one made only of spaces (a tab or line break is content):
    // "<name> cannot be empty".
    static void StringIsNotWhiteSpace(const std::string& value, const std::string& name);

    // Fails when value <= bound: "<name>: <value> is not greater than <bound>".
    template <typename T>
    static void ArgumentIsGreater(const T& bound, const T& value, const std::string& name);

private:
    template <typename T>
    static const char* GreaterFormat();
};

template <>
inline const char* Assert::GreaterFormat<int>()
{
    return "%s: %d is not greater than %d";
}

template <>
inline const char* Assert::GreaterFormat<double>()
{
    return "%s: %.2f is not greater than %.2f";
}

template <typename T>
void Assert::ArgumentIsGreater(const T& bound, const T& value, const std::string& name)
{
    if (value <= bound)
        throw std::invalid_argument(StringHelper::FormatWith(GreaterFormat<T>(), name, value, bound));
}

} // namespace QuindleStudios::Vellum2d::Client::Utilities
