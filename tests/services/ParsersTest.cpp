/*
 * Checks what the error parser and the app list parser return for readable JSON and what they
 * throw for the rest. Failing calls go through thrownBy, which turns the exception into a value
 * whose parser name, message and text can be compared. Text that is not valid JSON throws, while
 * valid JSON of an odd shape mostly reads as empty values. The exception is the error parser with
 * its flag set, which throws when the HttpError member cannot be looked up.
 */
#include "data/JsonException.h"
#include "data/Services/HttpErrorParser.h"
#include "data/Services/iTunesParser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using QuindleStudios::Vellum2d::Client::JsonException;
using QuindleStudios::Vellum2d::Client::Services::HttpError;
using QuindleStudios::Vellum2d::Client::Services::HttpErrorParser;
using QuindleStudios::Vellum2d::Client::Services::iTunesAppInfo;
using QuindleStudios::Vellum2d::Client::Services::iTunesParser;

namespace {

// Exposes the member lookup so that its own message can be checked.
class ExposedErrorParser : public HttpErrorParser {
public:
    using HttpErrorParser::GetMemberOrThrowJsonException;
};

// Runs the call and hands back a copy of its JsonException. An exception of another type is not
// caught here and fails the test through the framework.
template <typename Call>
JsonException thrownBy(Call call)
{
    try {
        call();
    } catch (const JsonException& exception) {
        return exception;
    }
    // ADD_FAILURE records the failure without leaving the function, so a placeholder is still
    // returned and the caller's comparisons go on to the next case.
    ADD_FAILURE() << "no JsonException";
    return JsonException("none", "none", "");
}

} // namespace

TEST(Parsers, ReadFailuresNameTheParserTheReasonAndTheText)
{
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string parser, message, json;
    };
    // Nesting this deep could exhaust the stack of a reader that recurses once per bracket; the
    // case expects the ordinary syntax error instead. The case's lambda holds this string by
    // reference, so it has to outlive the table.
    const std::string deepOpen(100000, '[');
    const Case cases[] = {
        {"syntax error", [] { iTunesParser().FromJson("{\"results\": [", false); }, "iTunesAppInfoParser", "test",
         "{\"results\": ["},
        {"empty text", [] { iTunesParser().FromJson("", false); }, "iTunesAppInfoParser", "test", ""},
        {"error syntax", [] { HttpErrorParser().FromJson("Not Found", false); }, "HttpErrorParser", "test",
         "Not Found"},
        {"deep unclosed nesting", [&] { iTunesParser().FromJson(deepOpen, false); }, "iTunesAppInfoParser", "test",
         deepOpen},
        // The lookup's own exception is replaced by the generic one of the reading.
        {"missing HttpError root", [] { HttpErrorParser().FromJson("{\"Message\":\"m\"}", true); },
         "HttpErrorParser", "error parsing", "{\"Message\":\"m\"}"},
        {"HttpError root of an array", [] { HttpErrorParser().FromJson("[1]", true); }, "HttpErrorParser",
         "error parsing", "[1]"},
        {"error writing", [] { HttpErrorParser().ToJson(HttpError{}, false); }, "HttpErrorParser", "Not Implemented",
         ""},
        {"app list writing", [] { iTunesParser().ToJson({}, true); }, "iTunesAppInfoParser", "Not Implemented", ""},
        {"member lookup",
         [] {
             // The lookup is handed a parsed document and a member name, not the source text,
             // which is why the expected Json of this case is empty.
             rapidjson::Document document;
             document.Parse("{\"Other\":1}");
             ExposedErrorParser().GetMemberOrThrowJsonException(document, "HttpError");
         },
         "HttpErrorParser", "HttpErrorNode not found", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const JsonException exception = thrownBy(c.call);
        EXPECT_EQ(exception.ParserName, c.parser);
        EXPECT_EQ(exception.Message, c.message);
        EXPECT_EQ(exception.Json, c.json);
    }
}

TEST(Parsers, ErrorDocumentGivesMessageAndKeysInDocumentOrder)
{
    // With false the members are read from the root itself. Each member of ModelState becomes one
    // key, even when its value is an empty array or no array at all, so four members give four
    // keys.
    const HttpError error = HttpErrorParser().FromJson(
        R"({"Message":"The request is invalid.",
            "ModelState":{"model.Name":["Name is required.","Name is too short."],
                          "model.Id":[],
                          "model.Other":"not an array",
                          "model.Mixed":["text",7,null]}})",
        false);
    EXPECT_EQ(error.Message, "The request is invalid.");
    // Stops the test here on a wrong count, because the lines below index up to Keys[3].
    ASSERT_EQ(error.Keys.size(), 4u);
    EXPECT_EQ(error.Keys[0].Key, "model.Name");
    EXPECT_EQ(error.Keys[0].Messages, (std::vector<std::string>{"Name is required.", "Name is too short."}));
    EXPECT_EQ(error.Keys[1].Key, "model.Id");
    EXPECT_TRUE(error.Keys[1].Messages.empty());
    EXPECT_EQ(error.Keys[2].Key, "model.Other");
    EXPECT_TRUE(error.Keys[2].Messages.empty());
    // Elements that are not texts read as empty texts.
    EXPECT_EQ(error.Keys[3].Messages, (std::vector<std::string>{"text", "", ""}));
}

