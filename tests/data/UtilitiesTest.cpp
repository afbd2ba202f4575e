/*
 * Pins the exact output of the small text helpers: case-insensitive comparison, printf-style
 * formatting, replacing, argument checks, number grouping and SQL text building. The functions are
 * called directly and need no fixture or database. Error cases compare whole messages, so
 * rewording one breaks a test here.
 */
#include "data/Utilities/Assert.h"
#include "data/Utilities/FormatNumberWithThousandsSeparators.h"
#include "data/Utilities/SqlText.h"
#include "data/Utilities/StringHelper.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace QuindleStudios::Vellum2d::Client::Utilities;

namespace {

// Returns a marker when nothing is thrown, so a missing exception shows up as a readable mismatch.
// An exception of another type passes through and fails the test.
template <typename F>
std::string InvalidArgumentMessage(F&& call)
{
    try {
        call();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "<no exception>";
}

} // namespace

TEST(StringHelperTest, AreEqualIngnoringCaseFoldsAsciiOnly)
{
    struct Case { std::string a, b; bool equal; };
    // In UTF-8, Ä and ä differ only by 0x20 in their second byte, the same gap as between ASCII
    // cases. Folding by flipping that bit on any byte would wrongly make them equal.
    const Case cases[] = {
        {"CarPark1", "carpark1", true},
        {"CARPARK1", "carpark1", true},
        {"carpark1", "carpark12", false},
        {"", "", true},
        {"\xC3\x84", "\xC3\xA4", false},  // Ä and ä differ above 0x7F
        {"\xC3\x84x", "\xC3\x84X", true},
        {"a b", "A_B", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringHelper::AreEqualIngnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

TEST(StringHelperTest, FormatWithGivesExactlyTheFormattedCharacters)
{
    const std::string text = StringHelper::FormatWith("%d of %d", 12, 345);
    EXPECT_EQ(text, "12 of 345");
    // 2 + 1 + 2 + 1 + 3 characters: a terminating zero left inside the string would make it 10.
    EXPECT_EQ(text.size(), 9u);
    EXPECT_EQ(StringHelper::FormatWith("%s: %d", "item.Id()", 0), "item.Id(): 0");
    EXPECT_EQ(StringHelper::FormatWith("%s and %s", std::string("one"), "two"), "one and two");
    EXPECT_EQ(StringHelper::FormatWith("Mission %d", 7), "Mission 7");
    // The result has 301 characters, so a small fixed buffer would cut it off.
    EXPECT_EQ(StringHelper::FormatWith(std::string(300, 'x') + "%d", 5), std::string(300, 'x') + "5");
    // The level classes name the argument list explicitly.
    EXPECT_EQ(StringHelper::FormatWith<int>("Last a minimum of %d seconds", 45), "Last a minimum of 45 seconds");
    EXPECT_EQ(StringHelper::FormatWith<>("Pass finish line after doing a donut"), "Pass finish line after doing a donut");
}

TEST(StringHelperTest, FormatWithoutArgumentsAcceptsOnlyLiteralPercent)
{
    EXPECT_EQ(StringHelper::FormatWith("Tap to start"), "Tap to start");
    // The text is still treated as a format when no arguments follow, so %% shrinks to one percent
    // sign. A real conversion would have no argument to read and is rejected.
    EXPECT_EQ(StringHelper::FormatWith("100%% done"), "100% done");
    EXPECT_EQ(StringHelper::FormatWith(""), "");
    EXPECT_THROW(StringHelper::FormatWith("%d coins"), std::invalid_argument);
    EXPECT_THROW(StringHelper::FormatWith("ends with %"), std::invalid_argument);
}

TEST(StringHelperTest, ReplaceChangesOnlyTheFirstOccurrence)
{
    EXPECT_EQ(StringHelper::Replace("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(StringHelper::Replace("abc", "x", "y"), "abc");
    // An empty search text matches at position 0, so the replacement is put in front.
    EXPECT_EQ(StringHelper::Replace("abc", "", "> "), "> abc");
    EXPECT_EQ(StringHelper::Replace("abc", "abc", ""), "");
}

TEST(StringHelperTest, StartsWith)
{
    EXPECT_TRUE(StringHelper::StartsWith("CARPARK1_S1", "CARPARK1"));
    EXPECT_TRUE(StringHelper::StartsWith("abc", ""));
    EXPECT_FALSE(StringHelper::StartsWith("CAR", "CARPARK"));
    EXPECT_FALSE(StringHelper::StartsWith("xCAR", "CAR"));
}

TEST(AssertTest, StringChecksNameTheValue)
{
    EXPECT_EQ(InvalidArgumentMessage([] { Assert::StringIsNotEmpty("", "Message"); }), "Message cannot be empty");
    // A single space counts as content for this check; only the white-space variant below rejects
    // it.
    EXPECT_NO_THROW(Assert::StringIsNotEmpty(" ", "Message"));
    EXPECT_EQ(InvalidArgumentMessage([] { Assert::StringIsNotWhiteSpace("   ", "code"); }), "code cannot be empty");
    EXPECT_EQ(InvalidArgumentMessage([] { Assert::StringIsNotWhiteSpace("", "code"); }), "code cannot be empty");
    // Tabs and line breaks pass: the rejected inputs are the empty string and one made of spaces.
    EXPECT_NO_THROW(Assert::StringIsNotWhiteSpace("\t", "code"));
    EXPECT_NO_THROW(Assert::StringIsNotWhiteSpace("\n", "code"));
    EXPECT_NO_THROW(Assert::StringIsNotWhiteSpace(" x ", "code"));
}

TEST(AssertTest, ArgumentIsGreaterMessages)
{
    // The limit comes first and the tested value second, while the message names the value first.
    // Equal values fail.
    EXPECT_NO_THROW(Assert::ArgumentIsGreater(0, 1, "id"));
    EXPECT_EQ(InvalidArgumentMessage([] { Assert::ArgumentIsGreater(0, 0, "item.Id()"); }),
        "item.Id(): 0 is not greater than 0");
    EXPECT_EQ(InvalidArgumentMessage([] { Assert::ArgumentIsGreater(0, -5, "id"); }), "id: -5 is not greater than 0");
    // Floating-point values are printed with two decimals, hence 1.50 for 1.5.
    EXPECT_EQ(InvalidArgumentMessage([] { Assert::ArgumentIsGreater(1.5, 1.25, "x"); }),
        "x: 1.25 is not greater than 1.50");
}

TEST(FormatNumberTest, GroupsDigitsInThrees)
{
    struct Case { double value; const char* text; };
    // Results are padded to two characters, so 7 gains a space while -5 already fills the width.
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. The minus sign is not a
    // digit, so -123 gets no comma after it.
    const Case cases[] = {
        {0, " 0"},
        {7, " 7"},
        {12.5, "12"},
        {13.5, "14"},
        {999, "999"},
        {1000, "1,000"},
        {-123, "-123"},
        {-1000, "-1,000"},
        {-5, "-5"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {999999999999999.0, "999,999,999,999,999"},
        {1e16, "10,000,000,000,000,000"},
        {-1e19, "-10,000,000,000,000,000,000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumberWithThousandsSeparators(c.value), c.text) << c.value;
}

TEST(FormatNumberTest, ExtremeValuesDoNotOverflow)
{
    const std::string largest = FormatNumberWithThousandsSeparators(DBL_MAX);
    // 309 digits divide evenly by three, so the first group is a full one.
    EXPECT_EQ(largest.substr(0, 8), "179,769,");
    EXPECT_EQ(largest.size(), 309u + 102u);  // 309 digits, 102 separators
    // The minus sign adds one character to the 411 above.
    EXPECT_EQ(FormatNumberWithThousandsSeparators(-DBL_MAX).size(), 412u);
    EXPECT_EQ(FormatNumberWithThousandsSeparators(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(FormatNumberWithThousandsSeparators(-std::numeric_limits<double>::infinity()), "-inf");
    // Some platforms print a sign or extra text with a NaN, so only the word itself is looked for.
    EXPECT_NE(FormatNumberWithThousandsSeparators(std::nan("")).find("nan"), std::string::npos);
}

TEST(SqlTextTest, QuotesIdentifiersAndNamesParametersAfterColumns)
{
    EXPECT_EQ(SqlText::QuoteIdentifier("Level"), "\"Level\"");
    // A double quote inside a name is doubled, so it cannot end the identifier early.
    EXPECT_EQ(SqlText::QuoteIdentifier("a\"b"), "\"a\"\"b\"");
    EXPECT_EQ(SqlText::Select("Level", {"Id", "Code"}), "SELECT \"Id\", \"Code\" FROM \"Level\"");
    // The parameter names are the bare column names after a colon, so a value for Code is bound as
    // ":Code".
    EXPECT_EQ(SqlText::Insert("Level", {"Code", "Name"}),
        "INSERT INTO \"Level\" (\"Code\", \"Name\") VALUES (:Code, :Name)");
    // The text ends without a WHERE clause. A caller has to append one, or the statement changes
    // every row of the table.
    EXPECT_EQ(SqlText::Update("Stage", {"Rating", "Unlocked"}),
        "UPDATE \"Stage\" SET \"Rating\" = :Rating, \"Unlocked\" = :Unlocked");
}
