/*
 * Throws std::invalid_argument when a text is empty or blank, and otherwise returns without
 * effect.
 */
#include "data/Utilities/Assert.h"

namespace QuindleStudios::Vellum2d::Client::Utilities {

void Assert::StringIsNotEmpty(const std::string& value, const std::string& name)
{
    if (value.empty())
        throw std::invalid_argument(StringHelper::FormatWith("%s cannot be empty", name));
}

void Assert::StringIsNotWhiteSpace(const std::string& value, const std::string& name)
{
    // The search finds nothing in an empty text either, so one test covers both "" and "   ".
    if (value.find_first_not_of(' ') == std::string::npos)
        throw std::invalid_argument(StringHelper::FormatWith("%s cannot be empty", name));
}

} // namespace QuindleStudios::Vellum2d::Client::Utilities
