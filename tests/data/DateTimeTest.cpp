/*
 * Fixes how DateTime converts between text, broken-down fields and a time value. Text is read as
 * local time although it ends in Z, and the Z is written back whatever the zone, so tests that
 * compare parsed text with a time value first set a zone through TimeZone. The other cases cover
 * defaults, unreadable input, copies, output that is too long, and use from several threads.
 */
#include "data/Utilities/DateFormats.h"
#include "data/Utilities/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using QuindleStudios::Vellum2d::Client::Utilities::DateFormats;
using QuindleStudios::Vellum2d::Client::Utilities::DateTime;

namespace {

// Runs a test body in a fixed time zone and puts the previous one back.
class TimeZone {
public:
    // TZ belongs to the whole process, so no other thread should convert times while such an
    // object is being built or destroyed.
    explicit TimeZone(const char* zone)
    {
        const char* old = std::getenv("TZ");
        _hadOld = old != nullptr;
        // The text is copied before setenv runs, because the pointer from getenv may no longer be
        // valid after the variable changes.
        if (_hadOld)
            _old = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again. Without it, localtime_r may go on using the previous
        // zone.
        tzset();
    }
    ~TimeZone()
    {
        // An unset TZ selects the system's zone, which no stored text could express, so that case
        // is restored by removing the variable.
        if (_hadOld)
            setenv("TZ", _old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool _hadOld = false;
    std::string _old;
};

const std::string Format = DateFormats::DefaultFormat;

} // namespace

TEST(DateFormatsTest, DefaultHoldsTheStorageFormat)
{
    EXPECT_EQ(DateFormats().Format(), "%Y-%m-%dT%H:%M:%SZ");
}

TEST(DateTimeTest, DefaultIsTheStartOf1900WithTrailingZ)
{
    const DateTime date;
    EXPECT_EQ(date.Text(), "1900-01-01T00:00:00Z");
    EXPECT_EQ(date.GetTimeAsString(Format), "1900-01-01T00:00:00Z");
    // tm_year counts from 1900 and tm_mon from 0, while tm_mday starts at 1.
    EXPECT_EQ(date.Fields().tm_year, 0);
    EXPECT_EQ(date.Fields().tm_mon, 0);
    EXPECT_EQ(date.Fields().tm_mday, 1);
}

TEST(DateTimeTest, StoredTextRoundTrips)
{
    // This runs in the machine's own zone. The July date falls in summer time in many zones, where
    // a conversion told the wrong daylight saving state would move the hour by one.
    for (const char* text : {"2016-02-29T23:59:58Z", "2024-07-01T12:00:00Z", "1999-12-31T00:00:01Z"}) {
        const DateTime date(text, Format);
        EXPECT_EQ(date.GetTimeAsString(Format), text);
        EXPECT_EQ(date.Text(), text);
    }
}

TEST(DateTimeTest, TextIsReadAsLocalTime)
{
    TimeZone zone("EST5");
    const DateTime date("1970-01-01T00:00:00Z", Format);
    // EST5 lies five hours behind UTC with no summer time, so local midnight is 05:00 UTC, or
    // 18000 seconds.
    EXPECT_EQ(date.Time(), 5 * 3600);
    EXPECT_EQ(date.Text(), "1970-01-01T00:00:00Z");
}

TEST(DateTimeTest, TheLastSecondBefore1970IsTimeValueMinusOne)
{
    // The conversion answers -1 here without failing: the value is kept and the fields are
    // normalised (a Wednesday, the last day of the year).
    const std::pair<const char*, const char*> cases[] = {
        {"UTC0", "1969-12-31T23:59:59Z"},
        {"EST5", "1969-12-31T18:59:59Z"},
    };
    for (const auto& [zoneName, text] : cases) {
        TimeZone zone(zoneName);
        const DateTime date(text, Format);
        EXPECT_EQ(date.Time(), -1) << zoneName;
        EXPECT_EQ(date.Fields().tm_wday, 3) << zoneName;
        EXPECT_EQ(date.Fields().tm_yday, 364) << zoneName;
        EXPECT_EQ(date.Text(), text);
    }
}

// Parsing stops at "nonsense", where the hour should be. Year, month and day are already set by
// then (2020 - 1900 = 120, and May is 4), and the time of day stays at midnight.
TEST(DateTimeTest, UnparsableTextKeepsTheFieldsReadSoFar)
{
    const DateTime partial("2020-05-17Tnonsense", Format);
    EXPECT_EQ(partial.Fields().tm_year, 120);
    EXPECT_EQ(partial.Fields().tm_mon, 4);
    EXPECT_EQ(partial.Fields().tm_mday, 17);
    EXPECT_EQ(partial.Fields().tm_hour, 0);
    EXPECT_EQ(partial.Text(), "2020-05-17T00:00:00Z");
}

TEST(DateTimeTest, FromTimeAsUtcAndAsLocalTime)
{
    TimeZone zone("EST5");
    const std::time_t moment = 86400 + 3600;  // 1970-01-02 01:00:00 UTC
    const DateTime utc = DateTime::FromTimeAsUtc(moment);
    EXPECT_EQ(utc.Text(), "1970-01-02T01:00:00Z");
    EXPECT_EQ(utc.Time(), moment);
    const DateTime local = DateTime::FromTimeAsLocalTime(moment);
    // 01:00 UTC minus five hours is 20:00 on the day before. The two factories differ in fields
    // and text, while the time value stays 90000 in both.
    EXPECT_EQ(local.Text(), "1970-01-01T20:00:00Z");
    EXPECT_EQ(local.Time(), moment);
}

TEST(DateTimeTest, CopiesKeepFieldsAndTimeAndRenderText)
{
    const DateTime original = DateTime::FromTimeAsUtc(1000000000);
    DateTime copy(original);
    EXPECT_EQ(copy.Text(), "2001-09-09T01:46:40Z");
    EXPECT_EQ(copy.Time(), original.Time());
    DateTime assigned;
    assigned = original;
    EXPECT_EQ(assigned.Text(), original.Text());
    EXPECT_EQ(assigned.Time(), original.Time());
}

TEST(DateTimeTest, GetTimeAsStringUsesAnyFormat)
{
    const DateTime date("2021-03-04T05:06:07Z", Format);
    EXPECT_EQ(date.GetTimeAsString("%d/%m/%Y"), "04/03/2021");
    // A format without conversions is written out as it stands, so this needs 100 characters. On
    // overflow strftime returns 0 and leaves the buffer's contents unspecified.
    EXPECT_EQ(date.GetTimeAsString(std::string(100, 'x')), "");  // does not fit in 79 characters
}

TEST(DateTimeTest, ConversionsAgreeAcrossThreads)
{
    std::vector<std::thread> threads;
    // Sized before the threads start, so each thread can count in its own element without a lock.
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < 500; ++i) {
                // The threads start 365 days apart and step by the hour, so fields mixed up
                // through a shared buffer would show as a different date.
                const std::time_t moment = static_cast<std::time_t>(t) * 86400 * 365 + i * 3600;
                const DateTime utc = DateTime::FromTimeAsUtc(moment);
                const DateTime parsed(utc.Text(), Format);
                // Texts are compared, not time values: the parser reads the UTC text as local
                // time, so the values differ outside UTC.
                if (parsed.Text() != utc.Text())
                    ++wrong[t];
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int count : wrong)
        EXPECT_EQ(count, 0);
}
