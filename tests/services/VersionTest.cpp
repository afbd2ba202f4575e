/*
 * Checks that a version text gives its first three or four numbers and that a text with fewer is
 * refused.
 */
#include "data/Services/Version.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using QuindleStudios::Vellum2d::Client::Version;

TEST(Version, ReadsThreeOrFourNumbers)
{
    struct Case {
        std::string text;
        int major, minor, build, revision;
    };
    // A missing fourth number reads as 0 and a fifth is ignored. Text after the third number does
    // no harm, and a leading blank or a minus sign is accepted.
    const Case cases[] = {
        {"1.4.2", 1, 4, 2, 0},
        {"2.0.1.7", 2, 0, 1, 7},
        {"10.20.30.40.50", 10, 20, 30, 40},
        {"1.2.3.", 1, 2, 3, 0},
        {"1.2.3-beta", 1, 2, 3, 0},
        {" 3.-1.0", 3, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Version version(c.text);
        EXPECT_EQ(version.Major(), c.major);
        EXPECT_EQ(version.Minor(), c.minor);
        EXPECT_EQ(version.Build(), c.build);
        EXPECT_EQ(version.Revision(), c.revision);
    }
}

TEST(Version, RejectsFewerThanThreeNumbersWithTheTextInTheMessage)
{
    // The number 99999999999 does not fit a 32-bit integer, so that text counts as having only two
    // numbers.
    for (const std::string text : {"1.4", "", "a.b.c", "1..2.3", "1.2.99999999999", "v1.2.3"}) {
        SCOPED_TRACE(text);
        try {
            Version version(text);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), text + " is incorrect format");
        }
    }
}
