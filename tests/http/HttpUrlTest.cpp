/*
 * Checks the percent-encoding of query values against a table in which letters, digits and - . _ ~
 * stay as they are and other bytes become % and two upper-case hex digits.
 */
#include "engine/platform/HttpUrl.h"

#include <gtest/gtest.h>

#include <string>

using engine::HttpUrl;

TEST(HttpUrl, EncodesEverythingButUnreservedCharactersInAQueryValue)
{
    struct Case {
        std::string value;
        std::string encoded;
    };
    // The row with a zero byte gives its length, 3, because a string built from the bare literal
    // would end at that byte.
    const Case cases[] = {
        {"", ""},
        {"quindle-studios", "quindle-studios"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"1&entity=movie", "1%26entity%3Dmovie"},
        {"x#frag", "x%23frag"},
        {"../path?q", "..%2Fpath%3Fq"},
        {"100%", "100%25"},
        {"+", "%2B"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {std::string("a\0b", 3), "a%00b"},
        {"\r\nHost: x", "%0D%0AHost%3A%20x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HttpUrl::encodeQueryValue(c.value), c.encoded) << c.encoded;
    }
}
