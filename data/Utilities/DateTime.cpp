#include "data/Utilities/DateTime.h"

#include "data/Utilities/DateFormats.h"

namespace QuindleStudios::Vellum2d::Client::Utilities {

namespace {

// Whether the fields name the moment whose time value is -1 in the local zone.
bool IsTheSecondBeforeTheEpoch(const std::tm& fields)
{
    const std::time_t before = -1;
    std::tm local{};
    if (localtime_r(&before, &local) == nullptr)
        return false;
    return fields.tm_year == local.tm_year && fields.tm_mon == local.tm_mon && fields.tm_mday == local.tm_mday
        && fields.tm_hour == local.tm_hour && fields.tm_min == local.tm_min && fields.tm_sec == local.tm_sec;
}

} // namespace

DateTime::DateTime()
    : DateTime("1900-01-01T00:00:00", DateFormats::DefaultFormat)
{
}

DateTime::DateTime(const std::string& text, const std::string& format)
{
    _fields = std::tm{};
    _fields.tm_isdst = -1;
    // A partial match keeps the fields read so far; the rest stay cleared.
    strptime(text.c_str(), format.c_str(), &_fields);

    // The time value is the conversion's answer, also when that is -1. Only a real failure
    // keeps the fields as read; -1 is also the local time of the last second before 1970.
    std::tm converted = _fields;
    _time = std::mktime(&converted);
    if (_time != static_cast<std::time_t>(-1) || IsTheSecondBeforeTheEpoch(converted))
        _fields = converted;
    RefreshDateTimeText();
}

DateTime::DateTime(std::time_t value, const std::tm& fields)
    : _time(value)
    , _fields(fields)
{
    RefreshDateTimeText();
}

DateTime DateTime::FromTimeAsUtc(std::time_t value)
{
    std::tm fields{};
    gmtime_r(&value, &fields);
    return DateTime(value, fields);
}

DateTime DateTime::FromTimeAsLocalTime(std::time_t value)
{
    std::tm fields{};
    localtime_r(&value, &fields);
    return DateTime(value, fields);
}

DateTime::DateTime(const DateTime& other)
    : _time(other._time)
    , _fields(other._fields)
{
    RefreshDateTimeText();
}

DateTime& DateTime::operator=(const DateTime& other)
{
    if (this != &other) {
        _time = other._time;
        _fields = other._fields;
        RefreshDateTimeText();
    }
    return *this;
}

std::string DateTime::GetTimeAsString(const std::string& format) const
{
    char buffer[80];
    const std::size_t length = std::strftime(buffer, sizeof buffer, format.c_str(), &_fields);
    return std::string(buffer, length);
}

void DateTime::RefreshDateTimeText()
{
    _text = GetTimeAsString(DateFormats::DefaultFormat);
}

} // namespace QuindleStudios::Vellum2d::Client::Utilities