TEST(Parsers, ErrorDocumentOfUnexpectedShapeReadsAsNoError)
{
    struct Case {
        std::string json;
        // Passed as the second argument of FromJson: true reads the error from inside the
        // HttpError member, false from the root.
        bool flag;
        std::string message;
        std::size_t keys;
    };
    // A member of the wrong type costs only its own value: 42 as Message reads as an empty text,
    // and an array as ModelState gives no keys. The last row shows that keys are kept when there
    // is no message.
    const Case cases[] = {
        {R"({"HttpError":{"Message":"inside"}})", true, "inside", 0},
        {R"({"Message":null})", false, "", 0},
        {R"({"Message":42,"ModelState":["a"]})", false, "", 0},
        {R"({"Message":{"text":"x"},"ModelState":null})", false, "", 0},
        {R"(["Message"])", false, "", 0},
        {R"("Message")", false, "", 0},
        {R"({"HttpError":7})", true, "", 0},
        {R"({"ModelState":{"k":["a"]}})", false, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const HttpError error = HttpErrorParser().FromJson(c.json, c.flag);
        EXPECT_EQ(error.Message, c.message);
        EXPECT_EQ(error.Keys.size(), c.keys);
    }
}

TEST(Parsers, AppListReadsEveryMemberOfEachNamedAppInOrder)
{
    // Of the four elements only two come back: the object with just a trackId has no trackName,
    // and 3 is not an object. The resultCount of 4 has no influence on the size.
    const auto apps = iTunesParser().FromJson(R"({"resultCount":4,"results":[
        {"artistId":11,"artworkUrl60":"https://a/60.png","artistViewUrl":"https://a/artist",
         "artistName":"Quindle Studios","trackId":5,"trackName":"Parking Frenzy","formattedPrice":"Free",
         "version":"1.4.2","description":"Park it.","currency":"USD","trackViewUrl":"https://a/app",
         "unknownMember":true},
        {"trackId":6},
        3,
        {"trackName":"Second","trackId":"7","version":1.5,"artistName":null,"artistId":2147483648}
    ]})",
                                              false);
    ASSERT_EQ(apps.size(), 2u);
    const iTunesAppInfo& first = apps[0];
    EXPECT_EQ(first.artistId, 11);
    EXPECT_EQ(first.artworkUrl60, "https://a/60.png");
    EXPECT_EQ(first.artistViewUrl, "https://a/artist");
    EXPECT_EQ(first.artistName, "Quindle Studios");
    EXPECT_EQ(first.trackId, 5);
    EXPECT_EQ(first.trackName, "Parking Frenzy");
    EXPECT_EQ(first.formattedPrice, "Free");
    EXPECT_EQ(first.version, "1.4.2");
    EXPECT_EQ(first.description, "Park it.");
    EXPECT_EQ(first.currency, "USD");
    EXPECT_EQ(first.trackViewUrl, "https://a/app");
    // Members of another type than expected read as 0 or empty.
    const iTunesAppInfo& second = apps[1];
    EXPECT_EQ(second.trackName, "Second");
    EXPECT_EQ(second.trackId, 0);
    EXPECT_EQ(second.version, "");
    EXPECT_EQ(second.artistName, "");
    // 2147483648 is one more than a signed 32-bit integer can hold, and it reads as 0 rather than
    // wrapping to a negative number.
    EXPECT_EQ(second.artistId, 0);
}

TEST(Parsers, AppListOfUnexpectedShapeIsEmpty)
{
    // The brackets are balanced here, so unlike the unclosed text in the failure test this is
    // valid JSON and has to give an empty list without throwing.
    const std::string deepClosed = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& json : {std::string(R"({"resultCount":0})"), std::string(R"({"results":{"trackName":"A"}})"),
                                   std::string(R"({"results":null})"), std::string(R"([{"trackName":"A"}])"),
                                   std::string("42"), std::string(R"({"results":[[{"trackName":"A"}],"A"]})"),
                                   deepClosed}) {
        // Cuts the trace to 40 characters, since the last text is 200000 characters long.
        SCOPED_TRACE(json.substr(0, 40));
        EXPECT_TRUE(iTunesParser().FromJson(json, false).empty());
    }
}

TEST(Parsers, AppTextsKeepEscapedCharactersWhole)
{
    // The raw string leaves the backslashes alone, so it is the parser that decodes the two
    // escapes.
    const auto apps = iTunesParser().FromJson(R"({"results":[{"trackName":"A\u0000B \u00e9"}]})", false);
    ASSERT_EQ(apps.size(), 1u);
    // The length is given because a string built from the bare literal would end at the zero byte.
    // The six bytes are A, zero, B, a space and the two UTF-8 bytes of the accented letter.
    EXPECT_EQ(apps[0].trackName, std::string("A\0B \xC3\xA9", 6));
}
