#pragma once

#include <ctime>
#include <string>

namespace QuindleStudios::Vellum2d::Client::Utilities {

// A date as stored by the game. The calendar fields are the truth; the text is rendered from
// them with the default format whenever the value is built or copied. Uses only re-entrant C
// time functions, so values may be built on the loading worker.
class DateTime {
public:
    // 1900-01-01 00:00:00, read from "1900-01-01T00:00:00" with the default format.
    DateTime();

    // Reads the text with the format (fields start cleared, daylight saving left to the
    // conversion). The time value converts the fields as local time; fields that do not parse
    // stay cleared and no error is raised.
    DateTime(const std::string& text, const std::string& format);

    // The calendar fields of `value` broken down as UTC (statistics play times).
    static DateTime FromTimeAsUtc(std::time_t value);
    // The calendar fields of `value` broken down as local time (rating reminder).
    static DateTime FromTimeAsLocalTime(std::time_t value);

    DateTime(const DateTime& other);
    DateTime& operator=(const DateTime& other);
    ~DateTime() = default;

    // The calendar fields formatted with strftime into at most 79 characters.
    std::string GetTimeAsString(const std::string& format) const;

    // Re-renders Text() from the calendar fields with the default format.
    void RefreshDateTimeText();

    const std::string& Text() const { return _text; }
    std::time_t Time() const { return _time; }
    const std::tm& Fields() const { return _fields; }

private:
    DateTime(std::time_t value, const std::tm& fields);

    std::string _text;
    std::time_t _time = 0;
    std::tm _fields{};
};

} // namespace QuindleStudios::Vellum2d::Client::Utilities
